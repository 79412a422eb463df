/*
 * Answers where the game's folders are, from the environment unless SetData or SetConfig has
 * chosen them. Data keeps its first answer, whereas Config works out its default anew at each
 * call.
 */
#include "engine/storage/paths.h"

#include <cstdlib>
#include <mutex>

#include "base/files.h"

namespace {

namespace fs = std::filesystem;

struct Folders {
    std::mutex mutex;
    fs::path data;
    fs::path config;
};

Folders& Chosen() {
    static Folders folders;
    return folders;
}

fs::path FromEnvironment(const char* variable) {
    // getenv gives null for an unset variable, from which no path may be built.
    const char* value = std::getenv(variable);
    return value ? value : "";
}

// A relative path in an XDG variable counts as unset.
fs::path GameFolder(const char* variable, const char* underHome) {
    // An empty path is not absolute, so an unset variable falls back to HOME as well.
    fs::path base = FromEnvironment(variable);
    return (base.is_absolute() ? base : FromEnvironment("HOME") / underHome) / "brickmoor";
}

}  // namespace

fs::path Paths::Data() {
    std::scoped_lock lock(Chosen().mutex);
    fs::path& data = Chosen().data;
    if (data.empty()) CreateFolder(data = GameFolder("XDG_DATA_HOME", ".local/share"));
    return data;
}

fs::path Paths::Config() {
    std::scoped_lock lock(Chosen().mutex);
    return Chosen().config.empty() ? GameFolder("XDG_CONFIG_HOME", ".config") : Chosen().config;
}

fs::path Paths::ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

void Paths::SetData(fs::path folder) {
    CreateFolder(folder);
    std::scoped_lock lock(Chosen().mutex);
    // Made absolute so that a later change of working directory does not move the folder.
    Chosen().data = fs::absolute(folder);
}

void Paths::SetConfig(fs::path folder) {
    std::scoped_lock lock(Chosen().mutex);
    Chosen().config = fs::absolute(folder);
}
