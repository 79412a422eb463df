// Small files that declare pictures far larger than they are, as a stranger can send them.
#pragma once

#include <zlib.h>

#include <stdexcept>
#include <string>

#include "base/text.h"
#include "engine/render/bitmap.h"

namespace hostile {

inline std::string BigEndian(uint32_t value, int bytes = 4) {
    std::string text;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) text += static_cast<char>(value >> shift & 0xFF);
    return text;
}

inline std::string PngChunk(std::string_view type, std::string_view data) {
    const std::string typed = Concat(type, data);
    const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
    return Concat(BigEndian(data.size()), typed, BigEndian(crc32(0, bytes, typed.size())));
}

// A whole, sound black PNG of that size, one bit a pixel: a few dozen kilobytes for 16000 x 16000.
inline std::string Png(int width, int height) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::string row(1 + (width + 7) / 8, '\0');  // filter 0, then the pixels
    std::string packed, block(1 << 16, '\0');
    for (int y = 0; y < height; ++y) {
        stream.next_in = reinterpret_cast<Bytef*>(row.data());
        stream.avail_in = row.size();
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(block.data());
            stream.avail_out = block.size();
            deflate(&stream, flush);
            packed.append(block.data(), block.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    const std::string header = Concat(BigEndian(width), BigEndian(height), std::string("\x01\x00\x00\x00\x00", 5));
    return Concat("\x89PNG\r\n\x1a\n", PngChunk("IHDR", header), PngChunk("IDAT", packed), PngChunk("IEND", ""));
}

// A small JPEG whose frame header says that it is that large.
inline std::string Jpeg(int width, int height) {
    std::string jpeg = Bitmap({16, 16}, {200, 60, 30, 255}).EncodeJpeg();
    const size_t frame = jpeg.find("\xFF\xC0\x00\x11");  // three colour channels
    if (frame == jpeg.npos) throw std::logic_error("The encoder wrote no baseline frame");
    jpeg.replace(frame + 5, 4, Concat(BigEndian(height, 2), BigEndian(width, 2)));
    return jpeg;
}

}  // namespace hostile
