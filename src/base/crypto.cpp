/*
 * Wraps OpenSSL's digests, random source, PBKDF2 and AES so that a refusal by the library becomes
 * an exception. An AesCipher checks its key and IV once, on construction, and keeps its own
 * copies. Encrypt pads and then calls Run, while Decrypt calls Run and then checks and strips the
 * padding. Run sets up a fresh context for each call, so every message starts from the same IV and
 * no call affects the next.
 */
#include "base/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "base/text.h"

namespace {

constexpr size_t kBlockSize = 16;
constexpr size_t kDerivedKeySize = 32;

// The OpenSSL calls passed here report success as 1, so zero and negative results both throw.
void Check(int result) {
    if (result != 1) throw std::runtime_error("The cryptographic library failed");
}

Bytes Digest(ByteView data, const EVP_MD* algorithm) {
    Bytes digest(EVP_MD_get_size(algorithm));
    Check(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, algorithm, nullptr));
    return digest;
}

// Null marks a length that AES does not have, which the AesCipher constructor turns into an
// exception.
const EVP_CIPHER* CipherForKey(ByteView key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

}  // namespace

Bytes Md5(ByteView data) { return Digest(data, EVP_md5()); }
Bytes Sha1(ByteView data) { return Digest(data, EVP_sha1()); }
Bytes Sha256(ByteView data) { return Digest(data, EVP_sha256()); }

Bytes RandomBytes(size_t count) {
    Bytes bytes(count);
    Check(RAND_bytes(bytes.data(), static_cast<int>(count)));
    return bytes;
}

Bytes Pbkdf2(ByteView password, ByteView salt, int iterations, size_t length) {
    Bytes derived(length);
    Check(PKCS5_PBKDF2_HMAC_SHA1(password.Chars().data(), static_cast<int>(password.size()), salt.data(),
                                 static_cast<int>(salt.size()), iterations, static_cast<int>(length), derived.data()));
    return derived;
}

AesCipher::AesCipher(ByteView key, ByteView iv, Padding padding)
    : key_(ToBytes(key)), iv_(ToBytes(iv)), padding_(padding) {
    if (!CipherForKey(key) || iv.size() != kBlockSize) throw std::invalid_argument("Wrong size of AES key or IV");
}

AesCipher AesCipher::FromPassword(ByteView password, ByteView salt, int iterations, Padding padding) {
    Bytes derived = Pbkdf2(password, salt, iterations, kDerivedKeySize + kBlockSize);
    return {ByteView(derived).first(kDerivedKeySize), ByteView(derived).last(kBlockSize), padding};
}

Bytes AesCipher::Encrypt(ByteView plain) const {
    ByteWriter blocks;
    blocks.Append(plain);
    // At least one byte is added, because Decrypt takes the last byte for a count: 20 bytes get 12
    // more, and 16 get a whole block of 16.
    blocks.Append(PaddingOf(kBlockSize - plain.size() % kBlockSize));
    return Run(blocks.Written(), Direction::Encrypt);
}

Bytes AesCipher::Decrypt(ByteView encrypted) const {
    if (encrypted.empty() || encrypted.size() % kBlockSize != 0) {
        throw FormatError("The encrypted data is not a whole number of blocks");
    }
    Bytes plain = Run(encrypted, Direction::Decrypt);
    size_t count = plain.back();
    // The range is tested first, since last(count) needs that many bytes. A count of 3 must close
    // with 3, 3, 3 in Pkcs7 and with 0, 0, 3 in AnsiX923.
    if (count == 0 || count > kBlockSize || !std::ranges::equal(ByteView(plain).last(count), PaddingOf(count))) {
        throw FormatError("The encrypted data has bad padding");
    }
    plain.resize(plain.size() - count);
    return plain;
}

Bytes AesCipher::PaddingOf(size_t count) const {
    Bytes padding(count, padding_ == Padding::Pkcs7 ? count : 0);
    // Needs a count of at least 1, which both callers ensure.
    padding.back() = count;
    return padding;
}

Bytes AesCipher::Run(ByteView blocks, Direction direction) const {
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Check(EVP_CipherInit(context.get(), CipherForKey(key_), key_.data(), iv_.data(), direction == Direction::Encrypt));
    Check(EVP_CIPHER_CTX_set_padding(context.get(), 0));  // the library knows only one of our paddings
    // With the library's padding off and whole blocks given, the output is as long as the input
    // and no final call is needed.
    Bytes result(blocks.size());
    int written = 0;
    Check(EVP_CipherUpdate(context.get(), result.data(), &written, blocks.data(), static_cast<int>(blocks.size())));
    return result;
}
