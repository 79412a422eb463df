// Characters: UTF-8, letter case and byte-order marks.

#include <algorithm>
#include <bit>
#include <clocale>
#include <cwctype>

#include "base/text.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;
// The first character that needs each length of UTF-8 sequence.
constexpr char32_t kFirstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

// The subtraction is unsigned, so units below the range wrap to huge values and one comparison
// checks both ends.
bool IsHighSurrogate(char32_t unit) { return unit - kFirstHighSurrogate < kSurrogateCount; }
bool IsLowSurrogate(char32_t unit) { return unit - kFirstLowSurrogate < kSurrogateCount; }
bool IsCharacter(char32_t code) { return code <= kLastCharacter && !IsHighSurrogate(code) && !IsLowSurrogate(code); }

// Removes the first character from a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    // The cast matters where char is signed, since countl_one takes only unsigned types.
    auto lead = static_cast<uint8_t>(text[0]);
    // Only the lead byte is gone until the sequence has proved valid. After a bad one, decoding
    // resumes at the very next byte and no good character is swallowed.
    text.remove_prefix(1);
    // The leading one bits give the length: none for ASCII, two for 0xC3. A single one marks a
    // continuation byte, which cannot begin a character.
    size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;

    // Keeps the lead's payload. For C3 A9 that is 0xC3 & 0x1F = 3, and 3 << 6 | 0x29 is 0xE9, "é".
    char32_t code = lead & (0x7F >> length);
    for (char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses sequences longer than needed, such as C0 80 for 0, along with surrogates and codes
    // past the last character.
    if (code < kFirstOfLength[length] || !IsCharacter(code)) return kReplacement;
    text.remove_prefix(length - 1);
    return code;
}

// Stops early when the text ends; a count of zero or less skips nothing.
std::string_view AfterCharacters(std::string_view text, int count) {
    for (; count > 0 && !text.empty(); --count) TakeCharacter(text);
    return text;
}

// Maps one character to one character, so a letter whose other case takes two, such as "ß", cannot
// expand. Invalid bytes come out as U+FFFD.
std::string MapCase(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    // Made once and kept until the process ends. It is separate from the process's own locale, so
    // setlocale does not affect the mapping.
    static const locale_t unicode = [] {
        locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return locale ? locale : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    std::string mapped;
    while (!text.empty()) mapped += EncodeUtf8(map(TakeCharacter(text), unicode));
    return mapped;
}

struct WideEncoding {
    std::string_view mark;  // as long as one code unit
    bool bigEndian;
};

// The four-byte marks come first, because one of them begins like a two-byte mark.
constexpr WideEncoding kWideEncodings[] = {
    {{"\xFF\xFE\0\0", 4}, false}, {{"\0\0\xFE\xFF", 4}, true}, {"\xFF\xFE", false}, {"\xFE\xFF", true}};

std::string DecodeWide(std::string_view content, const WideEncoding& encoding) {
    // The mark is one code unit long, so its size serves both as the unit's width and as the place
    // where the text begins.
    size_t width = encoding.mark.size();
    std::u32string characters;
    // Bytes at the end that do not fill a unit are dropped.
    for (size_t at = width; at + width <= content.size(); at += width) {
        char32_t unit = 0;
        for (size_t i = 0; i < width; ++i) {
            // Takes the most significant byte first: little-endian 41 00 is read as 00, then 41,
            // giving 0x41.
            unit = unit << 8 | static_cast<uint8_t>(content[at + (encoding.bigEndian ? i : width - 1 - i)]);
        }
        // Joins a low surrogate to the high one stored just before it: D83D DE00 gives 0x10000 +
        // 0x3D * 0x400 + 0x200 = 0x1F600. A surrogate without its partner stays, and EncodeUtf8
        // replaces it.
        if (IsLowSurrogate(unit) && !characters.empty() && IsHighSurrogate(characters.back())) {
            char32_t& pair = characters.back();
            pair = kFirstOfLength[4] + (pair - kFirstHighSurrogate) * kSurrogateCount + (unit - kFirstLowSurrogate);
        } else {
            characters += unit;
        }
    }
    return EncodeUtf8(characters);
}

}  // namespace

int CharacterCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

std::string Substring(std::string_view text, int first, int count) {
    text = AfterCharacters(text, first);
    // What follows the wanted characters is measured in bytes and cut off. For "héllo", 1 and 2,
    // the text is "éllo", the rest "lo", and "él" remains.
    if (count >= 0) text.remove_suffix(AfterCharacters(text, count).size());
    return std::string(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(char32_t character) {
    if (!IsCharacter(character)) character = kReplacement;
    // The loop below steps down to the shortest length that fits, and ends at 1 because that entry
    // is 0.
    size_t length = 4;
    while (character < kFirstOfLength[length]) --length;
    std::string bytes(length, 0);
    // Fills the continuation bytes from the last, six bits each, leaving the lead's bits in
    // `character`.
    for (size_t i = length - 1; i > 0; --i, character >>= 6) bytes[i] = static_cast<char>(0x80 | (character & 0x3F));
    // The shift puts `length` one bits at the top of the low byte, and the cast drops the rest:
    // 0xFF00 >> 2 is 0x3FC0, so C0.
    bytes[0] = static_cast<char>(length == 1 ? character : 0xFF00 >> length | character);
    return bytes;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) text += EncodeUtf8(character);
    return text;
}

std::string ToUpper(std::string_view text) { return MapCase(text, towupper_l); }
std::string ToLower(std::string_view text) { return MapCase(text, towlower_l); }
bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return a == b || ToUpper(a) == ToUpper(b); }

std::string DecodeText(std::string_view content) {
    // Without any mark the bytes are returned unchanged, even if they are not valid UTF-8.
    for (const WideEncoding& encoding : kWideEncodings) {
        if (content.starts_with(encoding.mark)) return DecodeWide(content, encoding);
    }
    if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
    return std::string(content);
}
