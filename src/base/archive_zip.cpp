// Zip archives, all in memory.

#include <zip.h>

#include <ctime>
#include <memory>

#include "base/archive.h"
#include "base/files.h"
#include "base/text.h"

namespace {

using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;
using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

Source SourceOf(ByteView data) {
    return {zip_source_buffer_create(data.data(), data.size(), 0, nullptr), zip_source_free};
}

Archive Open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    if (!archive) throw FormatError("The data is not a zip archive");
    zip_source_keep(source.get());  // the archive has taken over one reference
    return archive;
}

[[noreturn]] void ThrowZipError(const char* reason) { throw FormatError(Concat("Zip archive: ", reason)); }

// An archive holds local times, so this reads the same in every zone.
std::time_t FixedEntryTime() {
    std::tm newYear2020{.tm_mday = 1, .tm_year = 2020 - 1900, .tm_isdst = -1};
    return std::mktime(&newYear2020);
}

void AddEntry(zip_t* archive, const ZipEntry& entry) {
    Source content = SourceOf(entry.content);
    zip_int64_t index = zip_file_add(archive, entry.name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) ThrowZipError(zip_strerror(archive));
    content.release();  // now the archive's
    zip_file_set_mtime(archive, index, FixedEntryTime(), 0);
}

// `read` fills a block and returns the count, 0 at the end or -1. Sizes that an archive claims are not trusted.
template <class Read>
Bytes ReadToEnd(size_t mostBytes, Read read) {
    Bytes data;
    uint8_t block[1 << 14];
    while (zip_int64_t count = read(block, sizeof block)) {
        if (count < 0) ThrowZipError("an entry is damaged");
        data.insert(data.end(), block, block + count);
        if (data.size() > mostBytes) ThrowZipError("the content is too large");
    }
    return data;
}

Bytes ReadEntry(zip_t* archive, zip_int64_t index, size_t mostBytes) {
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!file) ThrowZipError(zip_strerror(archive));
    return ReadToEnd(mostBytes, [&](void* block, size_t size) { return zip_fread(file.get(), block, size); });
}

// The library writes nothing at all for no entries; other readers want the end record.
Bytes EmptyArchive() {
    constexpr size_t kEndRecordSize = 22;
    Bytes archive = ToBytes("PK\5\6");
    archive.resize(kEndRecordSize);
    return archive;
}

}  // namespace

Bytes Zip(const std::vector<ZipEntry>& entries) {
    if (entries.empty()) return EmptyArchive();
    Source written = SourceOf({});
    Archive archive = Open(written, ZIP_TRUNCATE);
    for (const ZipEntry& entry : entries) AddEntry(archive.get(), entry);
    if (zip_close(archive.get()) != 0) ThrowZipError(zip_strerror(archive.get()));
    archive.release();  // closing has freed it

    if (zip_source_open(written.get()) != 0) ThrowZipError("it cannot be read back");
    return ReadToEnd(SIZE_MAX, [&](void* block, size_t size) { return zip_source_read(written.get(), block, size); });
}

namespace {

Archive OpenForReading(ByteView data) {
    // The library would take no data for an archive without entries.
    if (data.empty()) throw FormatError("The data is not a zip archive");
    return Open(SourceOf(data), ZIP_RDONLY);
}

std::string_view NameAt(zip_t* archive, zip_int64_t index, zip_flags_t encoding = ZIP_FL_ENC_GUESS) {
    const char* name = zip_get_name(archive, index, encoding);
    if (!name) ThrowZipError(zip_strerror(archive));
    return name;
}

// The library turns a NUL in a name into a blank, and such a name is then nowhere in the archive's own bytes. The list
// of names ends the archive, so one search from the back finds them all.
void CheckNames(zip_t* archive, std::string_view data) {
    size_t searchFrom = data.size();
    for (zip_int64_t index = zip_get_num_entries(archive, 0) - 1; index >= 0; --index) {
        const std::string_view name = NameAt(archive, index);
        if (Contains(name, " ")) searchFrom = data.rfind(NameAt(archive, index, ZIP_FL_ENC_RAW), searchFrom);
        if (searchFrom == data.npos || !IsSafeRelativePath(name)) {
            throw FormatError(Concat("Refusing to unpack \"", name, "\""));
        }
    }
}

void ReadFiles(zip_t* archive, UnzipLimits left, const std::function<void(const ZipEntry&)>& take) {
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        const std::string name(NameAt(archive, index));
        if (name.ends_with('/')) continue;
        const ZipEntry entry{name, ReadEntry(archive, index, std::min(left.mostEntryBytes, left.mostBytes))};
        left.mostBytes -= entry.content.size();
        take(entry);
    }
}

}  // namespace

bool IsZipArchive(ByteView data) {
    if (data.empty()) return false;
    try {
        Open(SourceOf(data), ZIP_RDONLY | ZIP_CHECKCONS);
        return true;
    } catch (const FormatError&) {
        return false;
    }
}

std::vector<ZipEntry> Unzip(ByteView data, size_t mostBytes) {
    std::vector<ZipEntry> entries;
    ReadFiles(OpenForReading(data).get(), {.mostEntryBytes = mostBytes, .mostBytes = mostBytes},
              [&](const ZipEntry& entry) { entries.push_back(entry); });
    return entries;
}

void UnzipSafely(ByteView data, const UnzipLimits& limits, const std::function<void(const ZipEntry&)>& take) {
    const Archive archive = OpenForReading(data);
    if (std::cmp_greater(zip_get_num_entries(archive.get(), 0), limits.mostEntries)) {
        throw FormatError("The archive has too many entries");
    }
    CheckNames(archive.get(), data.Chars());
    ReadFiles(archive.get(), limits, take);
}

Bytes ZipFolder(const std::filesystem::path& folder) {
    if (!FolderExists(folder)) throw FileError("There is no folder " + folder.string());
    std::vector<ZipEntry> entries;
    for (const auto& file : ListFiles(folder)) entries.push_back({file.filename(), ReadFileBytes(file)});
    return Zip(entries);
}
