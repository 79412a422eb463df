// Binary data, and whole numbers in it in either byte order. Reading or storing past the end throws FormatError.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;

// The argument of whatever takes data: made from Bytes, a span or a text, without a copy.
class ByteView : public std::span<const uint8_t> {
public:
    using span::span;
    ByteView(std::span<const uint8_t> bytes) : span(bytes) {}
    ByteView(std::string_view text) : span(reinterpret_cast<const uint8_t*>(text.data()), text.size()) {}
    ByteView(const std::string& text) : ByteView(std::string_view(text)) {}
    ByteView(const char* text) : ByteView(std::string_view(text)) {}

    std::string_view Chars() const { return {reinterpret_cast<const char*>(data()), size()}; }
};

inline Bytes ToBytes(ByteView data) { return {data.begin(), data.end()}; }
inline std::string AsText(ByteView data) { return std::string(data.Chars()); }
// Two lower-case digits for each byte.
std::string ToHex(ByteView data);

enum class ByteOrder { Little, Big };

uint64_t LoadUnsigned(ByteView data, size_t offset, size_t width, ByteOrder order);
void StoreUnsigned(std::span<uint8_t> data, size_t offset, size_t width, ByteOrder order, uint64_t value);

// LoadNumber<int16_t>(record, 2, ByteOrder::Big).
template <std::integral T>
T LoadNumber(ByteView data, size_t offset, ByteOrder order = ByteOrder::Little) {
    return static_cast<T>(LoadUnsigned(data, offset, sizeof(T), order));
}

// Stores the low bits of the value: StoreNumber<int16_t>(record, 2, count, ByteOrder::Big).
template <std::integral T>
void StoreNumber(std::span<uint8_t> data, size_t offset, int64_t value, ByteOrder order = ByteOrder::Little) {
    StoreUnsigned(data, offset, sizeof(T), order, value);
}

// Reads from the front of data that must outlive it.
class ByteReader {
public:
    explicit ByteReader(ByteView data, ByteOrder order = ByteOrder::Little) : rest_(data), order_(order) {}

    template <std::integral T>
    T Read() {
        return LoadNumber<T>(Take(sizeof(T)), 0, order_);
    }
    float ReadFloat();
    ByteView Take(size_t count);

    size_t Remaining() const { return rest_.size(); }
    bool AtEnd() const { return rest_.empty(); }

private:
    ByteView rest_;
    ByteOrder order_;
};

class ByteWriter {
public:
    explicit ByteWriter(ByteOrder order = ByteOrder::Little) : order_(order) {}

    // Appends the low bits of the value: Write<int16_t>(count).
    template <std::integral T>
    void Write(int64_t value) {
        bytes_.resize(bytes_.size() + sizeof(T));
        StoreNumber<T>(bytes_, bytes_.size() - sizeof(T), value, order_);
    }
    void WriteFloat(float value);
    void Append(ByteView data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }

    const Bytes& Written() const { return bytes_; }

private:
    Bytes bytes_;
    ByteOrder order_;
};
