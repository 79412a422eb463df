// The track as it is laid, the boulder that follows it, and what the hero meets and passes on it.

#include <gtest/gtest.h>

#include <set>

#include "drive/runner_player.h"
#include "engine/input/input_feed.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "game/runner/run/boulder_chase.h"
#include "game/runner/run/game_play_script.h"
#include "game/runner/track/backgrounds.h"
#include "game/runner/track/patterns.h"
#include "game/runner/track/track.h"
#include "scenes/runner_stage.h"
#include "support/engine_test.h"

namespace runner {
namespace {

using enum BlockType;

class TrackTest : public EngineTest {
protected:
    // host_ is made with the fixture, so it exists when the lambda hands it to the run. run_ is
    // empty until the template is instantiated.
    void SetUp() override {
        EngineTest::SetUp();
        Settings::SetFloat("rungame_training_count_time", 1000);
        Template("Stage", [this](Object& root) { run_ = AddStagedRun(root, host_); }).Instantiate();
        Step(2);
    }

    // The track is cleared first, so the given segments are numbered from 0 in order. Exact laying
    // still keeps the track's own rules: a platform with no gap after it becomes a plain block,
    // and a fireball too close to the last one is dropped.
    Track& LayExactly(std::initializer_list<LevelSegment> segments) {
        Track& track = *run_->track;
        track.Clear(false);
        for (const LevelSegment& segment : segments) track.AddSegment(segment, {.exact = true});
        return track;
    }

    // GenerateNew puts two blocks before the body, so body[i] is found at Blocks[i + 2]: a falling
    // block given fourth is read back as Blocks[5].
    static LevelSegment Body(std::vector<BlockType> body, bool fire = false) {
        return LevelSegment::GenerateNew(PatternDef{0, std::move(body), fire}, false, true);
    }

    // A good player runs on until the hero has stepped onto this segment.
    [[nodiscard]] bool PlayTo(int segment, double seconds = 20) {
        SurvivalPlayer player(*run_);
        const bool reached = PlayUntil(
            [&] {
                // The condition also plays: the player gets its turn to tap whenever PlayUntil
                // asks.
                player.Act();
                return run_->LastWalkedSegment() >= segment;
            },
            seconds);
        player.Finish();
        return reached;
    }

