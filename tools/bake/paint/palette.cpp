/*
 * Keeps colours as text and turns that text into a colour only when asked. Learn has to run before
 * the names it brings are resolved; Resolve then follows names to a hex colour, sums the steps
 * written after it and hands both to Shade, which goes to Darker or Lighter and puts the opacity
 * back.
 */
#include "bake/paint/palette.h"

#include <fmt/format.h>

namespace bake {
namespace {

constexpr const char* kSuffixes = "+-/";

// What one step down multiplies the strongest and the weakest channel by. Shadows gain saturation.
constexpr float kStrongestDarkening = 0.885f;
constexpr float kWeakestDarkening = 0.84f;
constexpr float kBrightening = 1.085f;
constexpr float kPalingForBrightening = 1.3f;
constexpr Color kShadowTint = Color::Hex(0x1C2060);
constexpr Color kLightTint = Color::Hex(0xFFF6DA);
constexpr float kShadowTintPerStep = 0.035f;
constexpr float kLightTintPerStep = 0.085f;

Color Darker(Color color, float steps) {
    // The floor keeps black from dividing by zero.
    float strongest = std::max({color.r, color.g, color.b, 0.001f});
    auto darken = [&](float channel) {
        return channel * std::pow(Lerp(kWeakestDarkening, kStrongestDarkening, channel / strongest), steps);
    };
    return Lerp({darken(color.r), darken(color.g), darken(color.b)}, kShadowTint, kShadowTintPerStep * steps);
}

// What brightening cannot give without changing the hue is made up by paling.
Color Lighter(Color color, float steps) {
    float wanted = std::pow(kBrightening, steps);
    // A colour with a full channel has no room: one step wants 1.085 and gets 1, and the missing
    // 0.085 times 1.3 pales it by about 0.11.
    float possible = std::min(wanted, 1 / std::max({color.r, color.g, color.b, 0.001f}));
    Color lit = Lerp(color.Shaded(possible), kWhite, (wanted - possible) * kPalingForBrightening);
    Color tinted = Lerp(lit, kLightTint, kLightTintPerStep * steps);
    // The light tint has less blue than white, so without this a step up could lower a channel.
    return {std::max(tinted.r, color.r), std::max(tinted.g, color.g), std::max(tinted.b, color.b)};
}

std::string NameIn(const std::string& text) { return text.substr(0, text.find_first_of(kSuffixes)); }

}  // namespace

Color Shade(Color color, float steps) {
    if (steps == 0) return color;
    return (steps < 0 ? Darker(color, -steps) : Lighter(color, steps)).WithAlpha(color.a);
}

void Palette::Learn(std::vector<Line>& lines) {
    for (const Line& line : lines) {
        if (line.Keyword() != "color") continue;
        line.AllowOptions("");
        for (int word = 1; line[word]; word += 2) {
            std::string name = line[word].Text(), value = line[word + 1].Text();
            // A name given again in terms of itself builds on its old text: with brick as
            // "#a04030", "brick-1" is stored as "#a04030-1" and does not point to itself.
            if (NameIn(value) == name && colors_.contains(name)) value.replace(0, name.size(), colors_[name]);
            colors_[name] = value;
            // Called only for its failures, so that an unknown name or a circle is reported at the
            // line that brings it in.
            Resolve(line[word]);
        }
    }
    std::erase_if(lines, [](const Line& line) { return line.Keyword() == "color"; });
}

// Swaps the leading name for its text until a hex colour leads, with the suffixes left in place:
// if brick is "#a04030-1", "brick+2/50" becomes "#a04030-1+2/50", one step lighter at half the
// opacity.
Color Palette::Resolve(const Field& field) const {
    std::string text = field.Text(), name = NameIn(text);
    for (size_t hops = 0; !name.starts_with('#'); ++hops) {
        if (!colors_.contains(name)) field.Fail(fmt::format("no colour is named '{}'", name));
        // Without a circle each hop uses up another name, so there cannot be more hops than names.
        if (hops > colors_.size()) field.Fail(fmt::format("the colour '{}' is made from itself", name));
        name = NameIn(text.replace(0, name.size(), colors_.at(name)));
    }
    Color color = field.With(name).HexColor();
    float steps = 0;
    for (size_t at = name.size(); at < text.size();) {
        size_t end = std::min(text.find_first_of(kSuffixes, at + 1), text.size());
        float amount = field.With(text.substr(at + 1, end - at - 1)).Number();
        if (text[at] == '/') {
            color.a *= amount / 100;
        } else {
            steps += text[at] == '-' ? -amount : amount;
        }
        at = end;
    }
    return Shade(color, steps);
}

bool Palette::Knows(const std::string& text) const { return text.starts_with('#') || colors_.contains(NameIn(text)); }

}  // namespace bake
