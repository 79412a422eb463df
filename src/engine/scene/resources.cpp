/*
 * Finds packaged files below one folder, and shares the assets made from them. Bytes goes to the
 * disk at each call, while FindAsset keeps what it reads in a cache under type and path, until
 * UnloadUnused drops what only the cache still holds.
 */
#include "engine/scene/resources.h"

#include <map>

#include "base/files.h"
#include "engine/scene/frame.h"
#include "engine/scene/template.h"
#include "engine/storage/paths.h"

namespace {

std::filesystem::path& CurrentFolder() {
    static auto folder = Paths::ProgramFolder().parent_path() / "share/brickmoor";
    return folder;
}

std::map<std::pair<std::type_index, std::string>, Ref<Asset>> cache;

}  // namespace

const std::filesystem::path& Resources::Folder() { return CurrentFolder(); }
void Resources::SetFolder(std::filesystem::path folder) { CurrentFolder() = std::move(folder); }

std::optional<std::string> Resources::Bytes(std::string_view path) {
    if (!std::filesystem::is_regular_file(Folder() / path)) return std::nullopt;
    return TryReadFile(Folder() / path);
}

std::optional<std::string> Resources::Text(std::string_view path) {
    // The exact path is tried first, then the extensions in this order: with both "notes.txt" and
    // "notes.json" packaged, "notes" gives the first.
    for (const char* extension : {"", ".txt", ".json", ".csv"}) {
        if (auto text = Bytes(std::string(path) + extension)) return text;
    }
    return std::nullopt;
}

Loading<Template> Resources::TemplateLater(std::string path) {
    // Nothing is read yet: the closure owns its copy of the path, and Find runs when Result is
    // called.
    return Loading<Template>([path = std::move(path)] { return Template::Find(path); });
}

Loading<std::optional<std::string>> Resources::TextLater(std::string path) {
    return Loading<std::optional<std::string>>([path = std::move(path)] { return Text(path); });
}

void Resources::UnloadUnused() {
    // One count is the asset's own, and one the cache's.
    std::erase_if(cache,
                  [](const auto& entry) { return !entry.second || entry.second->GetLifeline().use_count() <= 2; });
    Frame::GiveBackFreedMemory();
}

Ref<Asset> Resources::FindAsset(std::type_index type, std::string_view path, Reader read) {
    const std::pair key(type, std::string(path));
    if (const auto found = cache.find(key); found != cache.end() && found->second) return found->second;
    const Ref<Asset> asset = read(key.second);
    // A failed read is not cached, so the next request tries again.
    if (!asset) return nullptr;
    // "ui/icons/key" is named "key". Without a slash, rfind gives npos, which plus 1 wraps to 0
    // and keeps the whole path.
    if (asset->name.empty()) asset->name = path.substr(path.rfind('/') + 1);
    return cache[key] = asset;
}

void Resources::ThrowMissing(std::string_view path) {
    throw std::invalid_argument("no resource \"" + std::string(path) + "\"");
}
