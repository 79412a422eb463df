/*
 * Cuts, trims and joins texts, and escapes bytes for web addresses. Split is the base of
 * SplitNonEmpty and of ReplaceAll, which joins the fields again with the new text. Everything here
 * works on bytes, which suits UTF-8 as long as the separators are whole characters.
 */
#include "base/text.h"

#include <fmt/format.h>

#include <algorithm>

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    // An empty separator would be found at 0 and remove nothing, so the loop below would not end.
    if (separator.empty()) return {std::string(text)};
    std::vector<std::string> fields;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
        fields.emplace_back(text.substr(0, end));
    }
    fields.emplace_back(text);
    return fields;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator) {
    auto fields = Split(text, separator);
    std::erase(fields, "");
    return fields;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        size_t end = text.find_first_of("\r\n");
        lines.emplace_back(text.substr(0, end));
        if (end == text.npos) break;
        // CR LF is taken as one ending; otherwise it would add an empty line.
        text.remove_prefix(end + (text.substr(end).starts_with("\r\n") ? 2 : 1));
    }
    return lines;
}

std::string Trim(std::string_view text, std::string_view unwanted) {
    size_t first = text.find_first_not_of(unwanted);
    if (first == text.npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(unwanted) - first + 1));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again, and an empty `from` changes nothing.
    return Join(Split(text, from), to);
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
    std::string encoded;
    for (char byte : text) {
        if (kPlain.find(byte) != kPlain.npos) {
            encoded += byte;
        } else {
            // The cast keeps bytes above 0x7F from printing as negative numbers. A character of
            // two bytes gives two escapes: "é" is "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<uint8_t>(byte));
        }
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (size_t at = 0; at < text.size(); ++at) {
        // Both digits must lie within the text, so "%4" at the end stays as it is.
        auto byte = text[at] == '%' && at + 2 < text.size() ? TryParseHex(text.substr(at + 1, 2)) : std::nullopt;
        decoded += byte ? static_cast<char>(*byte) : text[at];
        // Decoded output is not decoded again: "%2541" gives "%41".
        if (byte) at += 2;
    }
    return decoded;
}
