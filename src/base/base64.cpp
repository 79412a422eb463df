#include "base/base64.h"

#include <openssl/evp.h>

#include "base/text.h"

std::string ToBase64(ByteView data) {
    // The encoder also writes a terminating zero, which lands on the string's own.
    std::string text((data.size() + 2) / 3 * 4, 0);
    EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), data.data(), static_cast<int>(data.size()));
    return text;
}

Bytes FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char digit) { return digit <= ' ' && kBlanks.find(digit) != kBlanks.npos; });
    if (digits.empty()) return {};

    // The decoder reads "=" as zero bits wherever it stands, and drops a trailing "-".
    size_t padding = digits.size() - (digits.find_last_not_of('=') + 1);
    bool wellFormed = digits.size() % 4 == 0 && padding <= 2 && digits.find('=') >= digits.size() - padding;
    Bytes data(digits.size() / 4 * 3);
    if (!wellFormed ||
        EVP_DecodeBlock(data.data(), ByteView(digits).data(), static_cast<int>(digits.size())) != std::ssize(data)) {
        throw FormatError("The text is not valid Base64");
    }
    data.resize(data.size() - padding);
    return data;
}
