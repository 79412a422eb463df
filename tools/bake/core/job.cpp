/*
 * Reads, lists and writes files for a recipe and notes the results in one record: a hash for an
 * input, the path for an output. The input keys are strings that HashOfInput understands, a folder
 * marked by its trailing slash, so they can be hashed again later and compared with the record.
 * ReadLines goes through Read, so a parsed source is recorded as well.
 */
#include "bake/core/job.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "base/files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

uint64_t HashOfListing(const std::vector<std::string>& files) { return Hash(fmt::to_string(fmt::join(files, "\n"))); }

}  // namespace

Job::Job(fs::path assets, fs::path resources, std::vector<std::string> sources)
    : assets_(std::move(assets)), resources_(std::move(resources)), sources_(std::move(sources)) {}

std::string Job::Read(const std::string& path) {
    std::optional<std::string> bytes = TryReadFile(assets_ / path);
    if (!bytes) throw std::runtime_error("cannot read " + path);
    record_.inputs[path] = Hash(*bytes);
    return *std::move(bytes);
}

std::vector<Line> Job::ReadLines(const std::string& path) { return ParseLines(Read(path), assets_ / path); }

// A missing file is recorded too, with 0, so its later appearance changes the hash.
bool Job::Exists(const std::string& path) { return (record_.inputs[path] = HashOfInput(assets_, path)) != 0; }

std::vector<std::string> Job::List(const std::string& folder, std::string_view extension) {
    std::vector<std::string> files = SourcesIn(assets_, folder);
    // Hashed before the filter, so a new file with another ending changes this hash too.
    record_.inputs[folder + '/'] = HashOfListing(files);
    std::erase_if(files, [&](const std::string& file) { return !file.ends_with(extension); });
    return files;
}

void Job::Write(const std::string& path, std::string_view bytes) {
    record_.outputs.push_back(path);
    fs::path target = resources_ / path;
    // An unchanged file is left alone and keeps its time stamp. A missing one never equals the
    // bytes, so even an empty output is created.
    if (TryReadFile(target) == bytes) return;
    fs::create_directories(target.parent_path());
    std::ofstream file(target, std::ios::binary);
    if (!file.write(bytes.data(), std::ssize(bytes)).flush()) throw std::runtime_error("cannot write " + path);
}

std::string WithExtension(const std::string& path, std::string_view extension) {
    return fs::path(path).replace_extension().string() + std::string(extension);
}

std::string Beside(const std::string& path, const std::string& name) {
    return (fs::path(path).parent_path() / name).lexically_normal();
}

std::vector<std::string> SourcesIn(const fs::path& root, const std::string& folder) {
    std::vector<std::string> files;
    if (!fs::is_directory(root / folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
        std::string name = entry.path().filename();
        if (!entry.is_regular_file() || name.starts_with('.') || name.ends_with('~')) continue;
        files.push_back(entry.path().lexically_relative(root));
    }
    std::ranges::sort(files);
    return files;
}

// The lowest bit is set so that no content hashes to 0, which stands for a missing file.
uint64_t Hash(std::string_view bytes) { return std::hash<std::string_view>()(bytes) | 1; }

uint64_t HashOfInput(const fs::path& root, const std::string& input) {
    if (input.ends_with('/')) return HashOfListing(SourcesIn(root, input.substr(0, input.size() - 1)));
    std::optional<std::string> bytes = TryReadFile(root / input);
    return bytes ? Hash(*bytes) : 0;
}

}  // namespace bake
