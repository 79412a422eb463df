#include "desktop/core/desktop_files.h"

#include <fmt/format.h>

#include <optional>

#include "base/files.h"
#include "base/log.h"
#include "engine/scene/resources.h"
#include "engine/storage/paths.h"

namespace desktop {
namespace {

// An empty object for a missing file, and none for a broken one.
std::optional<Json> ReadObject(const std::filesystem::path& file) {
    if (!FileExists(file)) return Json::Object();
    std::optional<Json> content = Json::TryParse(TryReadFile(file).value_or(""));
    if (content && content->IsObject()) return content;
    Log::Error(fmt::format("{} does not hold a JSON object, and is ignored", file.string()));
    return std::nullopt;
}

Json ReadPackaged(std::string_view name) {
    return ReadObject(Resources::Folder() / "desktop" / name).value_or(Json::Object());
}

Json ReadOverrides(std::string_view name) { return ReadObject(Paths::Config() / name).value_or(Json::Object()); }

Json Merged(Json values, const Json& overrides, bool nested) {
    for (const auto& [key, value] : overrides.Members()) {
        // With nesting, x=5 laid over an inner object with x=1 and y=2 gives x=5 and y=2. Without
        // it, the whole inner object is replaced and y is lost.
        const bool descends = nested && value.IsObject() && values[key].IsObject();
        values.Set(key, descends ? Merged(values[key], value, nested) : value);
    }
    return values;
}

}  // namespace

std::filesystem::path KeptFile(std::string_view name) { return Paths::Data() / "desktop" / name; }

Json ReadKeptObject(std::string_view name) {
    if (std::optional<Json> content = ReadObject(KeptFile(name))) return *content;
    // Reached for a broken file only: a missing one has already come back as an empty object.
    SetAside(KeptFile(name));
    return Json::Object();
}

Json ConfigFile::Read() const { return Merged(ReadPackaged(name), ReadOverrides(name), nested); }

void ConfigFile::Override(std::string_view key, Json value) const {
    const std::vector<std::string> path = nested ? Split(key, '.') : std::vector{std::string(key)};
    // Wraps the value from the last step outwards: for the key a.b and the value 5, first b
    // holding 5, then a holding that object.
    for (auto step = path.rbegin(); step != path.rend(); ++step) value = Json::Object{{*step, value}};
    // Merging into the present overrides keeps the other ones, as the file is replaced whole.
    ReplaceFileOrThrow(Paths::Config() / name, Merged(ReadOverrides(name), value, nested).Dump());
}

void ConfigFile::DropAllValues() const {
    const Json packaged = ReadPackaged(name);
    Json nulls = Json::Object();
    // Nulls at the top level are enough: a null is not an object, so Merged lets it replace a
    // packaged object with all its members.
    for (const auto& [key, value] : packaged.Members()) nulls.Set(key, nullptr);
    // Earlier overrides are not merged in, so they go as well.
    ReplaceFileOrThrow(Paths::Config() / name, nulls.Dump());
}

std::string PlainText(const Json& value) {
    // Tested first, since Dump would write null out as a word.
    if (value.IsNull()) return "";
    return value.IsText() ? value.AsText() : value.Dump();
}

}  // namespace desktop
