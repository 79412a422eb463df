// Gzip and bzip2.

#define ZLIB_CONST
#include <bzlib.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "base/archive.h"
#include "base/text.h"

namespace {

// zlib's largest window, plus its flag for a gzip header and trailer.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
// zlib's own default, which deflateInit2 wants spelled out.
constexpr int kGzipMemoryLevel = 8;
// Counted in units of 100,000 bytes, so 9 is the largest block the format has.
constexpr int kBzip2BlockSize = 9;

enum class Progress { Going, Finished, Failed };

// Both libraries describe a stream by the same four fields. `step` unpacks as much as fits.
template <class Stream, class Step>
Bytes Unpack(Stream& stream, ByteView packed, size_t mostBytes, Step step) {
    // The field's type differs between the libraries, and bzip2's is a pointer to plain char,
    // hence both casts. The input is only read.
    stream.next_in = reinterpret_cast<decltype(stream.next_in)>(const_cast<uint8_t*>(packed.data()));
    stream.avail_in = packed.size();
    Bytes data;
    Progress progress = Progress::Going;
    while (progress == Progress::Going) {
        uint8_t block[1 << 14];
        stream.next_out = reinterpret_cast<decltype(stream.next_out)>(block);
        stream.avail_out = sizeof block;
        progress = step();
        // Input used up with room left in the block means that the stream wants bytes that do not
        // exist. bzip2 reports success in that case, so without this test cut-off data would loop
        // for ever. A full block proves nothing, as more output may be waiting inside the library.
        bool starved = progress == Progress::Going && stream.avail_in == 0 && stream.avail_out > 0;
        if (progress == Progress::Failed || starved) throw FormatError("The compressed data is damaged or cut short");
        // avail_out is the part left unfilled: with 4,000 of the 16,384 bytes over, the first
        // 12,384 are kept.
        data.insert(data.end(), block, std::end(block) - stream.avail_out);
        // Tested after each block, so the result outgrows the limit by one block at most before
        // unpacking stops.
        if (data.size() > mostBytes) throw FormatError("The compressed data is too large");
    }
    return data;
}

// For failures of set-up and of compression, which say nothing about damaged input and so are kept
// apart from FormatError.
void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The compression library failed");
}

}  // namespace

Bytes Gzip(ByteView data, int level) {
    z_stream stream{};
    // Clamping makes 12 a 9, and makes -1, which zlib would read as its default level, a 0.
    Require(deflateInit2(&stream, std::clamp(level, Z_NO_COMPRESSION, Z_BEST_COMPRESSION), Z_DEFLATED, kGzipWindowBits,
                         kGzipMemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK);
    // Created only once the set-up has succeeded, and frees the library's state even when a later
    // step throws.
    std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&stream, deflateEnd);
    // The bound depends on the level and header chosen above, so it has to follow the set-up. With
    // that much room a single deflate call can finish the stream.
    Bytes packed(deflateBound(&stream, data.size()));
    stream.next_in = data.data();
    stream.avail_in = data.size();
    stream.next_out = packed.data();
    stream.avail_out = packed.size();
    Require(deflate(&stream, Z_FINISH) == Z_STREAM_END);
    packed.resize(stream.total_out);
    return packed;
}

Bytes Gunzip(ByteView packed, size_t mostBytes) {
    z_stream stream{};
    Require(inflateInit2(&stream, kGzipWindowBits) == Z_OK);
    std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&stream, inflateEnd);
    return Unpack(stream, packed, mostBytes, [&stream] {
        int result = inflate(&stream, Z_NO_FLUSH);
        return result == Z_OK ? Progress::Going : result == Z_STREAM_END ? Progress::Finished : Progress::Failed;
    });
}

Bytes Bzip2(ByteView data) {
    // The library's documented worst case: one per cent more, and 600 bytes.
    unsigned size = data.size() + data.size() / 100 + 601;
    Bytes packed(size);
    // The library takes its source as a pointer to non-const char, so it gets a copy.
    std::string source = AsText(data);
    // `size` goes in as the room available and comes back as the length used.
    Require(BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(packed.data()), &size, source.data(), source.size(),
                                     kBzip2BlockSize, 0, 0) == BZ_OK);
    packed.resize(size);
    return packed;
}

Bytes Bunzip2(ByteView packed, size_t mostBytes) {
    bz_stream stream{};
    Require(BZ2_bzDecompressInit(&stream, 0, 0) == BZ_OK);
    std::unique_ptr<bz_stream, int (*)(bz_stream*)> closer(&stream, BZ2_bzDecompressEnd);
    return Unpack(stream, packed, mostBytes, [&stream] {
        int result = BZ2_bzDecompress(&stream);
        return result == BZ_OK ? Progress::Going : result == BZ_STREAM_END ? Progress::Finished : Progress::Failed;
    });
}
