// brickmoor-drive: the real game with a script in place of a player. See docs/driving.md.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>

#include "base/files.h"
#include "drive/director.h"
#include "drive/failure.h"
#include "drive/script.h"

namespace drive {
namespace {

constexpr std::string_view kUsage =
    "usage: brickmoor-drive [--data DIR] [--size WxH] [--seed N] [--real-time] [--log] [--picture FILE] SCRIPT\n"
    "A SCRIPT of - reads standard input and answers each line; try `help` there.\n";
// main returns this when a SyntaxError reaches it, so that a caller can tell it from a script that
// failed.
constexpr int kUsageStatus = 2;

struct Arguments {
    Options options;
    std::filesystem::path script;
    std::filesystem::path failurePicture;
};

Int2 ReadSize(const std::string& text) {
    Int2 size;
    char rest = 0;
    // The %c matches only if something follows the height, so a count of 2 means nothing is left
    // over: 1280x720 gives 2, 1280x720p gives 3. %4d reads at most four characters, so 12800x720
    // stops before its x with a count of 1.
    if (std::sscanf(text.c_str(), "%4dx%4d%c", &size.x, &size.y, &rest) != 2 || size.x < 1 || size.y < 1) {
        throw SyntaxError("--size takes a width and a height, such as 1280x720");
    }
    return size;
}

Arguments ReadArguments(std::span<char*> words) {
    Arguments arguments;
    for (size_t i = 0; i < words.size(); ++i) {
        std::string word = words[i];
        // Holds i by reference and moves it on, so the loop's own ++i then passes over the value.
        // An option that is the last word throws here.
        auto value = [&]() -> std::string {
            if (++i == words.size()) throw SyntaxError(word + " needs a value");
            return words[i];
        };
        if (word == "--data") {
            arguments.options.dataFolder = std::filesystem::absolute(value());
        } else if (word == "--size") {
            arguments.options.windowSize = ReadSize(value());
        } else if (word == "--seed") {
            arguments.options.seed = Words(value()).Integer();
        } else if (word == "--real-time") {
            arguments.options.realTime = true;
        } else if (word == "--log") {
            arguments.options.printLog = true;
        } else if (word == "--picture") {
            arguments.failurePicture = value();
        } else if (word.starts_with("--") || !arguments.script.empty()) {
            // Also refuses a second script name. A lone - does not start with --, so it goes on to
            // become the script.
            throw SyntaxError(word + " is not understood");
        } else {
            arguments.script = word;
        }
    }
    if (arguments.script.empty()) throw SyntaxError("no script is named");
    return arguments;
}

void Print(std::FILE* stream, std::string_view text) {
    fmt::print(stream, "{}\n", text);
    // A stdout that leads to a pipe is buffered in blocks, so without the flush a caller waiting
    // for its answer could wait forever.
    std::fflush(stream);
}

bool PlayFile(Script script, Director& director) {
    try {
        while (std::optional<std::string> line = script.NextLine()) director.Run(*line);
        return true;
    } catch (const Failure& failure) {
        Print(stderr, fmt::format("{}\nfailed: {}", script.Whereabouts(), failure.what()));
        return false;
    }
}

// Goes on after a failure: whoever explores by hand will want to try something else.
bool PlayByHand(Director& director) {
    Script script = Script::FromStandardInput();
    bool succeeded = true;
    while (true) {
        try {
            // Inside the try, so that a Failure from fetching a line is answered like one from
            // playing it.
            std::optional<std::string> line = script.NextLine();
            if (!line) return succeeded;
            director.Run(*line);
            Print(stdout, script.IsInsideInclude() ? "ok: " + *line : "ok");
        } catch (const Failure& failure) {
            Print(stdout, fmt::format("{}\nfailed: {}", script.Whereabouts(), failure.what()));
            script.LeaveIncludes();
            succeeded = false;
        }
    }
}

bool Play(Arguments arguments) {
    bool byHand = arguments.script == "-";
    std::optional<TemporaryFolder> temporary;
    // Made only if no folder was given. It is declared before the director and so destroyed after
    // it, which keeps the folder there for as long as the director lives.
    if (arguments.options.dataFolder.empty()) arguments.options.dataFolder = temporary.emplace().Path();
    if (arguments.failurePicture.empty()) {
        arguments.failurePicture = FailurePicture(byHand ? "input" : arguments.script.stem().string());
    }

    Director director(arguments.options, arguments.failurePicture);
    if (byHand ? !PlayByHand(director) : !PlayFile(Script::FromFile(arguments.script), director)) return false;
    // By hand, one failed line is enough to miss this, even if all later ones succeed.
    director.Finish();
    return true;
}

}  // namespace
}  // namespace drive

int main(int argc, char** argv) {
    try {
        return drive::Play(drive::ReadArguments({argv + 1, argv + argc})) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const drive::SyntaxError& error) {
        // Handlers are tried in order, so this one must stay above the one for std::exception, or
        // the usage might not be shown.
        fmt::print(stderr, "{}\n{}", error.what(), drive::kUsage);
        return drive::kUsageStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "failed: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
