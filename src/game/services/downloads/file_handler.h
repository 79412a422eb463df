// Plain operations on whole files, with a line in the log for each read and write.
#pragma once

#include <string>

#include "base/files.h"
#include "base/log.h"

struct FileHandler {
    // These two throw FileError.
    static void writeBytes(const std::string& path, ByteView data) {
        Log::Info("diror: writeBytes path=" + path);
        ReplaceFileOrThrow(path, data);
    }
    static Bytes readBytes(const std::string& path) {
        Log::Info("diror: readBytes path=" + path);
        return ReadFileBytes(path);
    }

    static bool isExist(const std::string& path) { return FileExists(path); }
    static void Delete(const std::string& path) { DeleteFile(path); }
};
