// The lines of a script, one at a time. It follows `include`, skips blank lines and comments, and knows where it is.
#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace drive {

class Script {
public:
    static Script FromFile(const std::filesystem::path& file);
    static Script FromStandardInput();
    // Included files are looked for in `folder`.
    static Script FromText(std::string text, std::filesystem::path folder);

    // Empty at the end. Throws a Failure for a line that cannot be read or included, and can go on after that.
    std::optional<std::string> NextLine();

    // The latest line as "file:12: tap @Play", and below it the lines that included it.
    std::string Whereabouts() const;
    bool IsInsideInclude() const { return sources_.size() > 1; }
    void LeaveIncludes();

private:
    struct Source {
        std::string name;
        std::filesystem::path folder;
        std::unique_ptr<std::istream> stream;
        int lineNumber = 0;
        std::string line;
    };

    void Open(const std::filesystem::path& file);

    std::vector<Source> sources_;
};

}  // namespace drive
