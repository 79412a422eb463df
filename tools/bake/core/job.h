// One piece of baking. A recipe reads and writes only through its job, which is how the baker learns what each output
// depends on. Jobs run side by side, so a recipe keeps no state between them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/core/source.h"

namespace bake {

// What a job read and wrote. Paths are relative to the folders of sources and of resources.
struct JobRecord {
    uint64_t identity = 0;                   // of the program and the list of sources
    std::map<std::string, uint64_t> inputs;  // a path that ends in a slash stands for a folder's listing
    std::vector<std::string> outputs;
};

class Job {
public:
    Job(std::filesystem::path assets, std::filesystem::path resources, std::vector<std::string> sources = {});

    // The files that the recipe claimed for this job, sorted.
    const std::vector<std::string>& Sources() const { return sources_; }
    const std::string& Source() const { return sources_.front(); }

    // Paths are relative to the folder of sources; an absolute one, such as a font's, works too.
    std::string Read(const std::string& path);
    std::vector<Line> ReadLines(const std::string& path);
    bool Exists(const std::string& path);
    // The files in and below a folder that end with `extension`, sorted.
    std::vector<std::string> List(const std::string& folder, std::string_view extension);

    // The path is relative to the folder of resources.
    void Write(const std::string& path, std::string_view bytes);

    const JobRecord& Record() const { return record_; }

private:
    std::filesystem::path assets_;
    std::filesystem::path resources_;
    std::vector<std::string> sources_;
    JobRecord record_;
};

// "a/b.tiles" and ".png" give "a/b.png".
std::string WithExtension(const std::string& path, std::string_view extension);
// A path named inside the file `path`, relative to that file's folder.
std::string Beside(const std::string& path, const std::string& name);

// The files in and below a folder, relative to `root` and sorted, without hidden files and editors' backups.
std::vector<std::string> SourcesIn(const std::filesystem::path& root, const std::string& folder);
uint64_t Hash(std::string_view bytes);
// Of an entry of JobRecord::inputs as it is now; 0 for a missing file.
uint64_t HashOfInput(const std::filesystem::path& root, const std::string& input);

}  // namespace bake
