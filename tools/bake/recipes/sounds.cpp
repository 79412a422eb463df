// A .sounds file holds recipes for sounds and music. Each becomes a WAV file of its name in the same folder.
// An .instruments file holds what several of them include. See docs/sound.md.
#include <set>

#include "bake/core/recipe.h"
#include "bake/sound/score.h"

namespace bake {
namespace {

constexpr int kMono = 1;
constexpr int kStereo = 2;

// Returns false for any other line, so that each caller can go on or fail in its own words.
bool Define(const Line& line, Score& score) {
    if (line.Keyword() == "instrument") {
        score.DefineInstrument(line);
    } else if (line.Keyword() == "pattern") {
        score.DefinePattern(line);
    } else {
        return false;
    }
    return true;
}

void Include(Job& job, const Field& path, Score& score) {
    if (!job.Exists(path.Text())) path.Fail(fmt::format("there is no file '{}'", path.Text()));
    for (const Line& line : job.ReadLines(path.Text())) {
        // This refuses an include inside an included file too, so includes cannot form a circle.
        if (!Define(line, score)) line.Fail("an included file holds only instruments and patterns");
    }
}

// Works down the lines with one Score that gathers the definitions, and renders each sound as it
// comes, so definitions must stand above the sounds that use them.
void BakeSounds(Job& job) {
    Score score;
    std::set<std::string> names;
    auto write = [&](const Line& line, const std::string& name, const std::string& wav) {
        // One set serves sounds, music and scales, as their files share a folder: a sound Harp0
        // clashes with the first note of a scale Harp.
        if (!names.insert(name).second) line.Fail(fmt::format("'{}' is defined twice", name));
        job.Write(Beside(job.Source(), name + ".wav"), wav);
    };

    for (const Line& line : job.ReadLines(job.Source())) {
        if (line.Keyword() == "include") {
            Include(job, line[1], score);
        } else if (line.Keyword() == "sound" || line.Keyword() == "music") {
            write(line, line[1].Text(), score.Render(line, line.Keyword() == "music" ? kStereo : kMono));
        } else if (line.Keyword() == "scale") {
            // The notes start at word 2 but their files count from 0: a scale Harp with two notes
            // gives Harp0 and Harp1.
            for (int word = 2; word < int(line.words.size()); ++word) {
                const std::string name = line[1].Text() + std::to_string(word - 2);
                write(line, name, score.Render(line, kMono, ReadFrequency(line[word])));
            }
        } else if (!Define(line, score)) {
            line.Fail("expected include, instrument, pattern, sound, scale or music");
        }
    }
}

const RecipeRegistration kSounds({.extensions = {".sounds"}, .bake = BakeSounds});
// Has no bake, as these files matter only through the ones that include them.
const RecipeRegistration kInstruments({.extensions = {".instruments"}});

}  // namespace
}  // namespace bake
