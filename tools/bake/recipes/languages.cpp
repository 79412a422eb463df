// A language table, with one "key = text" to a line, is packaged as a JSON object.
#include "bake/core/recipe.h"
#include "base/json.h"
#include "base/text.h"

namespace bake {
namespace {

void BakeLanguage(Job& job) {
    Json table = Json::Object{};
    int number = 0;
    for (const std::string& written : SplitLines(job.Read(job.Source()))) {
        ++number;
        const std::string line = Trim(written);
        if (line.empty() || line.starts_with('#')) continue;
        const size_t equals = line.find('=');
        if (equals == line.npos) throw std::runtime_error(Concat(job.Source(), ":", number, ": expected key = text"));
        table.Set(Trim(line.substr(0, equals)), ReplaceAll(Trim(line.substr(equals + 1)), "\\n", "\n"));
    }
    job.Write(WithExtension(job.Source(), ".json"), table.Dump());
}

const RecipeRegistration kLanguages({.extensions = {".lang"}, .bake = BakeLanguage});

}  // namespace
}  // namespace bake
