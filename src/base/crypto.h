// Digests, key derivation, the cipher of stored files and random keys. ToHex writes a digest as text.
#pragma once

#include "base/bytes.h"

Bytes Md5(ByteView data);
Bytes Sha1(ByteView data);
Bytes Sha256(ByteView data);

// From the system's source of randomness, for keys and secrets: unlike `Random`, no seed repeats them.
Bytes RandomBytes(size_t count);

// PBKDF2 with HMAC-SHA1 (RFC 2898).
Bytes Pbkdf2(ByteView password, ByteView salt, int iterations, size_t length);

enum class Padding {
    Pkcs7,     // every added byte holds their count
    AnsiX923,  // zeros, and the count in the last
};

// AES in CBC mode.
class AesCipher {
public:
    // A key of 16, 24 or 32 bytes and an IV of 16; otherwise throws std::invalid_argument.
    AesCipher(ByteView key, ByteView iv, Padding padding);
    // The first 32 bytes that PBKDF2 derives are the key, and the next 16 the IV.
    static AesCipher FromPassword(ByteView password, ByteView salt, int iterations, Padding padding);

    Bytes Encrypt(ByteView plain) const;
    // Throws FormatError for a wrong length or bad padding, which is how a wrong key usually shows.
    Bytes Decrypt(ByteView encrypted) const;

private:
    enum class Direction { Decrypt, Encrypt };

    Bytes Run(ByteView blocks, Direction direction) const;
    Bytes PaddingOf(size_t count) const;

    Bytes key_;
    Bytes iv_;
    Padding padding_;
};
