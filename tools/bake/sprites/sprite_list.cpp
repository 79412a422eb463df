/*
 * Reads a list of sprites and draws them in the order of the file. DrawSprites teaches the palette
 * first, expands each "models" line into single ones and passes every resulting line to
 * DrawSprite. That takes the name and the settings off the line and leaves the picture to
 * DrawLayer, which calls itself for the layers nested below. All of them share one SpriteSources,
 * and so the same palette, tiles and models.
 */
#include "bake/sprites/sprite_list.h"

#include <fmt/format.h>

#include <set>
#include <utility>

#include "bake/core/expand.h"
#include "bake/paint/effects.h"
#include "bake/sprites/sprite_kinds.h"

namespace bake {
namespace {

constexpr std::string_view kCommonOptions = "size density border pivot at outline ink lip blur turn alpha tint";
constexpr std::string_view kSamplingFlags[] = {"pixelated", "repeat", "mipmaps"};
constexpr float kDefaultDensity = 2;  // sharp up to a window twice as large as the canvas

void Recolor(Bitmap& picture, const SpriteOrder& order) {
    // Alpha is folded into the tint, so one multiplication does both. Grey is taken before the
    // tint, which therefore colours the greyed picture.
    const Color tint = order.ColorOption("tint", kWhite) * kWhite.WithAlpha(order.line["alpha"].Number(1));
    const bool isGrey = order.line.HasFlag("grey");
    if (tint == kWhite && !isGrey) return;
    for (Color32& pixel : picture.Pixels()) {
        Color color = pixel.ToColor();
        pixel = Color32::From((isGrey ? kWhite.Shaded(Brightness(color)).WithAlpha(color.a) : color) * tint);
    }
}

// With an outline, which the lip thickens below.
Bitmap Outlined(const Bitmap& picture, Color ink, float width, int lip) {
    const Bitmap shape = Silhouette(picture, ink, width);
    Bitmap outlined(picture.Size());
    // With a lip of 5, copies of the shape go from 2 pixels up to 3 down, and the picture moves up
    // by 2. The outline is then `width` thick above and 5 more below, and the whole stays centred.
    for (int down = -lip / 2; down <= lip - lip / 2; ++down) outlined.Blend(shape, {0, -down});
    outlined.Blend(picture, {0, lip / 2});
    return outlined;
}

Bitmap DrawLayer(SpriteSources& sources, const Line& line, float density) {
    const SpriteKind& kind = line[0].Among(SpriteKinds());
    line.AllowOptions(fmt::format("{} {}", kind.options, kCommonOptions));
    const float outline = line["outline"].Number(kind.outline) * density;
    const int lip = RoundToInt(line["lip"].Number(0) * density);
    // Room for the outline and half the lip on each side: an outline of 3 pixels with a lip of 5
    // needs 5.5, so 6.
    const SpriteOrder order{sources, line, density, CeilToInt(outline + lip / 2.0f)};

    Bitmap picture = Padded(kind.draw(order), order.margin);
    if (line.HasFlag("flip")) picture = Mirrored(picture);
    if (line["turn"]) picture = Turned(picture, line["turn"].Number());
    // The outline comes after the flip and the turn, so that the lip lies at the bottom however
    // the picture is turned.
    if (order.margin > 0) {
        picture = Outlined(picture, sources.palette.Resolve(line["ink"].Or("ink")), outline, lip);
    }
    if (line["blur"].Number(0) > 0) picture = Blurred(picture, line["blur"].Number() * density);
    // Layers go on after the outline and the blur, which leave them alone, but before Recolor,
    // which changes them too. Lines with "<" are elements that Svg has already drawn.
    for (const Line& layer : line.children) {
        if (layer.text.starts_with('<')) continue;
        Vec2 offset = layer["at"].Pair(Vec2(0)) * Vec2(density, -density);
        BlendCentered(picture, DrawLayer(sources, layer, density), glm::round(offset));
    }
    Recolor(picture, order);
    return picture;
}

Vec4 BorderOf(const Line& line) {
    std::vector<float> n = line["border"].Or("0").Numbers();
    if (n.size() == 3 || n.size() > 4) line.Fail("border= takes one number, x,y or left,top,right,bottom");
    // The remainder repeats short lists: 8,4 becomes left 8, top 4, right 8, bottom 4, and a
    // single 8 goes to all four sides.
    return {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
}

DrawnSprite DrawSprite(SpriteSources& sources, Line line) {
    DrawnSprite sprite{.name = line[1].Text(), .border = BorderOf(line), .pivot = line["pivot"].Pair(Vec2(0.5f))};
    // Where nothing follows the name, it is also the name of the icon, tile or model.
    if (line[2]) line.words.erase(line.words.begin() + 1);
    sprite.isAlone = line.HasFlag("alone");
    for (std::string_view flag : kSamplingFlags) {
        if (line.HasFlag(flag)) sprite.sampling += fmt::format("{}\n", flag);
    }
    sprite.density = line["density"].Number(sprite.isAlone ? 1 : kDefaultDensity);
    sprite.picture = DrawLayer(sources, line, sprite.density);
    BleedColors(sprite.picture);

    Vec2 borders = Vec2(sprite.border.x + sprite.border.z, sprite.border.y + sprite.border.w) * sprite.density;
    if (borders.x > sprite.picture.Width() || borders.y > sprite.picture.Height()) line.Fail("the borders overlap");
    return sprite;
}

// "models FILE option=..." stands for a line "model NAME option=..." for each model of the file.
std::vector<Line> SpriteLines(SpriteSources& sources, const Line& line) {
    if (line.Keyword() != "models") return {line};
    std::vector<Line> lines;
    for (const std::string& name : sources.models.NamesIn(line[1])) {
        Line& one = lines.emplace_back(line);
        one.words = {"model", line["prefix"].Text("") + name, Beside(line[1].Text(), name)};
        // Taken from `line`, as the words of `one` have just been replaced. The prefix is now part
        // of the name, and DrawLayer does not list it among the allowed options.
        one.words.insert(one.words.end(), line.words.begin() + 2, line.words.end());
        std::erase_if(one.options, [](const auto& option) { return option.first == "prefix"; });
    }
    return lines;
}

}  // namespace

std::vector<DrawnSprite> DrawSprites(Job& job, const std::string& path) {
    SpriteSources sources{job, path};
    std::vector<Line> lines = ReadExpanded(job, path);
    // Before the first sprite is drawn, so that a sprite can use a colour wherever in the file it
    // is defined.
    sources.palette.Learn(lines);

    std::vector<DrawnSprite> sprites;
    std::set<std::string> names;
    bool startsPage = false;
    for (const Line& entry : lines) {
        if (entry.Keyword() == "page") {
            if (entry.words.size() > 1 || !entry.options.empty() || !entry.children.empty())
                entry.Fail("a page line holds the word page alone");
            startsPage = true;
            continue;
        }
        for (const Line& line : SpriteLines(sources, entry)) {
            if (!names.insert(line[1].Text()).second)
                line.Fail(fmt::format("'{}' is already a sprite", line[1].Text()));
            sprites.push_back(DrawSprite(sources, line));
            // The exchange clears the flag, so only the first sprite after a page line gets it,
            // even where a "models" line yields several.
            sprites.back().startsPage = std::exchange(startsPage, false);
        }
    }
    return sprites;
}

}  // namespace bake