    std::shared_ptr<StageHost> host_ = std::make_shared<StageHost>();
    Ref<GamePlayScript> run_;
};

TEST_F(TrackTest, AFreshTrackOpensSafelyAndChangesLandscapeAfterEvery25Segments) {
    Track& track = *run_->track;
    // The opening: four straights and a hazard-free random segment.
    const std::vector<int> straights{6, 4, 5, 4};
    for (int number = 0; number < 5; ++number) {
        const LevelSegment& segment = *track.Segment(number);
        if (number < 4) EXPECT_EQ(segment.Count(), straights[number]);
        EXPECT_EQ(segment.Blocks[0].Type, turnBlock);
        for (const LevelBlock& block : segment.Blocks) {
            EXPECT_TRUE(block.Type == turnBlock || block.Type == BlockType::block || block.Type == stairs);
        }
        EXPECT_EQ(segment.GoingRight, number % 2 == 0);
    }

    // Each 25th segment is followed by a straight of three in another landscape.
    Backgrounds& lands = *run_->backgrounds;
    while (track.SegmentsCount() < 80) track.ExtendPath(track.SegmentsCount() * 5 + 50, 2, 5);
    // Numbers start at 0, so the 25th segment is number 24 and the straight after it number 25.
    // The segment before the straight must still have the old landscape.
    for (int number : {25, 50}) {
        const LevelSegment& straight = *track.Segment(number);
        EXPECT_EQ(straight.Count(), 3) << number;
        for (const LevelBlock& block : straight.Blocks) EXPECT_LE(static_cast<int>(block.Type), 2) << number;
        EXPECT_NE(track.Segment(number - 1)->Blocks[0].BG, straight.Blocks[0].BG) << number;
    }
    EXPECT_GE(lands.Count(), 2);
}

TEST_F(TrackTest, OnlyPatternsDueByNowAreDrawnFirstAndLastIncluded) {
    Track& track = *run_->track;
    track.Clear(false);
    std::set<const PatternDef*> drawn;
    // Drawing evenly from 21 patterns, 3000 draws would give each about 143 turns, so one that is
    // absent cannot be drawn at all. The set holds addresses, which works because the draw returns
    // a reference into Patterns().
    for (int draw = 0; draw < 3000; ++draw) drawn.insert(&track.SelectRandomPattern());
    EXPECT_EQ(drawn.size(), 21u);
    for (const PatternDef* pattern : drawn) EXPECT_EQ(pattern->AppearAt, 0);
    EXPECT_TRUE(drawn.contains(&track.Patterns()[40]));
    EXPECT_TRUE(drawn.contains(&track.Patterns()[60]));
}

TEST_F(TrackTest, PlatformsSlideOverTheGapAfterThemAndStepsBetweenGapsStayFlat) {
    Track& track = LayExactly({LevelSegment::GenerateStraight(4), Body({movingBlock, movingBlock, empty, empty}),
                               Body({empty, sawStairs, empty}), LevelSegment::GenerateStraight(4)});
    const LevelSegment& platforms = *track.Segment(1);
    EXPECT_EQ(platforms.Blocks[2].Type, BlockType::block);  // nothing to slide over
    ASSERT_EQ(platforms.Blocks[3].Type, movingBlock);
    const Vec3 from = platforms.Blocks[3].AssociatedBlock->LocalPosition();
    // The gap is two slots of 3.4 units, 6.8 in all, which takes 3.4 seconds. That is when the
    // platform is at the far end; the 0.2 units allowed below are about 0.1 seconds of travel.
    Play(3.4 * 2 * 0.5);  // two slots at half a second a unit
    const Vec3 there = platforms.Blocks[3].AssociatedBlock->LocalPosition();
    EXPECT_NEAR(Distance(from, there), 2 * kBlockSize, 0.2f);

    const LevelSegment& lone = *track.Segment(2);
    // The saw stairs stood alone between two gaps, so they were laid as a plain block, without
    // their saw and without the step down.
    EXPECT_EQ(lone.Blocks[3].Type, BlockType::block);
    EXPECT_TRUE(lone.Saws.empty());
    EXPECT_EQ(track.Segment(3)->StartPosition.y, lone.StartPosition.y);  // and it does not step down
}

TEST_F(TrackTest, AFireballNeedsASegmentBetweenItAndTheLast) {
    const LevelSegment fire = Body({BlockType::block}, true);
    Track& track = LayExactly({LevelSegment::GenerateStraight(4), LevelSegment::GenerateStraight(4), fire, fire, fire});
    EXPECT_TRUE(track.Segment(2)->HasFireBall);
    EXPECT_FALSE(track.Segment(3)->HasFireBall);  // straight after the last
    // Number 3 lost its fireball, so the last one is on number 2 and number 3 itself is the
    // segment between.
    EXPECT_TRUE(track.Segment(4)->HasFireBall);   // with one between
}

TEST_F(TrackTest, TheBoulderHopsOverWhatItCannotRestOnAndPacesItselfByTheGap) {
    Track& track = LayExactly(
        {Body({BlockType::block, stairs, empty, sawBlock, BlockType::block}), LevelSegment::GenerateStraight(4)});
    BoulderChase& boulder = *run_->boulder;
    const LevelSegment& first = *track.Segment(0);
    const Vec3 start = first.Blocks[2].AssociatedBlock->LocalPosition() + Vec3(0, 5, 0);
    boulder.Boulder->SetLocalPosition(start);
    boulder.flagSpeedBox = 0;
    boulder.runIsOver = [] { return true; };  // the plain pace
    boulder.UpdateBoulder();
    // From block 2 over the stairs, the gap and the saw to block 6: four steps, so four step lengths long.
    const Vec3 target = first.Blocks[6].AssociatedBlock->LocalPosition() + Vec3(0, 5, 0);
    // Four steps of 3.4 are 13.6 units, or 1.36 seconds at 10 units a second. Stopping 0.03
    // seconds early looks at the boulder just before it arrives, so that its next move has not
    // begun.
    Play(3.4 * 4 / 10 - 0.03);
    EXPECT_NEAR(Distance(boulder.Boulder->LocalPosition(), target), 0, 1.0f);

    // Close behind, it slows; it is back at the hero's pace only once it has fallen well behind.
    boulder.flagSpeedBox = 0;
    boulder.runIsOver = [] { return false; };
    // These are one sequence, not separate cases, because the pace depends on the gaps before. A
    // gap of 7 gives 3.5 at first but 3.6 after a gap of 5, and 20 gives 3.4 here while 14 gives
    // 3.3 once the gap has been 40. Reordering the pairs changes the results.
    const std::vector<std::pair<float, float>> paces{{7, 3.5f}, {9, 3.5f}, {11, 3.4f}, {20, 3.4f},
                                                     {5, 3.6f}, {7, 3.6f}, {8, 3.5f},  {31, 3.4f}};
    for (const auto& [gap, step] : paces) EXPECT_FLOAT_EQ(boulder.Pace(gap), step) << gap;
    EXPECT_FLOAT_EQ(boulder.Pace(40), 3.3f);
    EXPECT_FLOAT_EQ(boulder.Pace(14), 3.3f);
    EXPECT_FLOAT_EQ(boulder.Pace(13), 3.4f);
}

TEST_F(TrackTest, AFallingBlockDropsAwayWellBeforeTheHeroReachesIt) {
    Track& track = LayExactly({Body({BlockType::block, BlockType::block, BlockType::block, fallingBlock}),
                               LevelSegment::GenerateStraight(4)});
    ASSERT_EQ(track.FallingBlocks.size(), 1u);
    const Ref<Object> falling = track.Segment(0)->Blocks[5].AssociatedBlock;
    const Vec3 place = falling->LocalPosition();
    run_->StartPlay();
    ASSERT_TRUE(PlayUntil([&] { return track.FallingBlocks.empty(); }, 3));
    const Vec3 hero = run_->Hero().position;
    // The track runs along x or z, so the two distances add up to the way along it, even round a
    // corner: 16.5 / 3.4 is 4.9 blocks.
    EXPECT_GT(std::abs(place.x - hero.x) + std::abs(place.z - hero.z), 16.5f);  // some five blocks ahead
    Play(1);
    EXPECT_LT(falling->LocalPosition().y, place.y - 10);
}

TEST_F(TrackTest, TheBoulderSquashesAStandingHeroAndKnocksAJumpingOneBack) {
    run_->StartPlay();
    Play(0.3);
    BoulderChase& boulder = *run_->boulder;
    // The tween is killed first, as it would otherwise go on moving the boulder away from the
    // hero. The single step lets the run notice the contact.
    const auto catchUp = [&] {
        boulder.BoulderTween.Kill();
        boulder.Boulder->SetActive(true);
        boulder.Boulder->SetLocalPosition(run_->Hero().position + Vec3(0, 2, -1));
        Step();
    };
    ASSERT_TRUE(run_->Hero().touchGround);
    catchUp();
    ASSERT_TRUE(run_->IsHeroDead());
    const Vec3 flat = run_->Hero().position;
    // 1.8 seconds and then 0.3 more fall on either side of the two-second wait before the run
    // ends.
    Play(1.8);
    EXPECT_EQ(run_->Hero().position, flat);  // he stays under the stone
    EXPECT_EQ(host_->ends, 0);
    Play(0.3);
    EXPECT_EQ(host_->ends, 1);  // two seconds on, the run is over
    EXPECT_EQ(host_->missions["die_squashed"], 1);

    run_->ForceRebuild = true;
    run_->BuildLevel(false);
    run_->StartPlay();
    Play(0.3);
    InputFeed::Press({200, 100});
    Step();
    InputFeed::Release();
    ASSERT_FALSE(run_->Hero().touchGround);
    catchUp();
    ASSERT_TRUE(run_->IsHeroDead());
    EXPECT_FALSE(run_->Hero().goingRight);  // thrown back the other way
    ASSERT_TRUE(PlayUntil([&] { return host_->ends == 2; }, 5));
    // The host counts over both runs, so a total still at 1 means that the second death was not
    // booked as a squash.
    EXPECT_EQ(host_->missions["die_squashed"], 1);
}

TEST_F(TrackTest, PassingSawsCountsEachRunOfThemAndLavaSetsTheHeroOnFire) {
    run_->StartPlay();
    LayExactly({LevelSegment::GenerateStraight(6), LevelSegment::GenerateStraight(3),
                Body({sawBlock, sawBlock, empty, sawBlock, sawBlock}), LevelSegment::GenerateStraight(4),
                LevelSegment::GenerateStraight(4)});
    ASSERT_TRUE(PlayTo(3));
    // Four saws, but the gap parts them into two runs of two, and each run counts once.
    EXPECT_EQ(host_->signals["passSaws"], 2);
    EXPECT_EQ(host_->missions["over_saws"], 2);

    Backgrounds& lands = *run_->backgrounds;
    lands.CurrentBG = kFireBG;
    run_->ForceRebuild = true;
    run_->BuildLevel(false);
    // Set again so that the segment below is laid in this landscape, whichever one the rebuild
    // left current.
    lands.CurrentBG = kFireBG;
    LayExactly({Body({spikes, BlockType::block})});
    run_->StartPlay();
    ASSERT_TRUE(PlayUntil([&] { return run_->IsHeroDead(); }, 5));
    EXPECT_TRUE(run_->IsOnFire());
    EXPECT_EQ(host_->missions["catchfire"], 1);
}

}  // namespace
}  // namespace runner
