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

std::vector<ZipEntry> Unzip(ByteView data, size_t mostBytes) {
    // The library would take no data for an archive without entries.
    if (data.empty()) throw FormatError("The data is not a zip archive");
    Archive archive = Open(SourceOf(data), ZIP_RDONLY);
    std::vector<ZipEntry> entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* name = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
        if (!name) ThrowZipError(zip_strerror(archive.get()));
        if (std::string_view(name).ends_with('/')) continue;
        entries.push_back({name, ReadEntry(archive.get(), index, mostBytes)});
        mostBytes -= entries.back().content.size();
    }
    return entries;
}

Bytes ZipFolder(const std::filesystem::path& folder) {
    if (!FolderExists(folder)) throw FileError("There is no folder " + folder.string());
    std::vector<ZipEntry> entries;
    for (const auto& file : ListFiles(folder)) entries.push_back({file.filename(), ReadFileBytes(file)});
    return Zip(entries);
}

void UnzipToFolder(ByteView archive, const std::filesystem::path& folder) {
    std::vector<ZipEntry> entries = Unzip(archive);
    for (const ZipEntry& entry : entries) {
        if (!IsSafeRelativePath(entry.name)) throw FormatError(Concat("Refusing to unpack \"", entry.name, "\""));
    }
    CreateFolder(folder);
    for (const ZipEntry& entry : entries) ReplaceFileOrThrow(folder / entry.name, entry.content);
}
