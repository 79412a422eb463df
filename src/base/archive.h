// Compressed streams and zip archives. Unpacking throws FormatError for data that is damaged, cut short or too large.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/bytes.h"

// Archives come from other players, and a small one can unpack to any size.
inline constexpr size_t kMostUnpackedBytes = size_t{256} << 20;

// The level runs from 0 (stored) to 9 (smallest).
Bytes Gzip(ByteView data, int level = 6);
Bytes Gunzip(ByteView packed, size_t mostBytes = kMostUnpackedBytes);

Bytes Bzip2(ByteView data);
Bytes Bunzip2(ByteView packed, size_t mostBytes = kMostUnpackedBytes);

struct ZipEntry {
    std::string name;  // UTF-8, with "/" between folders
    Bytes content;

    bool operator==(const ZipEntry&) const = default;
};

// The same entries always give the same bytes.
Bytes Zip(const std::vector<ZipEntry>& entries);
// Whether the bytes are a zip archive whose directory agrees with its entries. Nothing is unpacked.
bool IsZipArchive(ByteView data);
// The files, in the archive's order. Their names are unchecked.
std::vector<ZipEntry> Unzip(ByteView archive, size_t mostBytes = kMostUnpackedBytes);

// The files that lie directly in a folder, under their bare names. Throws FileError when one cannot be read.
Bytes ZipFolder(const std::filesystem::path& folder);

struct UnzipLimits {
    size_t mostEntries = SIZE_MAX;
    size_t mostEntryBytes = kMostUnpackedBytes;
    size_t mostBytes = kMostUnpackedBytes;
};
// Hands over the files one at a time, counting the bytes that really come out. Nothing is handed over from an archive
// with too many entries, or with a name that is empty or leads out of the folder that it is joined to.
void UnzipSafely(ByteView archive, const UnzipLimits& limits, const std::function<void(const ZipEntry&)>& take);
