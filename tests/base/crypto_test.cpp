/*
 * Compares hashes, key derivation and AES with published vectors and with the openssl program. The
 * cipher helper and the command line must name the same password, salt and number of rounds, or
 * the comparisons fail. The last test covers what decryption refuses.
 */
#include "base/crypto.h"

#include <gtest/gtest.h>

#include "shell.h"

namespace {

TEST(Crypto, MatchesPublishedVectors) {
    EXPECT_EQ(ToHex(Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // RFC 6070
    EXPECT_EQ(ToHex(Pbkdf2("passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25)),
              "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
}

// The program derives key and IV from one stream, as we do.
constexpr const char* kOpenSsl = "openssl enc -aes-256-cbc -pbkdf2 -md sha1 -iter 1000 -k secret -S 73616c7473616c74";

AesCipher Cipher(Padding padding) { return AesCipher::FromPassword("secret", "saltsalt", 1000, padding); }

TEST(Crypto, AgreesWithOpenSslOnBothPaddings) {
    // These lengths cover no data, part of a block, one whole block and one byte short of three.
    for (size_t length : {0, 5, 16, 47}) {
        Bytes plain(length, 'x');
        Bytes theirs = Piped(kOpenSsl, plain);
        EXPECT_EQ(Cipher(Padding::Pkcs7).Encrypt(plain), theirs);
        EXPECT_EQ(Cipher(Padding::Pkcs7).Decrypt(theirs), plain);

        Bytes padded = plain;
        // The program lacks this padding, so it is added by hand: zeros, then their count with
        // itself in the last byte. 5 bytes grow to 16 and end in 11; 16 bytes grow to 32 and end
        // in 16, because a full block still gets padding.
        padded.resize(length / 16 * 16 + 16);
        padded.back() = padded.size() - length;
        theirs = Piped(Concat(kOpenSsl, " -nopad"), padded);
        EXPECT_EQ(Cipher(Padding::AnsiX923).Encrypt(plain), theirs);
        EXPECT_EQ(Cipher(Padding::AnsiX923).Decrypt(theirs), plain);
    }
}

TEST(Crypto, RefusesWrongLengthsAndPadding) {
    AesCipher cipher = Cipher(Padding::AnsiX923);
    auto endingIn = [&cipher](uint8_t last) {
        Bytes block(16);
        block.back() = last;
        // Encrypting a whole block adds a block of padding. Cutting that off leaves a valid first
        // block whose last byte is then read as the padding's length.
        return ToBytes(ByteView(cipher.Encrypt(block)).first(16));
    };
    // A padding length must be 1 to 16, so 0 and 17 fail. The other padding repeats its length
    // where this one needs zeros.
    for (const Bytes& bad : {Bytes(), Bytes(17), endingIn(0), endingIn(17), Cipher(Padding::Pkcs7).Encrypt("text")}) {
        EXPECT_THROW(cipher.Decrypt(bad), FormatError);
    }
}

}  // namespace
