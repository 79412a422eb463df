// Whole files and the folders that hold them. Reading throws FileError; changes log a failure and return false.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/date_time.h"

class FileError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

bool FileExists(const std::filesystem::path& file);
bool FolderExists(const std::filesystem::path& folder);

// The content, byte for byte. DecodeText deals with a byte-order mark.
std::string ReadFile(const std::filesystem::path& file);
Bytes ReadFileBytes(const std::filesystem::path& file);
// None when the file is missing or cannot be read.
std::optional<std::string> TryReadFile(const std::filesystem::path& file);

// Who may read a file that is written: whoever the umask lets, or its owner alone, as a file that holds a secret needs.
enum class FileAccess { Shared, OwnerOnly };

// Writes a temporary file and renames it, so a failure or a crash leaves the old file whole. Creates missing folders.
bool ReplaceFile(const std::filesystem::path& file, ByteView content, FileAccess access = FileAccess::Shared);
// For callers that pass the failure on: throws FileError and logs nothing.
void ReplaceFileOrThrow(const std::filesystem::path& file, ByteView content, FileAccess access = FileAccess::Shared);

// With its missing parents.
bool CreateFolder(const std::filesystem::path& folder);
// Deleting what does not exist succeeds.
bool DeleteFile(const std::filesystem::path& file);
bool DeleteFolder(const std::filesystem::path& folder);
// Renames a damaged file to its name plus ".damaged" (numbered if taken), so that starting afresh destroys nothing.
// Returns the new path, or none.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

// What lies directly in a folder, sorted by name; nothing for a missing folder.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);
std::vector<std::filesystem::path> ListFolders(const std::filesystem::path& folder);

// In local time; the earliest date for what does not exist.
DateTime LastWriteTime(const std::filesystem::path& path);
bool SetLastWriteTime(const std::filesystem::path& path, DateTime time);

// Whether a name from outside the program stays inside the folder that it is joined to.
bool IsSafeRelativePath(std::string_view path);

// A fresh folder that is deleted with everything in it at the end of the scope. A SIGINT, SIGTERM or SIGHUP that ends
// the process deletes it too, unless the program handles that signal itself.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
    int slot_;
};

// A child process that writes into this process's temporary folders: a signal that deletes them ends it first, so that
// it writes nothing more into them. Forgotten once it has been waited for.
void WritesIntoTemporaryFolders(int child);
void StoppedWritingIntoTemporaryFolders(int child);
