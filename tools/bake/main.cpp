// brickmoor-bake: turns the sources under assets/ into the packaged resources, and draws contact sheets of them.

#include <fmt/format.h>

#include "bake/contact_sheet.h"
#include "bake/core/baker.h"
#include "base/files.h"

namespace {

constexpr const char* kUsage = R"(usage: brickmoor-bake ASSETS RESOURCES LEDGER
       brickmoor-bake sheet tiles|models|sprites PICTURE.png [FILTER...]     (in the folder that holds assets/)
)";

// Relies on main for at least three words; with exactly three the filter list is empty.
int WriteSheet(const std::vector<std::string>& words) {
    try {
        Bitmap sheet = bake::ContactSheet("assets", words[1], {words.begin() + 3, words.end()});
        ReplaceFileOrThrow(std::filesystem::absolute(words[2]), sheet.EncodePng());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The program's name is dropped, so words[0] is the first argument.
    const std::vector<std::string> words(argv + 1, argv + argc);
    // Tested first, since a sheet without filters also has three words and would pass for a bake.
    if (words.size() >= 3 && words[0] == "sheet") return WriteSheet(words);
    if (words.size() == 3) return bake::BakeAndReport({.assets = words[0], .resources = words[1], .ledger = words[2]});
    fmt::print(stderr, kUsage);
    // Sets wrong usage apart from the 1 that WriteSheet returns for a failure.
    return 2;
}
