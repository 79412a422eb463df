/*
 * Cuts text into glyphs, measures them and draws them with SDL_ttf. TakeGlyph chooses a face by
 * the first character, adds the marks and joined letters that follow, and measures the result
 * once. Glyphs stay in a map for good, so their addresses can serve as keys, as in Kerning. Fonts
 * are opened when first needed and stay open. Nothing guards these caches, so calls must not
 * overlap on different threads.
 */
#include "engine/ui/text/fonts.h"

#include <SDL_ttf.h>

#include <map>
#include <unordered_map>

#include "base/log.h"
#include "base/text.h"

namespace ui {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype/";

// extraWeight is in ems. joinsWords makes a whole run of letters one glyph, because their shapes
// depend on their neighbours.
struct Face {
    const char* file;
    float extraWeight = 0;
    const char* script = nullptr;  // where the letters need shaping
    bool joinsWords = false;
    bool isRightToLeft = false;
};

// The order is the order of preference in FaceOf. Kerning treats face 0 as the main font, and
// kEmojiFace expects the emoji font at the end.
constexpr Face kFaces[] = {
    {"quicksand/Quicksand-Bold.ttf", 0.012f},
    {"noto/NotoSans-Bold.ttf"},
    {"noto/NotoSansThai-Bold.ttf", 0, "Thai"},
    {"noto/NotoSansDevanagari-Bold.ttf", 0, "Deva", true},
    {"noto/NotoSansArabic-Bold.ttf", 0, "Arab", true, true},
    {"noto/NotoSansHebrew-Bold.ttf", 0, "Hebr", true, true},
    {"wqy/wqy-microhei.ttc", 0.016f},
    {"noto/NotoSansSymbols2-Regular.ttf"},
    {"noto/NotoColorEmoji.ttf"},
};
constexpr int kEmojiFace = std::size(kFaces) - 1;

// The main font's own space is too narrow to part outlined words.
constexpr float kSpaceAdvance = 0.3f;
constexpr float kEmojiAdvance = 1.25f;
constexpr float kEmojiHeight = 1.15f;
constexpr float kEmojiDescent = 0.2f;

// The zero width joiner binds emoji into one picture. The other is the variation selector that
// asks for the colour form of the character before it.
constexpr char32_t kJoiner = 0x200D, kAsEmoji = 0xFE0F;

bool Within(char32_t character, char32_t first, char32_t last) { return character >= first && character <= last; }

// Accents, Thai vowel and tone signs, variation selectors, the keycap and skin tones.
bool IsMark(char32_t c) {
    return Within(c, 0x300, 0x36F) || c == 0xE31 || Within(c, 0xE33, 0xE3A) || Within(c, 0xE47, 0xE4E) ||
           Within(c, 0xFE00, 0xFE0F) || c == 0x20E3 || Within(c, 0x1F3FB, 0x1F3FF) || c == kJoiner;
}
// Two of these regional indicators in a row make one flag.
bool IsFlagHalf(char32_t c) { return Within(c, 0x1F1E6, 0x1F1FF); }
// Everything from 0x1F000 up counts, including rare Chinese characters, so FaceOf also asks
// whether the emoji font has the character.
bool IsPictograph(char32_t c) { return c >= 0x1F000 || Within(c, 0x231A, 0x23FA) || Within(c, 0x2600, 0x2BFF); }
bool IsUnspaced(char32_t c) {
    return Within(c, 0xE01, 0xE5B) || Within(c, 0x3000, 0x9FFF) || Within(c, 0xFF00, 0xFFEF);
}
// Closing punctuation, and Thai vowels that are written after their consonant.
bool NeverStartsLine(char32_t c) {
    return std::u32string_view(U"、。，．！？：）」』ーะาๆ").find(c) != std::u32string::npos;
}
// Opening brackets, and Thai vowels that are written before their consonant.
bool NeverEndsLine(char32_t c) { return std::u32string_view(U"（「『เแโใไ").find(c) != std::u32string::npos; }

// Empty when the font is not installed.
TTF_Font* Open(int face) {
    // An empty optional means not tried yet, and a null font means tried and missing. A missing
    // font is thus looked for and logged only once.
    static std::array<std::optional<TTF_Font*>, std::size(kFaces)> opened;
    if (opened[face]) return *opened[face];
    if (!TTF_WasInit()) TTF_Init();
    const Face& about = kFaces[face];
    // For a font of fixed-size bitmaps, the library takes this number as an index into its sizes.
    TTF_Font* font =
        TTF_OpenFont(Concat(kFontFolder, about.file).c_str(), face == kEmojiFace ? 0 : Fonts::kPixelsPerEm);
    opened[face] = font;
    if (!font) {
        Log::Error(Concat("the font ", about.file, " is missing"));
        return nullptr;
    }
    if (face != kEmojiFace) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    if (about.script) TTF_SetFontScriptName(font, about.script);
    if (about.isRightToLeft) TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
    return font;
}

bool Has(int face, char32_t character) { return Open(face) && TTF_GlyphIsProvided32(Open(face), character); }

// Pictographs go to the emoji font even when an earlier face has them. Anything else goes to the
// first face that has it, and to face 0 when none does. Control characters stay at face 0 without
// a search.
int FaceOf(char32_t character) {
    static std::unordered_map<char32_t, int> known;
    const auto [entry, isNew] = known.try_emplace(character, 0);
    if (!isNew || character < U' ') return entry->second;
    if (IsPictograph(character) && Has(kEmojiFace, character)) return entry->second = kEmojiFace;
    for (int face = 0; face <= kEmojiFace; ++face) {
        if (Has(face, character)) return entry->second = face;
    }
    return 0;
}

// Needs a text that is not empty. Four flag halves give two glyphs of two characters, and two
// emoji with a joiner between them give one of three.
size_t GlyphLength(std::u32string_view text, int face) {
    size_t length = text.size() > 1 && IsFlagHalf(text[0]) && IsFlagHalf(text[1]) ? 2 : 1;
    // Spaces and control characters stand alone, even when a mark follows.
    if (text[0] <= U' ') return length;
    auto continues = [&](char32_t next) {
        // A joined word goes on as long as its characters belong to the same face.
        return IsMark(next) || text[length - 1] == kJoiner || (kFaces[face].joinsWords && FaceOf(next) == face);
    };
    while (length < text.size() && continues(text[length])) ++length;
    return length;
}

// The library measures ink, not the pen's way. Between two bars, the ink that juts out makes no difference.
float Advance(int face, std::u32string_view characters) {
    if (!Open(face)) return 0;
    int with = 0, without = 0;
    TTF_SizeUTF8(Open(face), Concat("|", EncodeUtf8(characters), "|").c_str(), &with, nullptr);
    TTF_SizeUTF8(Open(face), "||", &without, nullptr);
    return static_cast<float>(with - without) / Fonts::kPixelsPerEm;
}

Glyph MakeGlyph(std::u32string_view characters, int face) {
    const char32_t first = characters[0];
    // The digit 1 belongs to a text font, but followed by the selector and the keycap mark it has
    // to be drawn as an emoji.
    if (characters.find(kAsEmoji) != characters.npos && Has(kEmojiFace, first)) face = kEmojiFace;
    const bool isEmoji = face == kEmojiFace;
    // Control characters, line breaks among them, take no width. allowsBreakAfter is true for a
    // Latin letter too, so it does not by itself mark a place to break.
    return {.characters = std::u32string(characters),
            .face = face,
            .advance = isEmoji         ? kEmojiAdvance
                       : first > U' '  ? Advance(face, characters)
                       : first == U' ' ? kSpaceAdvance
                                       : 0,
            .isEmoji = isEmoji,
            .isRightToLeft = kFaces[face].isRightToLeft,
            .allowsBreakBefore = IsUnspaced(first) && !NeverStartsLine(first),
            .allowsBreakAfter = !NeverEndsLine(first)};
}

Bitmap Render(TTF_Font* font, const std::string& text) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255});
    if (!surface) return {};
    Bitmap pixels({surface->w, surface->h});
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, pixels.Pixels().data(), surface->w * sizeof(Color32));
    SDL_FreeSurface(surface);
    // SDL's rows run from the top, while origins here are counted from the bottom.
    pixels.FlipVertically();
    return pixels;
}

}  // namespace

