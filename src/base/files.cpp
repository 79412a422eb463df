#include "base/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include "base/log.h"
#include "base/text.h"

namespace {

namespace fs = std::filesystem;

// Files that are being written begin with this, and a crash may leave one behind.
constexpr std::string_view kUnfinishedPrefix = ".unfinished-";
constexpr int kNanosecondsPerTick = 100;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::string Describe(std::string_view action, const fs::path& path, std::error_code error) {
    return fmt::format("Cannot {} {}: {}", action, path.string(), error.message());
}

bool Succeeded(std::string_view action, const fs::path& path, std::error_code error) {
    if (error) Log::Error(Describe(action, path, error));
    return !error;
}

template <class Content>
Content ReadWhole(const fs::path& file) {
    std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "rbe"), std::fclose);
    if (!stream) throw FileError(Describe("read", file, LastError()));
    Content content;
    char block[1 << 14];
    while (size_t count = std::fread(block, 1, sizeof block, stream.get())) {
        content.insert(content.end(), block, block + count);
    }
    if (std::ferror(stream.get())) throw FileError(Describe("read", file, LastError()));
    return content;
}

std::error_code WriteWhole(const fs::path& file, ByteView content, FileAccess access) {
    // The mode is given at creation, so that a secret is never readable by others, not even for a moment.
    const mode_t mode = access == FileAccess::OwnerOnly ? S_IRUSR | S_IWUSR : 0666;
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (descriptor < 0) return LastError();
    // A file left by a crash keeps the mode that it was made with.
    const bool hasItsMode = access == FileAccess::Shared || fchmod(descriptor, mode) == 0;
    FILE* stream = hasItsMode ? fdopen(descriptor, "wb") : nullptr;
    if (!stream) {
        const std::error_code error = LastError();
        close(descriptor);
        return error;
    }
    std::error_code error;
    if (!content.empty() && std::fwrite(content.data(), content.size(), 1, stream) != 1) error = LastError();
    if (std::fclose(stream) != 0 && !error) error = LastError();
    return error;
}

