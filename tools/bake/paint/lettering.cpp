/*
 * Renders text, emoji and icons with SDL_ttf and returns them as bitmaps. Whatever is drawn, the
 * font is opened for that one call, handed to a callback that renders a surface, and closed again
 * after the surface is converted. Icons first need their name turned into a code point, which
 * comes from the font's style sheet.
 */
#include "bake/paint/lettering.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <memory>
#include <mutex>

#include "bake/paint/effects.h"
#include "base/files.h"
#include "engine/render/sdl_surface.h"

namespace bake {
namespace {

constexpr const char* kTextFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr const char* kIconFont = "/usr/share/fonts-materialdesignicons-webfont/fonts/materialdesignicons-webfont.ttf";
// Has to match the icon font, since the code points found here are drawn with that font.
constexpr const char* kIconNames = "/usr/share/fonts-materialdesignicons-webfont/css/materialdesignicons.css";

// Calls `render` with the opened font, under the lock that the font library needs.
template <class Render>
Bitmap WithFont(const char* path, int size, Render render) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    if (!TTF_WasInit()) TTF_Init();
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(TTF_OpenFont(path, size), TTF_CloseFont);
    if (!font) throw std::runtime_error(fmt::format("cannot open the font {}", path));
    SdlSurface surface(render(font.get()));
    // When nothing could be rendered, as with an empty text, the caller gets a picture of one
    // pixel.
    return surface ? ToBitmap(*surface) : Bitmap({1, 1});
}

SDL_Color ToSdl(Color color) {
    Color32 bytes = Color32::From(color);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

Bitmap Draw(const char* path, const std::string& text, int size, Color color) {
    return WithFont(path, size,
                    [&](TTF_Font* font) { return TTF_RenderUTF8_Blended(font, text.c_str(), ToSdl(color)); });
}

// The style sheet that comes with the font says:  .mdi-NAME:before { content: "\F156"; }
std::optional<uint32_t> IconCodePoint(const std::string& name) {
    // Read on the first lookup and kept for later ones.
    static const std::string styles = ReadFile(kIconNames);
    // The ":before" closes the name, so "home" does not match "home-outline".
    size_t rule = styles.find(fmt::format(".mdi-{}:before", name));
    if (rule == styles.npos) return std::nullopt;
    // Reads hexadecimal digits up to the closing quote: \F156 gives 61782.
    return std::strtoul(&styles[styles.find('\\', rule) + 1], nullptr, 16);
}

}  // namespace

Bitmap DrawText(const std::string& text, int fontSize, Color color) { return Draw(kTextFont, text, fontSize, color); }

std::optional<Bitmap> DrawEmoji(const std::string& emoji) {
    // For a font of fixed bitmap sizes, SDL_ttf takes the size as an index, so 0 is the first one.
    Bitmap picture = Draw(kEmojiFont, emoji, 0, kWhite);
    bool isBlank = std::ranges::all_of(picture.Pixels(), [](Color32 pixel) { return pixel.a == 0; });
    // Text that the font does not join into one emoji comes out as several side by side. At a
    // height of 128, more than 192 columns is too wide. Trimming waits until after this test,
    // which needs the full height.
    if (isBlank || picture.Width() > picture.Height() * 3 / 2) return std::nullopt;
    return Trimmed(picture);
}

std::optional<Bitmap> DrawIcon(const std::string& name, int size, Color color) {
    std::optional<uint32_t> code = IconCodePoint(name);
    if (!code) return std::nullopt;
    Bitmap glyph =
        WithFont(kIconFont, size, [&](TTF_Font* font) { return TTF_RenderGlyph32_Blended(font, *code, ToSdl(color)); });
    // Cuts a square from the middle: a glyph 24 by 28 at size 24 loses two rows at the top and two
    // at the bottom.
    return glyph.Cropped((glyph.Size() - size) / 2, Int2(size));
}

}  // namespace bake
