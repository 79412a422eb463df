// brickmoor-bench: plays the real game, measures it, and prints the table of what it must reach beside what it did.
// Each measure runs in a process of its own, so that its memory is its own. `--short` plays a few frames of each, as a
// smoke test.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <span>
#include <string>

#include "base/files.h"
#include "base/json.h"
#include "base/text.h"
#include "bench/table/measure.h"
#include "drive/failure.h"
#include "engine/storage/paths.h"

namespace bench {
namespace {

constexpr int kFullFrames = 1200;
// Below the 600 frames from which MeasureFlying flies its full 5 km and MeasureEntries makes 20
// entries instead of 3, so a short run skips both.
constexpr int kShortFrames = 30;

// The names are both the words of the command line and what a child gets after --measure. The map
// sorts them, so the measures run in alphabetical order. Meshing is not among them, as another
// program measures it.
const std::map<std::string_view, Measure> kMeasures = {
    {"village", MeasureVillage}, {"city", MeasureCity},   {"brawler", MeasureBrawler}, {"runner", MeasureRunner},
    {"flying", MeasureFlying},   {"entry", MeasureEntry}, {"splash", MeasureSplash},   {"placing", MeasurePlacing},
    {"entries", MeasureEntries}, {"back", MeasureBack},   {"ways", MeasureWays},
};

using Results = std::map<std::string, double>;

std::string MonotonicNanoseconds() {
    timespec now{};
    // MeasureSplash() subtracts this from its own reading in the child, so both must use this
    // clock, which the processes of a machine share.
    clock_gettime(CLOCK_MONOTONIC, &now);
    return fmt::format("{}", int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec);
}

// Runs a program and gives back what it printed, or nothing when it failed.
std::optional<std::string> Output(const std::vector<std::string>& command) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    // Set before the fork, so that the child inherits it, and right before it, since the child
    // counts its start from here.
    setenv("BRICKMOOR_BENCH_STARTED_NS", MonotonicNanoseconds().c_str(), true);
    const pid_t child = fork();
    if (child == 0) {
        // Standard output goes into the pipe, while standard error stays the parent's, so a
        // child's messages still show.
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> words;
        for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
        words.push_back(nullptr);
        // Searches no PATH, so the first word must be the path of the program itself. It returns
        // only on failure; _exit then leaves without flushing output buffers copied from the
        // parent, and 127 makes the parent give back nothing.
        execv(words[0], words.data());
        _exit(127);
    }
    // While the parent kept its writing end open, the reading below would never come to an end.
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    // Read to the end before waiting: a child that fills the pipe blocks until someone reads, and
    // waiting first would hang both.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, size_t(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal or with a nonzero code gives nothing, even if it has printed some
    // results.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return output;
}

void Measure(std::string_view name, int frames, Results& results) {
    // Progress goes to standard error, so that it stays out of the tables on standard output.
    fmt::print(stderr, "measuring {}\n", name);
    const std::optional<std::string> output =
        Output({(Paths::ProgramFolder() / "brickmoor-bench").string(), "--measure", std::string(name), "--frames",
                fmt::format("{}", frames)});
    if (!output) return fmt::print(stderr, "{} failed\n", name);
    for (const std::string& line : Split(*output, '\n')) {
        const std::vector<std::string> words = Split(line, ' ');
        // Takes lines of exactly two words whose second is a number, such as "splash.seconds
        // 0.42", and passes over whatever else the child prints. A key that comes twice keeps its
        // last value.
        if (words.size() == 2 && TryParseFloat(words[1])) results[words[0]] = *TryParseFloat(words[1]);
    }
}

// From the benchmark that meshes the ground's top in hilly woods.
void MeasureMeshing(bool isShort, Results& results) {
    fmt::print(stderr, "measuring meshing\n");
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "meshing.json";
    // The report goes to a file, because the program's usual output comes back through the pipe,
    // where it is read and dropped.
    const bool ran =
        Output({(Paths::ProgramFolder() / "voxel_world_bench").string(), "--benchmark_filter=^MeshSurfaceChunk$",
                "--benchmark_out_format=json", "--benchmark_out=" + file.string(),
                isShort ? "--benchmark_min_time=0.01" : "--benchmark_min_time=2"})
            .has_value();
    const std::optional<std::string> text = TryReadFile(file);
    if (!ran || !text) return fmt::print(stderr, "meshing failed\n");
    const Json report = Json::Parse(*text);
    // The filter is anchored at both ends, so the wanted run is the first. Beside the library's
    // own fields it carries the counters that MeshSurfaceChunk sets, whose names must match these.
    const Json& run = report["benchmarks"][0];
    results["meshing.median_us"] = run["median_us"].AsDouble();
    results["meshing.triangles"] = run["triangles"].AsDouble();
}

std::string Value(const Results& results, const std::string& key, std::string_view format = "{:.1f}") {
    const auto found = results.find(key);
    // A measure that failed or was not asked for leaves a dash, so the tables still print. A unit
    // given inside the format, as in "{:.2f} s", goes with the number and is absent beside a dash.
    return found == results.end() ? "-" : fmt::format(fmt::runtime(format), found->second);
}

void PrintTable(const Results& r) {
    const auto frames = [&](const std::string& name) {
        return fmt::format("median {} ms, 99th percentile {} ms, worst {} ms", Value(r, name + ".median"),
                           Value(r, name + ".p99"), Value(r, name + ".worst"));
    };
    fmt::print("| measure | to reach | measured |\n|---|---|---|\n");
    const auto row = [](std::string_view measure, std::string_view goal, const std::string& measured) {
        fmt::print("| {} | {} | {} |\n", measure, goal, measured);
    };
    row("frame with drawing, walking through the village", "median 14 ms, 99th percentile 33 ms", frames("village"));
    row("frame with drawing, walking through the city with traffic", "median 14 ms, 99th percentile 33 ms",
        frames("city"));
    row("the same frames without drawing", "median 2 ms",
        fmt::format("village {} ms, city {} ms", Value(r, "village.undrawn"), Value(r, "city.undrawn")));
    row(fmt::format("frame with drawing, brawler with its largest field of bots ({})", Value(r, "brawler.bots", "{}")),
        "median 10 ms", frames("brawler"));
    row("frame with drawing, runner", "median 10 ms", frames("runner"));
    // The results are const and at() throws on a missing key, so contains() has to come first.
    const bool hasHoles = r.contains("flying.frames_with_holes") && r.at("flying.frames_with_holes") > 0;
    row("flying straight over new terrain", "no frame over 50 ms, and no hole nearer than the fog",
        fmt::format("median {} ms, worst {} ms (the game's thread {} ms of it), {} frames over 50 ms; {} (the fog "
                    "ends at {} blocks)",
                    Value(r, "flying.median"), Value(r, "flying.worst"), Value(r, "flying.worst_main"),
                    Value(r, "flying.over_50", "{}"),
                    hasHoles ? fmt::format("{} frames with a hole, the nearest at {} blocks",
                                           Value(r, "flying.frames_with_holes", "{}"),
                                           Value(r, "flying.nearest_hole", "{:.0f}"))
                             : "no frame with a hole",
                    Value(r, "flying.fog_end", "{:.0f}")));
    row("meshing a surface chunk of the default world, with ambient occlusion, one thread", "median 150 µs",
        fmt::format("median {} µs ({} triangles)", Value(r, "meshing.median_us", "{:.0f}"),
                    Value(r, "meshing.triangles", "{:.0f}")));
    row("from the main menu's tap to standing in the world", "2 s", Value(r, "entry.seconds", "{:.2f} s"));
    row("process start to the first splash frame", "0.5 s", Value(r, "splash.seconds", "{:.2f} s"));
    row("placing a block, with all of its saving", "2 ms",
        fmt::format("median {} ms, worst {} ms", Value(r, "placing.median", "{:.2f}"),
                    Value(r, "placing.worst", "{:.2f}")));
    row("peak memory in the default world; after flying 5 km", "300 MiB; 450 MiB",
        fmt::format("{} MiB; {} MiB after {} km", Value(r, "village.peak_mib", "{:.0f}"),
                    Value(r, "flying.peak_mib", "{:.0f}"), Value(r, "flying.km", "{:.1f}")));
    row(fmt::format("memory growth from the 2nd to the {}th entry into each mode", Value(r, "entries.count", "{}")),
        "10 MiB",
        fmt::format("world {} MiB, brawler {} MiB, runner {} MiB", Value(r, "entries.world_mib"),
                    Value(r, "entries.brawler_mib"), Value(r, "entries.runner_mib")));
}

// The costs behind the drawn frames, which depend little on what else the machine does: the median CPU time of the
// game's thread and of all threads together, where the software renderer shades pixels, and the mean draw calls,
// triangles and changes of shader.
void PrintCosts(const Results& r) {
    fmt::print(
        "\n| drawn frames | game's thread | all threads | draw calls | triangles | shader changes |\n"
        "|---|---|---|---|---|---|\n");
    for (const std::string name : {"village", "city", "brawler", "runner", "flying"}) {
        // ReportCosts() prints its five lines together, so main_cpu stands for the others. Without
        // it the row is left out, where PrintTable() would show dashes.
        if (!r.contains(name + ".main_cpu")) continue;
        fmt::print("| {} | {} ms | {} ms | {} | {} | {} |\n", name, Value(r, name + ".main_cpu"),
                   Value(r, name + ".process_cpu"), Value(r, name + ".draws", "{:.0f}"),
                   Value(r, name + ".triangles", "{:.0f}"), Value(r, name + ".shaders", "{:.0f}"));
    }
}

// The ways between the modes: how long each took from its tap to the first frame that answers a tap, its worst frame
// up to a second after that, the game's thread in that frame, and the worst frame while the loading panel showed.
void PrintWays(const Results& r) {
    // Taken as the sign that the ways were measured; without it the whole table is left out.
    if (!r.contains("ways.peak_mib")) return;
    fmt::print(
        "\n| way | tap to first answering frame | worst frame | game's thread in it | worst under the loading panel |\n"
        "|---|---|---|---|---|\n");
    for (const Way& way : kWays) {
        // Keys read like ways.run_start.seconds, with the middle part from kWays.
        const std::string name = fmt::format("ways.{}", way.key);
        fmt::print("| {} | {} s | {} ms (frame {}) | {} ms | {} ms |\n", way.name,
                   Value(r, name + ".seconds", "{:.2f}"), Value(r, name + ".worst"),
                   Value(r, name + ".worst_frame", "{:.0f}"), Value(r, name + ".worst_main"),
                   Value(r, name + ".worst_covered"));
    }
    fmt::print(
        "\nResident with freed memory given back: {} MiB 6 s into the new world, {} MiB in the brawler's lobby; "
        "peak {} MiB.\n",
        Value(r, "ways.world_mib"), Value(r, "ways.brawler_mib"), Value(r, "ways.peak_mib"));
}

// Plays two parts. The parent starts a child for each wanted measure and prints the tables; a
// child, called with --measure, runs that one measure in its own process and returns before any of
// that.
int Main(std::span<char*> arguments) {
    bool isShort = false;
    std::vector<std::string> only;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view word = arguments[i];
        // How the table runs each measure: --measure NAME --frames N.
        if (word == "--measure" && i + 3 < arguments.size()) {
            // With --measure at i, the name is at i + 1 and the number at i + 3; the word between
            // is not read.
            const auto found = kMeasures.find(arguments[i + 1]);
            if (found == kMeasures.end())
                throw drive::SyntaxError(fmt::format("there is no measure {}", arguments[i + 1]));
            found->second(std::atoi(arguments[i + 3]));
            return EXIT_SUCCESS;
        }
        if (word == "--short") {
            isShort = true;
        } else if (kMeasures.contains(word) || word == "meshing") {
            // A name given twice does no harm, as `wanted` asks whether it occurs at all.
            only.emplace_back(word);
        } else {
            throw drive::SyntaxError(fmt::format("{} is not understood", word));
        }
    }

    // The software renderer, as on a machine with no graphics card, and no sound.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    // Set before the first child starts, since the children get both settings through their
    // environment.
    setenv("ALSOFT_DRIVERS", "null", true);
    const auto wanted = [&](std::string_view name) { return only.empty() || std::ranges::count(only, name) > 0; };
    Results results;
    for (const auto& [name, measure] : kMeasures) {
        if (wanted(name)) Measure(name, isShort ? kShortFrames : kFullFrames, results);
    }
    if (wanted("meshing")) MeasureMeshing(isShort, results);
    PrintTable(results);
    PrintCosts(results);
    PrintWays(results);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    try {
        return bench::Main({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        // In a child this exit code is what makes Output() in the parent give back nothing.
        fmt::print(stderr, "failed: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
