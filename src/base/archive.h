// Compressed streams and zip archives. Unpacking throws FormatError for data that is damaged, cut short or too large.
#pragma once

#include <filesystem>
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
// The files, in the archive's order. Their names are unchecked.
std::vector<ZipEntry> Unzip(ByteView archive, size_t mostBytes = kMostUnpackedBytes);

// The files that lie directly in a folder, under their bare names. Throws FileError when one cannot be read.
Bytes ZipFolder(const std::filesystem::path& folder);
// Replaces files of the same name, and throws FileError when that fails. Nothing is written from an archive that is
// damaged or has a name that leads out of the folder.
void UnzipToFolder(ByteView archive, const std::filesystem::path& folder);