std::vector<fs::path> List(const fs::path& folder, bool (*wanted)(const fs::path&)) {
    std::vector<fs::path> paths;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const fs::path& path = entry->path();
        if (wanted(path) && !path.filename().string().starts_with(kUnfinishedPrefix)) paths.push_back(path);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace

bool FileExists(const fs::path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

bool FolderExists(const fs::path& folder) {
    std::error_code ignored;
    return fs::is_directory(folder, ignored);
}

std::string ReadFile(const fs::path& file) { return ReadWhole<std::string>(file); }
Bytes ReadFileBytes(const fs::path& file) { return ReadWhole<Bytes>(file); }

std::optional<std::string> TryReadFile(const fs::path& file) {
    try {
        return ReadFile(file);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

// There is no fsync: worlds are saved after each edit, in the middle of a frame. The usual file systems write a file's
// data before a rename that replaces another file.
void ReplaceFileOrThrow(const fs::path& file, ByteView content, FileAccess access) {
    std::error_code error, ignored;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    fs::path unfinished = file.parent_path() / Concat(kUnfinishedPrefix, gettid());
    if (!error) error = WriteWhole(unfinished, content, access);
    if (!error) fs::rename(unfinished, file, error);
    if (!error) return;
    fs::remove(unfinished, ignored);
    throw FileError(Describe("write", file, error));
}

bool ReplaceFile(const fs::path& file, ByteView content, FileAccess access) {
    try {
        ReplaceFileOrThrow(file, content, access);
        return true;
    } catch (const FileError& error) {
        Log::Error(error.what());
        return false;
    }
}

bool CreateFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return Succeeded("create", folder, error);
}

bool DeleteFile(const fs::path& file) {
    return unlink(file.c_str()) == 0 || errno == ENOENT || Succeeded("delete", file, LastError());
}

bool DeleteFolder(const fs::path& folder) {
    std::error_code error;
    fs::remove_all(folder, error);
    return Succeeded("delete", folder, error);
}

std::optional<fs::path> SetAside(const fs::path& file) {
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number) aside = Concat(file.string(), ".damaged", number);
    fs::rename(file, aside, error);
    if (!Succeeded("set aside", file, error)) return std::nullopt;
    return aside;
}

std::vector<fs::path> ListFiles(const fs::path& folder) { return List(folder, FileExists); }
std::vector<fs::path> ListFolders(const fs::path& folder) { return List(folder, FolderExists); }

DateTime LastWriteTime(const fs::path& path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0) return {};
    TimeSpan fraction{status.st_mtim.tv_nsec / kNanosecondsPerTick};
    return (DateTime::FromUnixSeconds(status.st_mtim.tv_sec) + fraction).ToLocal();
}

bool SetLastWriteTime(const fs::path& path, DateTime time) {
    TimeSpan fraction{time.Ticks() % TimeSpan::kTicksPerSecond};
    const timespec accessAndWrite[] = {{0, UTIME_OMIT},
                                       {(time.ToUtc() - fraction).UnixSeconds(), fraction.ticks * kNanosecondsPerTick}};
    return utimensat(AT_FDCWD, path.c_str(), accessAndWrite, 0) == 0 || Succeeded("date", path, LastError());
}

bool IsSafeRelativePath(std::string_view path) {
    if (path.starts_with('/') || path.find_first_of(std::string_view("\\\0", 2)) != path.npos) return false;
    auto steps = SplitNonEmpty(path, '/');
    std::erase(steps, ".");
    return !steps.empty() && std::find(steps.begin(), steps.end(), "..") == steps.end();
}

namespace {

// The temporary folders that an ending signal deletes. A signal handler may not allocate, so their paths wait in fixed
// slots, each marked with the process that made it: a child made by fork sees its parent's slots and leaves them be.
struct EndingFolder {
    std::atomic<pid_t> owner{0};
    char path[PATH_MAX];
};
constexpr pid_t kFree = 0, kFilling = -1;
EndingFolder endingFolders[64];

struct WritingChild {
    std::atomic<pid_t> owner{0};
    std::atomic<pid_t> child{0};
};
WritingChild writingChildren[16];

// Deletes a file, or a folder and all in it, with calls that a signal handler may make. Entries that go while the
// folder is being read can hide others from that reading, so it is read again until nothing more goes.
bool DeleteTreeAt(int parent, const char* name, int depth) {
    if (unlinkat(parent, name, 0) == 0) return true;
    if (errno != EISDIR || depth > 32) return false;
    const int folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return false;
    for (bool deleted = true; deleted;) {
        deleted = false;
        lseek(folder, 0, SEEK_SET);
        alignas(dirent64) char entries[4096];
        for (ssize_t got; (got = getdents64(folder, entries, sizeof entries)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
                at += entry->d_reclen;
                if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
                deleted |= DeleteTreeAt(folder, entry->d_name, depth + 1);
            }
        }
    }
    close(folder);
    return unlinkat(parent, name, AT_REMOVEDIR) == 0;
}

void DeleteFoldersAndEnd(int signal) {
    const int savedError = errno;
    const pid_t self = getpid();
    for (WritingChild& writer : writingChildren) {
        if (writer.owner.load() != self) continue;
        const pid_t child = writer.child.load();
        kill(child, SIGKILL);
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
    }
    for (EndingFolder& folder : endingFolders) {
        if (folder.owner.load() == self) DeleteTreeAt(AT_FDCWD, folder.path, 0);
    }
    errno = savedError;
    // The handler was reset as it began, so the signal raised again ends the process as it would have.
    raise(signal);
}

void DeleteFoldersOnEndingSignals() {
    [[maybe_unused]] static const bool installed = [] {
        for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
            struct sigaction current {};
            sigaction(signal, nullptr, &current);
            // An ignored signal, or one that the program answers, does not end it.
            if ((current.sa_flags & SA_SIGINFO) || current.sa_handler != SIG_DFL) continue;
            struct sigaction ending {};
            ending.sa_handler = DeleteFoldersAndEnd;
            sigemptyset(&ending.sa_mask);
            ending.sa_flags = SA_RESETHAND;
            sigaction(signal, &ending, nullptr);
        }
        return true;
    }();
}

// The slot that now holds the path, or -1 when the path is too long or every slot is taken.
int RememberUntilTheEnd(const std::string& path) {
    if (path.size() >= PATH_MAX) return -1;
    DeleteFoldersOnEndingSignals();
    for (int slot = 0; slot < int(std::size(endingFolders)); ++slot) {
        EndingFolder& folder = endingFolders[slot];
        pid_t free = kFree;
        if (!folder.owner.compare_exchange_strong(free, kFilling)) continue;
        std::memcpy(folder.path, path.c_str(), path.size() + 1);
        folder.owner.store(getpid());
        return slot;
    }
    return -1;
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "brickmoor-XXXXXX";
    if (!mkdtemp(pattern.data())) throw FileError(Describe("create", pattern, LastError()));
    path_ = pattern;
    slot_ = RememberUntilTheEnd(pattern);
}

TemporaryFolder::~TemporaryFolder() {
    DeleteFolder(path_);
    if (slot_ >= 0) endingFolders[slot_].owner.store(kFree);
}

void WritesIntoTemporaryFolders(int child) {
    for (WritingChild& writer : writingChildren) {
        pid_t free = kFree;
        if (!writer.owner.compare_exchange_strong(free, kFilling)) continue;
        writer.child.store(child);
        writer.owner.store(getpid());
        return;
    }
}

void StoppedWritingIntoTemporaryFolders(int child) {
    const pid_t self = getpid();
    for (WritingChild& writer : writingChildren) {
        if (writer.owner.load() == self && writer.child.load() == child) writer.owner.store(kFree);
    }
}