const Glyph& Fonts::TakeGlyph(std::u32string_view& text) {
    // The transparent comparison finds a view without building a string. The face needs no place
    // in the key, since it follows from the characters.
    static std::map<std::u32string, Glyph, std::less<>> glyphs;
    const int face = FaceOf(text[0]);
    const std::u32string_view characters = text.substr(0, GlyphLength(text, face));
    text.remove_prefix(characters.size());
    auto found = glyphs.find(characters);
    if (found == glyphs.end()) found = glyphs.emplace(characters, MakeGlyph(characters, face)).first;
    return found->second;
}

// The width of the pair less the two single widths. If A and V measure 0.65 each and 1.2 together,
// the result is -0.1.
float Fonts::Kerning(const Glyph& left, const Glyph& right) {
    if (left.face != 0 || right.face != 0 || left.characters[0] <= U' ' || right.characters[0] <= U' ') return 0;
    static std::map<std::pair<const Glyph*, const Glyph*>, float> known;
    const auto [entry, isNew] = known.try_emplace({&left, &right}, 0);
    if (isNew) entry->second = Advance(0, left.characters + right.characters) - left.advance - right.advance;
    return entry->second;
}

GlyphPicture Fonts::Draw(const Glyph& glyph) {
    TTF_Font* font = Open(glyph.face);
    if (!font || glyph.characters[0] <= U' ') return {};
    if (glyph.isEmoji) {
        GlyphPicture picture{Render(font, EncodeUtf8(glyph.characters))};
        // The picture counts as 1.15 ems high. At 135 by 115 pixels there are 100 to an em, the
        // advance is 125, and the origin is (5, 20), which centres the picture in its advance.
        picture.pixelsPerEm = picture.pixels.Height() / kEmojiHeight;
        picture.origin = {(picture.pixels.Width() - kEmojiAdvance * picture.pixelsPerEm) / 2,
                          kEmojiDescent * picture.pixelsPerEm};
        return picture;
    }
    // The spaces leave room for ink that juts out sideways. Ink above the ascent pushes the baseline down instead.
    Bitmap pixels = Render(font, Concat(" ", EncodeUtf8(glyph.characters), " "));
    int space = 0, top = 0;
    TTF_GlyphMetrics32(font, U' ', nullptr, nullptr, nullptr, nullptr, &space);
    TTF_GlyphMetrics32(font, glyph.characters[0], nullptr, nullptr, nullptr, &top, nullptr);
    // The pen stands after the leading space. With a height of 120 and an ascent of 96, the
    // baseline is 24 pixels up; a letter that reaches 100 lowers it to 20.
    const Vec2 origin(space, pixels.Height() - std::max(TTF_FontAscent(font), top));
    return {std::move(pixels), origin, kPixelsPerEm, kFaces[glyph.face].extraWeight};
}

}  // namespace ui
