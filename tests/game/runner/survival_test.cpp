// Every pattern of the track can be survived by taps alone, with the game's own tuning, blocks, ground ray and boulder,
// at 60 frames a second; and that with any one tap two frames early or late, when the player makes up for it after.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <set>

#include "base/random.h"
#include "base/text.h"
#include "drive/runner_player.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "game/runner/run/follow_camera.h"
#include "game/runner/run/game_play_script.h"
#include "game/runner/track/backgrounds.h"
#include "game/runner/track/patterns.h"
#include "game/runner/track/track.h"
#include "scenes/runner_stage.h"
#include "support/engine_test.h"
#include "support/sanitizers.h"

namespace runner {
namespace {

constexpr int kLongestCase = 60 * 20;

enum class Variant { AsListed, SteppedDown, Cacti };

struct Case {
    int pattern = 0;
    Variant variant = Variant::AsListed;
    bool goingRight = true;
    int lead = 4;  // blocks of straight before it, which shifts the saws' phase
    float travel = 0.5f;
    int background = kFirstBG;
    uint64_t seed = 1;

    std::string Name() const {
        constexpr const char* kVariants[] = {"as listed", "stepped down", "with cacti"};
        return Format("pattern {0} {1}, going {2}, lead {3}, platforms {4}, land {5}, seed {6}", pattern,
                      kVariants[static_cast<int>(variant)], goingRight ? "right" : "left", lead, travel, background,
                      seed);
    }
};

bool Has(const PatternDef& pattern, BlockType type) {
    return std::ranges::find(pattern.Blocks, type) != pattern.Blocks.end();
}

class SurvivalTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Settings::SetFloat("rungame_training_count_time", 1000);  // past the beginner's slow start
        host_ = std::make_shared<StageHost>();
        host_->coinRate = 0;
        Template("Stage", [this](Object& root) { run_ = AddStagedRun(root, host_); }).Instantiate();
        Step(2);
    }

    // The case's track: two straights, the pattern, and straights after it. Its segment's number.
    int Lay(const Case& c) {
        Random::Seed(c.seed);
        run_->ForceRebuild = true;
        run_->BuildLevel(false);
        Track& track = *run_->track;
        track.backgrounds->CurrentBG = c.background;
        track.Clear(false);
        const Track::Laying exact{.exact = true, .travel = c.travel};
        track.AddSegment(LevelSegment::GenerateStraight(6), exact);
        track.AddSegment(LevelSegment::GenerateStraight(4), exact);
        if (c.goingRight) track.AddSegment(LevelSegment::GenerateStraight(4), exact);
        track.AddSegment(LevelSegment::GenerateStraight(c.lead), exact);

        PatternDef pattern = MakePatterns().at(c.pattern);
        LevelSegment segment = LevelSegment::GenerateNew(pattern, false, true);
        for (LevelBlock& block : segment.Blocks) {
            if (c.variant == Variant::SteppedDown && &block - segment.Blocks.data() >= 2)
                block.Type = StepDownTwin(block.Type);
            if (c.variant == Variant::Cacti && block.Type == BlockType::spikes) {
                block.Type = BlockType::block;
                block.Cactus = true;
            }
        }
        const int number = track.SegmentsCount();
        track.AddSegment(std::move(segment), exact);
        for (int i = 0; i < 4; ++i) track.AddSegment(LevelSegment::GenerateStraight(5), exact);
        run_->camera->BuildPose(run_->Hero().position, 0);
        return number;
    }

    // True when the hero has passed the pattern and turned onto the segment after it.
    bool Play(const Case& c, SurvivalPlayer& player) {
        const int number = Lay(c);
        run_->StartPlay();
        for (int frame = 0; frame < kLongestCase; ++frame) {
            player.Act();
            Step();
            if (run_->IsHeroDead() || run_->IsOver()) return false;
            if (run_->LastWalkedSegment() >= number + 2) return true;
        }
        return false;
    }

    std::shared_ptr<StageHost> host_;
    Ref<GamePlayScript> run_;
};

