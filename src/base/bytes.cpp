/*
 * Reads and writes whole numbers one byte at a time with shifts, so the result depends neither on
 * the machine's byte order nor on alignment. Loading, storing and taking bytes each pass the same
 * range check before touching the data. Floats travel as their 32-bit patterns through the same
 * path.
 */
#include "base/bytes.h"

#include <fmt/format.h>

#include <bit>

#include "base/text.h"

namespace {

void RequireRoom(size_t size, size_t offset, size_t count) {
    // Comparing with size - offset avoids the overflow that offset + count could have, and the
    // first test keeps that subtraction from wrapping.
    if (offset > size || count > size - offset) {
        throw FormatError(fmt::format("{} bytes at offset {} lie past the end of {} bytes", count, offset, size));
    }
}

size_t ShiftOf(size_t index, size_t width, ByteOrder order) {
    // With a width of 4, index 0 shifts by 0 in little order and by 24 in big.
    return 8 * (order == ByteOrder::Little ? index : width - 1 - index);
}

}  // namespace

std::string ToHex(ByteView data) { return fmt::format("{:02x}", fmt::join(data, "")); }

uint64_t LoadUnsigned(ByteView data, size_t offset, size_t width, ByteOrder order) {
    RequireRoom(data.size(), offset, width);
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i) value |= uint64_t{data[offset + i]} << ShiftOf(i, width, order);
    return value;
}

void StoreUnsigned(std::span<uint8_t> data, size_t offset, size_t width, ByteOrder order, uint64_t value) {
    RequireRoom(data.size(), offset, width);
    for (size_t i = 0; i < width; ++i) data[offset + i] = static_cast<uint8_t>(value >> ShiftOf(i, width, order));
}

float ByteReader::ReadFloat() { return std::bit_cast<float>(Read<uint32_t>()); }

ByteView ByteReader::Take(size_t count) {
    // Throws before the reader has moved, so a failed Take leaves the position as it was.
    RequireRoom(rest_.size(), 0, count);
    ByteView taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
}

void ByteWriter::WriteFloat(float value) { Write<uint32_t>(std::bit_cast<uint32_t>(value)); }
