// What a PNG or JPEG declares in its header, read before a byte of it is decoded: a small file can declare a size that
// no memory holds, and the decoder would ask for all of it. Pictures from the web and from other players are held to
// the limits below, here in the game and at the village service's door.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/math.h"

// Over twice the side of the largest picture that the game shares (1836 pixels, from an 8K screen) or packages, yet a
// decode at the limits briefly takes some 200 MB.
inline constexpr int kMostPictureSide = 4096;
inline constexpr int64_t kMostPicturePixels = 16'000'000;
// A file, and a download counted as it comes out of any compression. The largest packaged picture is under 1 MiB.
inline constexpr size_t kMostPictureBytes = size_t{16} << 20;

enum class PictureFormat { Png, Jpeg };

struct PictureHeader {
    PictureFormat format;
    Int2 size;
};

// The format and size that the header declares, as the decoder will take them. Empty when the bytes do not begin as a
// whole PNG or JPEG header does.
std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes);

// Why the picture is not to be decoded, as a sentence; empty when it may be.
std::optional<std::string> PictureRefusal(std::string_view bytes);
