/*
 * Feeds a script line by line, following `include` into other files. Open sources form a stack
 * whose last entry is being read; NextLine pushes and pops them, and Whereabouts prints them from
 * the innermost outwards. Each way of making a Script pushes one source, which NextLine and
 * LeaveIncludes rely on.
 */
#include "drive/script.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "drive/failure.h"
#include "drive/words.h"

namespace drive {
namespace {

constexpr size_t kDeepestInclude = 16;

}  // namespace

Script Script::FromFile(const std::filesystem::path& file) {
    Script script;
    script.Open(file);
    return script;
}

Script Script::FromStandardInput() {
    Script script;
    script.sources_.push_back({"input", "", std::make_unique<std::istream>(std::cin.rdbuf())});
    return script;
}

Script Script::FromText(std::string text, std::filesystem::path folder) {
    Script script;
    script.sources_.push_back({"script", std::move(folder), std::make_unique<std::istringstream>(std::move(text))});
    return script;
}

void Script::Open(const std::filesystem::path& file) {
    // The first script counts too, so 15 files can be nested below it.
    if (sources_.size() == kDeepestInclude) Fail("{} includes itself", file.string());
    auto stream = std::make_unique<std::ifstream>(file);
    if (!*stream || std::filesystem::is_directory(file)) Fail("cannot read {}", file.string());
    sources_.push_back({file.lexically_normal(), file.parent_path(), std::move(stream)});
}

std::optional<std::string> Script::NextLine() {
    while (true) {
        Source& source = sources_.back();
        if (!std::getline(*source.stream, source.line)) {
            // The outermost source stays on the stack at its end, so Whereabouts still has a place
            // to name.
            if (!IsInsideInclude()) return std::nullopt;
            sources_.pop_back();
            continue;
        }
        ++source.lineNumber;
        source.line.erase(0, source.line.find_first_not_of(" \t"));

        Words words(source.line);
        if (words.AtEnd()) continue;
        if (!words.Accept("include")) return source.line;
        std::filesystem::path file = source.folder / words.Word();
        words.ExpectEnd();
        // Opening may move the sources in memory, so `source` must not be used after this; the
        // loop fetches it anew.
        Open(file);
    }
}

std::string Script::Whereabouts() const {
    std::string text;
    for (auto source = sources_.rbegin(); source != sources_.rend(); ++source) {
        text +=
            fmt::format("{}{}:{}: {}", text.empty() ? "" : "\n  from ", source->name, source->lineNumber, source->line);
    }
    return text;
}

void Script::LeaveIncludes() { sources_.erase(sources_.begin() + 1, sources_.end()); }

}  // namespace drive
