// Reads and writes the runner's files with the openssl program, by the commands of docs/runner-saves.md.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/files.h"
#include "base/text.h"
#include "game/runner_platform/utils/data_utils.h"

// The pass phrase is the build's unless one is given.
inline void RunOpenSsl(std::string_view direction, const std::filesystem::path& in, const std::filesystem::path& out,
                       std::string phrase = runner::ZentavoUtils::SecretEncryptionKey()) {
    // The script reads the phrase as a quoted variable, so spaces in it need no escaping. The last
    // argument replaces the value of an earlier call.
    setenv("P", phrase.c_str(), 1);
    const TemporaryFolder work;
    // The 48 derived bytes come as 96 hex digits: the first 64 are the 32-byte key and the other
    // 32 the 16-byte starting vector. Padding is off in openssl because MarkedAndPadded adds it
    // and ReadWithOpenSsl checks it.
    ReplaceFile(work / "run", Concat(R"(
        K=$(openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt "pass:$P" -kdfopt "salt:$P" -kdfopt iter:1000 PBKDF2 | tr -d ':\n')
        openssl enc )",
                                     direction, R"( -aes-256-cbc -nopad -K "${K:0:64}" -iv "${K:64}" -in )",
                                     in.string(), " -out ", out.string()));
    // A failure here leaves just this function, so the callers carry on.
    ASSERT_EQ(std::system(("bash " + (work / "run").string()).c_str()), 0);
}

// The padding is zeros closed by a byte holding its length: 20 bytes of text get 11 zeros and a
// 12. A text that already fills its blocks gets a whole block of 16, so the last byte can be
// trusted to be a count.
inline std::string MarkedAndPadded(std::string_view json) {
    const std::string text = Concat(kByteOrderMark, json);
    const size_t count = 16 - text.size() % 16;
    return text + std::string(count - 1, '\0') + static_cast<char>(count);
}

// The JSON in the file, after checking its mark and padding.
inline std::string ReadWithOpenSsl(const std::filesystem::path& file,
                                   std::string phrase = runner::ZentavoUtils::SecretEncryptionKey()) {
    const TemporaryFolder work;
    RunOpenSsl("-d", file, work / "plain", std::move(phrase));
    const std::string plain = ReadFile(work / "plain");
    const std::string json = plain.substr(kByteOrderMark.size(), plain.size() - kByteOrderMark.size() - plain.back());
    EXPECT_EQ(plain, MarkedAndPadded(json));
    return json;
}

inline void WriteWithOpenSsl(const std::filesystem::path& file, std::string_view json) {
    const TemporaryFolder work;
    ReplaceFile(work / "plain", MarkedAndPadded(json));
    RunOpenSsl("-e", work / "plain", file);
}
