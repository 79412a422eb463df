#include "engine/render/picture_header.h"

#include "base/text.h"

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr size_t kPngSizeAt = 16;  // after the signature, the first chunk's length and its type IHDR
constexpr uint8_t kMarker = 0xFF, kStartOfImage = 0xD8, kEndOfImage = 0xD9, kStartOfScan = 0xDA;
constexpr uint8_t kFirstRestart = 0xD0, kLastRestart = 0xD7, kTemporary = 0x01;

// Big-endian, as both formats store their numbers.
uint32_t NumberAt(std::string_view bytes, size_t at, size_t length) {
    uint32_t value = 0;
    for (size_t i = at; i < at + length; ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

std::optional<PictureHeader> Declared(PictureFormat format, uint32_t width, uint32_t height) {
    // Sides beyond an int's range would read as negative further on.
    constexpr uint32_t kLongestSide = 1u << 30;
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
    return PictureHeader{format, Int2(width, height)};
}

// The IHDR chunk comes first, as the decoder requires.
std::optional<PictureHeader> PngHeader(std::string_view bytes) {
    constexpr size_t kIhdrLength = 13;
    if (bytes.size() < kPngSizeAt + 8 || NumberAt(bytes, 8, 4) != kIhdrLength || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    return Declared(PictureFormat::Png, NumberAt(bytes, kPngSizeAt, 4), NumberAt(bytes, kPngSizeAt + 4, 4));
}

// The frame headers of every kind of JPEG: all markers from C0 to CF but DHT (C4), JPG (C8) and DAC (CC).
bool IsStartOfFrame(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments before the frame header as the decoder does, which takes the first frame header and refuses a
// second one. Anything else where a marker belongs, or a scan before the frame, is no JPEG that we read.
std::optional<PictureHeader> JpegHeader(std::string_view bytes) {
    size_t at = 2;
    while (at < bytes.size()) {
        if (static_cast<uint8_t>(bytes[at]) != kMarker) return std::nullopt;
        while (at < bytes.size() && static_cast<uint8_t>(bytes[at]) == kMarker) ++at;  // fill bytes
        if (at >= bytes.size()) return std::nullopt;
        const uint8_t marker = static_cast<uint8_t>(bytes[at++]);
        if (marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart)) continue;
        if (marker == 0 || marker == kStartOfImage || marker == kEndOfImage || marker == kStartOfScan)
            return std::nullopt;
        if (at + 2 > bytes.size()) return std::nullopt;
        const uint32_t length = NumberAt(bytes, at, 2);  // counts itself
        if (length < 2 || at + length > bytes.size()) return std::nullopt;
        // Precision, then the height and the width.
        constexpr uint32_t kShortestFrame = 8;
        if (IsStartOfFrame(marker)) {
            if (length < kShortestFrame) return std::nullopt;
            return Declared(PictureFormat::Jpeg, NumberAt(bytes, at + 5, 2), NumberAt(bytes, at + 3, 2));
        }
        at += length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return PngHeader(bytes);
    if (bytes.size() >= 2 && static_cast<uint8_t>(bytes[0]) == kMarker &&
        static_cast<uint8_t>(bytes[1]) == kStartOfImage) {
        return JpegHeader(bytes);
    }
    return std::nullopt;
}

std::optional<std::string> PictureRefusal(std::string_view bytes) {
    if (bytes.size() > kMostPictureBytes) return Concat("a picture of ", bytes.size(), " bytes is too large");
    const std::optional<PictureHeader> header = ReadPictureHeader(bytes);
    if (!header) return "no PNG or JPEG";
    const Int2 size = header->size;
    if (size.x > kMostPictureSide || size.y > kMostPictureSide || int64_t{size.x} * size.y > kMostPicturePixels)
        return Concat("a picture of ", size.x, " x ", size.y, " pixels is too large");
    return std::nullopt;
}
