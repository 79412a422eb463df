// A .clips file holds the animation clips of one figure or screen. "Clips/Cow.clips" gives "Clips/Cow/Walk" and so on.
// A .gaits file holds the clips of a body plan, for figures to take over. See docs/animation.md.
#include <algorithm>

#include "bake/core/recipe.h"
#include "bake/motion/track_reader.h"

namespace bake {
namespace {

// The file being baked has depth 0, so a chain of eight includes passes and a ninth is refused,
// whether or not it is a circle.
constexpr int kDeepestInclude = 8;

struct NamedWrap {
    std::string_view name;
    WrapMode wrap;
};
constexpr NamedWrap kWraps[] = {{"once", WrapMode::Once}, {"loop", WrapMode::Loop}, {"hold", WrapMode::Hold}};

// Stretches keys and events along with the clip: from length 1 to 2, a key at 0.5 moves to 1. The
// old length is a divisor, so it must not be 0, and it is replaced last because `stretch` still
// reads it.
void SetLength(ClipData& clip, float length) {
    auto stretch = [&](float& time) { time = time / clip.length * length; };
    for (ClipTrack& track : clip.tracks) {
        for (ClipKey& key : track.keys) stretch(key.time);
    }
    for (ClipEvent& event : clip.events) stretch(event.time);
    clip.length = length;
}

// Widens or narrows the movements of one property about the key that changes nothing.
void Amplify(ClipData& clip, std::string_view property, float neutral, float factor) {
    for (ClipTrack& track : clip.tracks) {
        if (track.property != property) continue;
        // With a neutral of 1 and a factor of 0.5, 1.2 becomes 1.1; a factor of 0 leaves no
        // movement.
        for (ClipKey& key : track.keys) key.value = neutral + (key.value - neutral) * factor;
    }
}

// The size acts on moves alone: with size=2 amount=0.5 a move keeps its reach, while turns and
// scales are halved.
void Adjust(ClipData& clip, const Line& line) {
    const float amount = line["amount"].Number(1);
    Amplify(clip, "move", 0, amount * line["size"].Number(1));
    Amplify(clip, "turn", 0, amount);
    Amplify(clip, "scale", 1, amount);
}

void AddEvent(ClipData& clip, const Line& line) {
    line.AllowOptions("text");
    clip.Event(ReadClipTime(line[1], clip.length), line[2].Text(), {line["text"].Text(""), line[3].Number(0)});
}

// The clips of one file and of those it includes, under unique names. Lines take effect in order,
// so `like` finds only clips from further up, and a later clip replaces an earlier one of its
// name.
class ClipSet {
public:
    ClipSet(Job& job, const std::string& path, int depth = 0) {
        for (const Line& line : job.ReadLines(path)) {
            if (line.Keyword() == "clip") {
                Put(ReadClip(line));
            } else if (line.Keyword() == "include") {
                Include(job, line, depth);
            } else {
                line.Fail("expected clip or include");
            }
        }
    }

    const std::vector<ClipData>& Clips() const { return clips_; }

private:
    void Put(ClipData clip) {
        std::erase_if(clips_, [&](const ClipData& each) { return each.name == clip.name; });
        clips_.push_back(std::move(clip));
    }

    void Include(Job& job, const Line& line, int depth) {
        line.AllowOptions("size amount slow");
        const std::string path = line[1].Text();
        if (!job.Exists(path)) line.Fail(fmt::format("there is no file '{}'", path));
        if (depth == kDeepestInclude) line.Fail("the includes go round in a circle");
        if (line["slow"].Number(1) <= 0) line.Fail("slow is above 0");
        // The included set is built afresh for this line, so its clips can be changed and moved
        // out.
        for (ClipSet included(job, path, depth + 1); ClipData & clip : included.clips_) {
            Adjust(clip, line);
            SetLength(clip, clip.length * line["slow"].Number(1));
            Put(std::move(clip));
        }
    }

    ClipData ReadClip(const Line& line) const {
        line.AllowOptions("like size amount");
        ClipData clip = line["like"] ? line["like"].Among(clips_) : ClipData("", line[2].Number());
        clip.name = line[1].Text();
        if (line[2].Number(clip.length) <= 0) line.Fail("a clip's length is above 0");
        SetLength(clip, line[2].Number(clip.length));
        if (line[3]) clip.wrap = line[3].Among(kWraps).wrap;
        // Runs before the children are read, so that it changes only what came from `like`, and
        // the clip's own tracks stay as written.
        Adjust(clip, line);
        for (const Line& child : line.children) {
            child.Keyword() == "event" ? AddEvent(clip, child) : AddTracks(clip, child);
        }
        return clip;
    }

    std::vector<ClipData> clips_;
};

void BakeClips(Job& job) {
    const std::string folder = WithExtension(job.Source(), "");
    // Included clips are in the set too, so they are also written under this file's folder.
    for (const ClipSet set(job, job.Source()); const ClipData& clip : set.Clips()) {
        job.Write(fmt::format("{}/{}{}", folder, clip.name, AnimationClip::kExtension), clip.Pack());
    }
}

const RecipeRegistration kClips({.extensions = {".clips"}, .bake = BakeClips});
// Claims the extension without a bake, or the recipe that copies unclaimed files would package
// these.
const RecipeRegistration kGaits({.extensions = {".gaits"}});

}  // namespace
}  // namespace bake
