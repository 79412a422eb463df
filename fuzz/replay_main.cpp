// Replays the inputs of the given folders and files, and fails like the fuzzer did if one still finds a fault.

#include <fmt/format.h>

#include <filesystem>

#include "base/files.h"
#include "base/log.h"
#include "fuzz/fuzz_target.h"

int main(int argc, char** argv) {
    Log::SetLowestPrintedLevel(Log::Level::Exception);
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path given = argv[i];
        const std::vector<std::filesystem::path> files =
            std::filesystem::is_directory(given) ? ListFiles(given) : std::vector{given};
        for (const std::filesystem::path& file : files) {
            ReadInput(ReadFile(file));
            ++count;
        }
    }
    fmt::print("{} inputs read without a fault\n", count);
    return 0;
}
