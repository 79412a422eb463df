// Runs the system's own programs, to check our formats against another implementation.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/files.h"
#include "base/text.h"

// What the command prints when `input` is both its standard input and the file "in".
inline Bytes Piped(std::string_view command, ByteView input) {
    TemporaryFolder folder;
    ReplaceFileOrThrow(folder / "in", input);
    std::string line = Format("cd '{0}' && ({1}) <in >out", folder.Path().string(), command);
    EXPECT_EQ(std::system(line.c_str()), 0) << command;
    return ReadFileBytes(folder / "out");
}
