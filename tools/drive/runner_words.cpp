// Words for the runner: a player who sees the track and taps to survive it, and what a script checks of the hero.

#include <fmt/format.h>

#include <cmath>

#include "base/files.h"
#include "base/json.h"
#include "base/text.h"
#include "drive/runner_player.h"
#include "drive/session.h"
#include "drive/vocabulary.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/runner/run/game_play_script.h"
#include "game/runner/track/backgrounds.h"
#include "game/runner/track/track.h"
#include "game/runner_platform/storage/file_manager.h"

namespace drive {
namespace {

using runner::GamePlayScript;

GamePlayScript& Run() {
    const Ref<GamePlayScript> run = Scene::FindComponent<GamePlayScript>();
    if (!run) Fail("no run is on");
    return *run;
}

// On the segment of that number, and running along it.
bool HasReached(int segment) {
    const runner::HeroMotion& hero = Run().Hero();
    return Run().LastWalkedSegment() >= segment && hero.currentBlock &&
           hero.goingRight == hero.currentBlock.segment->GoingRight;
}

constexpr double kFramesASecond = 60;  // as the script steps time

// Taps its way on until the hero has turned onto the segment of that number, or for at most so many seconds. It fails
// when the hero dies on the way. With `late`, each tap comes so many seconds after the moment that the player chose.
void PlayOn(Session& session, Words& words) {
    const int segment = words.Integer();
    const double until = Time::Now() + (words.AtEnd() || words.Peek() == "late" ? 120 : words.Seconds());
    runner::SurvivalPlayer player(Run());
    if (words.Accept("late")) player.ReactLate(static_cast<int>(std::lround(words.Seconds() * kFramesASecond)));
    words.ExpectEnd();
    while (!HasReached(segment)) {
        if (Time::Now() > until) Fail("the hero is only on segment {}", Run().CurrentSegment());
        if (Run().IsHeroDead()) Fail("the hero died on segment {}", Run().CurrentSegment());
        player.Act();
        session.Step();
    }
    player.Finish();
}

// Garbles the stored file of a runner record, as a crash of the disk might.
void Spoil(Session&, Words& words) {
    if (!ReplaceFile(runner::FileManager::StoredPath(words.Word() + ".json"), std::string(32, 'x'))) {
        Fail("the record could not be spoilt");
    }
}

// Writes a runner record, read as the runner reads it, to a plain JSON file, for a program that drives the game to
// look into; a record that is missing is written as null.
void Unseal(Session&, Words& words) {
    const std::string file = words.Word();
    const std::filesystem::path to = words.Word();
    const std::optional<Json> record = runner::FileManager::GetJSONObject<Json>(file + ".json");
    if (!ReplaceFile(to, record ? record->Dump() : "null")) Fail("{} could not be written", to.string());
}

// What a runner record holds under the keys, as compact JSON without its quotation marks, or "nothing".
std::string HeldValue(const std::string& file, const std::vector<std::string>& path) {
    const std::optional<Json> record = runner::FileManager::GetJSONObject<Json>(file + ".json");
    if (!record) return file + " does not read";
    const Json* value = &*record;
    for (const std::string& key : path) value = value ? value->Find(key) : nullptr;
    return value ? ReplaceAll(value->Dump(), "\"", "") : "nothing";
}

// Where `keep` writes a value down: beside the record, so that it outlives a restart.
std::filesystem::path KeptPath(const std::string& file, const std::string& keys) {
    return runner::FileManager::StoredPath(file + "." + keys + ".kept");
}

// Writes down what a record holds now, for `record FILE KEY.KEY kept` to compare with later, as when a balance that
// luck decided must come back unchanged after a restart.
void Keep(Session&, Words& words) {
    const std::string file = words.Word();
    const std::string keys = words.Word();
    if (!ReplaceFile(KeptPath(file, keys), HeldValue(file, Split(keys, '.')))) Fail("the value could not be kept");
}

const Vocabulary<Command> kCommands = {
    {"runner SEGMENT [SECONDS] [late SECONDS]", PlayOn},
    {"spoil FILE", Spoil},
    {"unseal FILE PATH", Unseal},
    {"keep FILE KEY.KEY", Keep},
};

Check HeroState(Session&, Words& words) {
    const std::string what = words.Word();
    if (what == "waiting") {
        return [] { return Finding{Run().IsWaitingForTap(), Run().IsWaitingForTap() ? "he waits" : "he runs"}; };
    }
    if (what == "dead") {
        return [] { return Finding{Run().IsHeroDead(), Run().IsHeroDead() ? "he is dead" : "he lives"}; };
    }
    if (what == "segment") {
        const int wanted = words.Integer();
        return [wanted] {
            return Finding{Run().CurrentSegment() == wanted, fmt::format("he is on {}", Run().CurrentSegment())};
        };
    }
    if (what == "z") {
        const double wanted = words.Number();
        return [wanted] {
            const float z = Run().Hero().position.z;
            return Finding{std::abs(z - wanted) < 0.05, fmt::format("he is at {:.2f}", z)};
        };
    }
    if (what == "upright") {
        // On his feet and at his own height: not thrown over by a hazard, nor flattened by the boulder.
        return [] {
            const Object* hero = Run().HeroObject();
            const Ref<Object> model = hero ? hero->FindChild("Model") : Ref<Object>();
            if (!model) return Finding{false, "there is no hero"};
            const Vec3 up = model->LocalRotation() * Vec3(0, 1, 0);
            const Vec3 scale = hero->LocalScale();
            const bool upright = up.y > 0.99f && std::abs(scale.y - scale.x) < 0.01f * std::abs(scale.x);
            return Finding{upright, fmt::format("his head points along {:.2f},{:.2f},{:.2f}; he stands {:.2f} high for "
                                                "{:.2f} wide",
                                                up.x, up.y, up.z, scale.y, scale.x)};
        };
    }
    if (what == "land") {
        const int wanted = words.Integer();
        return [wanted] {
            const int land = Run().backgrounds->CurrentBG;
            return Finding{land == wanted, fmt::format("new blocks are of land {}", land)};
        };
    }
    words.Reject("waiting, dead, upright, segment, z or land");
}

// What a runner record holds on disk, read as the runner reads it: `record GameSave gameSave.ownedBramms
// [Bramm,Pippa]`. The value is compared as compact JSON without its quotation marks; `kept` is what `keep` wrote down.
Check StoredValue(Session&, Words& words) {
    const std::string file = words.Word();
    const std::string keys = words.Word();
    const std::string wanted = words.Word();
    return [=] {
        std::string expected = wanted;
        if (wanted == "kept") {
            const std::optional<std::string> kept = TryReadFile(KeptPath(file, keys));
            if (!kept) return Finding{false, "nothing was kept of " + file + " " + keys};
            expected = *kept;
        }
        const std::string seen = HeldValue(file, Split(keys, '.'));
        return Finding{seen == expected,
                       "it holds " + seen + (wanted == "kept" ? ", and " + expected + " was kept" : "")};
    };
}

const Vocabulary<Condition> kConditions = {
    {"hero waiting|dead|upright|segment N|z Z|land N", HeroState},
    {"record FILE KEY.KEY JSON", StoredValue},
};

}  // namespace
}  // namespace drive