// The variants of a pattern: as listed, with every block that can be stepped down, and with its spikes as cacti, in
// both directions; platforms at each pace and saws at several phases.
std::vector<std::vector<Case>> CasesOf(int p) {
    const PatternDef pattern = MakePatterns().at(p);
    std::vector<std::vector<Case>> groups;  // one of each group must be survived
    for (bool right : {true, false}) {
        const Case base{.pattern = p, .goingRight = right, .seed = static_cast<uint64_t>(p * 2 + right + 1)};
        std::vector<Case> variants{base};
        if (!pattern.HasFirBall)
            variants.push_back({.pattern = p, .variant = Variant::SteppedDown, .goingRight = right, .seed = base.seed});
        if (!pattern.HasFirBall && Has(pattern, BlockType::spikes)) {
            variants.push_back({.pattern = p,
                                .variant = Variant::Cacti,
                                .goingRight = right,
                                .background = kDesertBG,
                                .seed = base.seed});
        }
        for (const Case& variant : variants) {
            if (Has(pattern, BlockType::movingBlock)) {
                // A platform may have slid away when the hero comes: some phase at each pace.
                for (float travel : {0.5f, 0.25f, 0.15f}) {
                    std::vector<Case> phases;
                    for (int lead : {3, 4, 5, 6, 7}) {
                        Case moving = variant;
                        moving.travel = travel;
                        moving.lead = lead;
                        phases.push_back(moving);
                    }
                    groups.push_back(phases);
                }
            } else if (Has(pattern, BlockType::sawBlock)) {
                for (int lead : {3, 4, 5, 6, 7, 8}) {
                    Case sawn = variant;
                    sawn.lead = lead;
                    groups.push_back({sawn});
                }
            } else {
                groups.push_back({variant});
            }
        }
    }
    return groups;
}

TEST_F(SurvivalTest, TheOpeningStraightsCanBeRun) {
    SurvivalPlayer player(*run_);
    EXPECT_TRUE(Play({.pattern = 42}, player));
    EXPECT_GE(player.Taps().size(), 3u);  // the turns
}

TEST_P(SurvivalTest, EveryPatternCanBeSurvived) {
    std::vector<std::string> failures, missedPhases;
    for (const std::vector<Case>& group : CasesOf(GetParam())) {
        bool survived = false;
        for (const Case& c : group) {
            SurvivalPlayer player(*run_);
            if (Play(c, player)) {
                survived = true;
            } else {
                missedPhases.push_back(c.Name());
            }
        }
        if (!survived) failures.push_back(group.front().Name());
    }
    if (!missedPhases.empty()) std::cerr << "Not survived at these phases:\n" << Join(missedPhases, "\n") << "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " not survived:\n" << Join(failures, "\n");
}

INSTANTIATE_TEST_SUITE_P(Patterns, SurvivalTest, testing::Range(0, 65));

// Patterns for which this player has not yet found taps that bear being two frames off. None with the present
// tuning; the list may only shrink.
const std::set<int> kTightPatterns = {};

TEST_F(SurvivalTest, AnyOneTapMayComeTwoFramesEarlyOrLate) {
    if (kUnderSanitizers) GTEST_SKIP() << "thousands of runs";
    std::set<int> tight;
    std::vector<std::string> notes;
    for (int p = 0; p < 65; ++p) {
        for (bool right : {true, false}) {
            const Case c{.pattern = p, .goingRight = right, .seed = static_cast<uint64_t>(p * 2 + right + 1)};
            SurvivalPlayer planner(*run_);
            if (!Play(c, planner)) continue;  // the test above names it
            const std::vector<int> taps = planner.Taps();
            for (size_t i = 0; i < taps.size(); ++i) {
                for (int shift : {-2, 2}) {
                    // The taps before it as they were, this one off, and the player's own after it.
                    std::vector<int> shifted(taps.begin(), taps.begin() + static_cast<long>(i) + 1);
                    shifted[i] += shift;
                    SurvivalPlayer replay(*run_);
                    replay.Replay(shifted);
                    if (Play(c, replay)) continue;
                    tight.insert(p);
                    notes.push_back(Format("{0}: tap {1} of {2}, two frames {3}", c.Name(), i + 1, taps.size(),
                                           shift < 0 ? "early" : "late"));
                }
            }
        }
    }
    if (!notes.empty()) std::cerr << "Taps that must be exact:\n" << Join(notes, "\n") << "\n";
    EXPECT_EQ(tight, kTightPatterns);
}

// Long runs on ordinary tracks, as they are laid for a player.
class SeededTrackTest : public SurvivalTest {};

TEST_P(SeededTrackTest, PassesSegment250) {
    if (kUnderSanitizers) GTEST_SKIP() << "ten minutes of play";
    const uint64_t seed = static_cast<uint64_t>(GetParam());
    Random::Seed(seed);
    run_->ForceRebuild = true;
    run_->BuildLevel(false);
    run_->StartPlay();
    SurvivalPlayer player(*run_);
    for (int frame = 0; frame < 60 * 60 * 10 && run_->CurrentSegment() < 250; ++frame) {
        player.Act();
        Step();
        ASSERT_FALSE(run_->IsHeroDead() || run_->IsOver())
            << "seed " << seed << ": died on segment " << run_->CurrentSegment();
    }
    EXPECT_GE(run_->CurrentSegment(), 250) << "seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededTrackTest, testing::Values(3, 17, 2026));

}  // namespace
}  // namespace runner
