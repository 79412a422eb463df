// The run seen from the screens: turning, dying, continuing, pausing and the tutorial's waits.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "drive/runner_player.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/storage/settings.h"
#include "engine/ui/canvas.h"
#include "game/runner/effects/model_effects.h"
#include "game/runner/run/boulder_chase.h"
#include "game/runner/run/fire_ball.h"
#include "game/runner/run/follow_camera.h"
#include "game/runner/run/game_play_script.h"
#include "game/runner/track/track.h"
#include "scenes/runner_stage.h"
#include "support/engine_test.h"
#include "support/log_lines.h"

namespace runner {
namespace {

class RunTest : public EngineTest {
protected:
    Ref<Object> Start(bool tutorial) {
        Settings::SetFloat("rungame_training_count_time", 1000);
        host_->tutorial = tutorial;
        Ref<Object> stage = Template("Stage", [this](Object& root) { run_ = AddStagedRun(root, host_); }).Instantiate();
        Step(2);
        run_->StartPlay();
        return stage;
    }

    void Tap(Vec2 at = {200, 100}) {
        InputFeed::Press(at);
        Step();
        InputFeed::Release();
        Step();
    }

    // Until the hero stands on the first block of this segment.
    [[nodiscard]] bool RunTo(int segment) {
        return PlayUntil(
            [&] { return run_->Hero().currentBlock && run_->Hero().currentBlock.segment->Number == segment; });
    }

    std::shared_ptr<StageHost> host_ = std::make_shared<StageHost>();
    Ref<GamePlayScript> run_;
};

TEST_F(RunTest, ATurnScoresOncePerSegmentAndLightsTheCorner) {
    Start(false);
    ASSERT_TRUE(RunTo(1));
    Tap();
    EXPECT_FALSE(run_->Hero().goingRight);
    const LevelSegment& corner = *run_->track->Segment(1);
    const Ref<MeshRenderer> marker = corner.Blocks[0].AssociatedBlock->FindDescendant("Quad")->Get<MeshRenderer>();
    EXPECT_EQ(marker->materials.at(0).Get(), run_->track->ActiveTileMat.Get());
    EXPECT_EQ(host_->score, 1);

    ASSERT_TRUE(RunTo(2));
    Tap();
    EXPECT_EQ(host_->score, 2);
    EXPECT_EQ(host_->signals["turnCorner"], 2);
}

TEST_F(RunTest, TapsAtTheTopOfTheScreenOrByEscapeDoNothing) {
    Start(false);
    ASSERT_TRUE(RunTo(1));
    Tap({200, 0.9f * 720});
    InputFeed::KeyDown(Key::Escape);
    Step();
    InputFeed::KeyUp(Key::Escape);
    EXPECT_TRUE(run_->Hero().goingRight);
    InputFeed::Move({200, 100});  // a key counts while the pointer is low enough
    InputFeed::KeyDown(Key::Space);
    Step();
    InputFeed::KeyUp(Key::Space);
    EXPECT_FALSE(run_->Hero().goingRight);
}

TEST_F(RunTest, AnEarlyDeathEndsTheRunAndALaterOneOffersOneContinue) {
    Start(false);
    // Running straight on at the first corner.
    ASSERT_TRUE(PlayUntil([&] { return run_->IsOver(); }));
    EXPECT_EQ(host_->ends, 1);
    EXPECT_EQ(host_->continues, 0);

    run_->ForceRebuild = true;
    run_->BuildLevel(false);
    run_->StartPlay();
    for (int segment = 1; segment <= 3; ++segment) {
        ASSERT_TRUE(RunTo(segment));
        Tap();
    }
    ASSERT_TRUE(PlayUntil([&] { return run_->IsOver(); }));
    EXPECT_EQ(host_->continues, 1);

    run_->RestorePlayerOnTrack();
    EXPECT_FALSE(run_->IsHeroDead());
    // It chases on while the hero waits, and drops in afresh once the run resumes.
    EXPECT_TRUE(run_->boulder->IsShown());
    Play(2);
    EXPECT_TRUE(run_->boulder->IsShown());
    const LevelSegment& easy = *run_->track->Segment(run_->CurrentSegment());
    for (const LevelBlock& block : easy.Blocks) {
        EXPECT_TRUE(block.Type == BlockType::turnBlock || block.Type == BlockType::block ||
                    block.Type == BlockType::stairs || block.Type == BlockType::sawBlock ||
                    block.Type == BlockType::sawStairs);
    }
    EXPECT_TRUE(easy.Saws.empty());
    run_->Resume();
    EXPECT_TRUE(run_->boulder->IsShown());
    ASSERT_TRUE(PlayUntil([&] { return run_->IsOver(); }, 20));
    EXPECT_EQ(host_->ends, 2);  // no second continue
}

// Spikes throw the hero over backwards off the track. Whether he is then put back for a continue or shown on the start
// ring of the next track behind the home screen, he stands on his feet, not on his head inside the block.
TEST_F(RunTest, AHeroThrownOffIsBackOnHisFeetForTheContinueAndOnTheNextTrack) {
    const std::pair<const char*, void (*)(GamePlayScript&)> ways[] = {
        {"continue", [](GamePlayScript& run) { run.RestorePlayerOnTrack(); }},
        {"next track", [](GamePlayScript& run) { run.BuildLevel(false); }},
    };
    for (const auto& [name, putBack] : ways) {
        SCOPED_TRACE(name);
        Start(false);
        const Object& hero = *run_->HeroObject();
        const Vec3 scale = hero.LocalScale();
        Track& track = *run_->track;
        track.Clear(false);
        LevelSegment spiked = LevelSegment::GenerateStraight(10);
        spiked.Blocks[4].Type = BlockType::spikes;
        track.AddSegment(spiked, {.exact = true});
        track.AddSegment(LevelSegment::GenerateStraight(10), {.exact = true});
        ASSERT_TRUE(PlayUntil([&] { return run_->IsOver(); }, 20));
        ASSERT_TRUE(run_->IsHeroDead());

        putBack(*run_);
        Play(1);
        const Ref<Object> model = hero.FindChild("Model");
        ASSERT_TRUE(model);
        EXPECT_GT(Dot(model->LocalRotation() * Vec3(0, 1, 0), Vec3(0, 1, 0)), 0.999f);
        EXPECT_GT(Dot(model->LocalRotation() * Vec3(0, 0, 1), Vec3(0, 0, 1)), 0.999f);
        EXPECT_LT(Distance(model->LocalPosition(), Vec3()), 0.01f);
        EXPECT_LT(Distance(hero.LocalScale(), scale), 0.01f);
        run_->object.Destroy();
        Step();
    }
}

TEST_F(RunTest, ABeginnersRunsStartSlowAndReachFullSpeedByScore25) {
    Settings::SetFloat("rungame_training_count_time", 0);
    host_->tutorial = false;
    Template("Stage", [this](Object& root) { run_ = AddStagedRun(root, host_); }).Instantiate();
    Step(2);
    run_->StartPlay();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.8f);
    for (const auto& [score, scale] : std::vector<std::pair<int, float>>{{3, 0.8f}, {15, 0.9f}, {26, 1}}) {
        host_->score = score;
        Step();
        EXPECT_FLOAT_EQ(run_->TimeScale(), scale) << score;
    }
    EXPECT_FLOAT_EQ(Time::Scale(), 1);

    // Running time is stored as it goes; past five minutes of it, a run starts at full speed.
    Play(2.5);
    EXPECT_GT(Settings::GetFloat("rungame_training_count_time", 0), 1.9f);
    Settings::SetFloat("rungame_training_count_time", 301);
    run_->object.SetActive(false);
    run_->object.SetActive(true);  // the count is read when the run is shown
    run_->ForceRebuild = true;
    run_->BuildLevel(false);
    run_->StartPlay();
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST_F(RunTest, PausingStopsTimeAndIsRefusedInTheTutorial) {
    Start(false);
    Play(0.5);
    ASSERT_TRUE(run_->CanAutoPauseGame());
    run_->PauseGameplay();
    const Vec3 at = run_->Hero().position;
    Play(1);
    EXPECT_EQ(run_->Hero().position, at);
    run_->ResumeGameplay();
    Play(0.2);
    EXPECT_NE(run_->Hero().position, at);
}

TEST_F(RunTest, TheTutorialWaitsAtEachLessonForATapInTheLowerHalf) {
    Start(true);
    EXPECT_FALSE(run_->CanAutoPauseGame());
    run_->PauseGameplay();
    EXPECT_FALSE(run_->IsPaused());

    ASSERT_TRUE(PlayUntil([&] { return run_->IsWaitingForTap(); }));
    EXPECT_FLOAT_EQ(run_->Hero().position.z, 17);
    EXPECT_EQ(host_->steps.back(), 1);
    Tap({200, 0.6f * 720});  // too high
    EXPECT_TRUE(run_->IsWaitingForTap());
    Tap();
    EXPECT_FALSE(run_->IsWaitingForTap());
    EXPECT_FALSE(run_->Hero().goingRight);

    // Not turning at the next corner: back to the start, and the first lesson again. The death is reported with the
    // step in which it happened, not the one the hero goes back to.
    const LogLines logged;
    ASSERT_TRUE(PlayUntil([&] { return run_->IsWaitingForTap(); }));
    EXPECT_FLOAT_EQ(run_->Hero().position.z, 17);
    EXPECT_EQ(host_->ends, 0);
    EXPECT_TRUE(logged.Holds("Track TutorialDie step02"));
    EXPECT_TRUE(logged.Holds("kestrow_tutorial_die_2"));
}

// A beginner taps a little after the moment, at every corner and jump and at each lesson that waits for him. The slow
// zones before each of them must leave him the time, so that he gets through at the first try.
TEST_F(RunTest, TheTutorialCanBeFinishedWithTapsThatComeLate) {
    for (const float late : {0.2f, 0.25f, 0.3f}) {
        SCOPED_TRACE(late);
        host_ = std::make_shared<StageHost>();
        Settings::SetFloat("rungame_training_count_time", 0);  // a new player's slower runs
        host_->tutorial = true;
        Ref<Object> stage = Template("Stage", [this](Object& root) { run_ = AddStagedRun(root, host_); }).Instantiate();
        Step(2);
        run_->StartPlay();

        const int lateFrames = static_cast<int>(std::lround(late * 60));
        SurvivalPlayer player(*run_);
        player.ReactLate(lateFrames);
        int waited = 0;
        bool pressed = false;
        const bool finished = PlayUntil(
            [&] {
                if (std::exchange(pressed, false)) InputFeed::Release();
                waited = run_->IsWaitingForTap() ? waited + 1 : 0;
                if (waited > lateFrames) {
                    InputFeed::Press({200, 100});
                    pressed = true;
                    waited = 0;
                }
                player.Act();
                return host_->completions > 0;
            },
            120);
        player.Finish();
        EXPECT_TRUE(finished) << "on segment " << run_->CurrentSegment();
        EXPECT_EQ(host_->retries, 0);
        stage->Destroy();
        Step();
    }
}

// Each lesson that holds the hero glows as he stops, as the turn's does, and the glow goes once he has leapt.
TEST_F(RunTest, EachLessonGlowsWhileTheHeroWaitsForItsTap) {
    // A slow device's longer frames carry the hero a little further down his arc before he is held for the second
    // leap, so he hangs lower there than on a fast one.
    for (const int rate : {60, 15, 12, 10}) {
        SCOPED_TRACE(rate);
        host_ = std::make_shared<StageHost>();
        SetFrameRate(ScriptedRun::kFramesPerSecond);
        const Ref<Object> stage = Start(true);
        for (const int lesson : {1, 3, 5, 7}) {
            SCOPED_TRACE(lesson);
            if (lesson == 5) SetFrameRate(rate);  // the double jump's lesson, from its first tap
            ASSERT_TRUE(PlayUntil([&] { return run_->IsWaitingForTap(); }, 30));
            ASSERT_EQ(host_->steps.back(), lesson);
            Play(0.2);
            EXPECT_TRUE(host_->glowing) << "held at height " << run_->Hero().position.y;
            Tap();
            if (lesson != 1) {
                Play(0.2);
                ASSERT_TRUE(run_->Hero().inJump);
                EXPECT_FALSE(host_->glowing);
            }
            if (lesson == 1 || lesson == 3) {
                SurvivalPlayer player(*run_);
                const int after = lesson == 1 ? 2 : 4;
                ASSERT_TRUE(PlayUntil([&] {
                    player.Act();
                    return run_->CurrentSegment() == after && run_->Hero().goingRight;
                }));
                player.Finish();
            }
        }
        stage->Destroy();
        Step();
    }
}

// The tutorial ends as the hero steps onto the corner block of its last turn, and "Well done! Now run!" comes up
// there. A beginner who reads it and then taps must still make that corner: its zone goes on slowing the run, with
// the glow, until he has turned out of it, and then the run's own speed comes back.
TEST_F(RunTest, TheTutorialsLastCornerLeavesTimeToReadWellDoneBeforeTheTap) {
    // A new player, whose speed then rises with the score; and one who has run past the training's five minutes and
    // plays the tutorial again, whose runs go at full speed with nothing else to set it back.
    const struct {
        float ranSeconds, speedAfter;
    } kPlayers[] = {{0, 0.8f + 0.2f * 7 / 20}, {1000, 1}};
    for (const auto& each : kPlayers) {
        SCOPED_TRACE(each.ranSeconds);
        host_ = std::make_shared<StageHost>();
        Settings::SetFloat("rungame_training_count_time", each.ranSeconds);
        host_->tutorial = true;
        const Ref<Object> stage =
            Template("Stage", [this](Object& root) { run_ = AddStagedRun(root, host_); }).Instantiate();
        Step(2);
        run_->StartPlay();
        SurvivalPlayer player(*run_);
        bool pressed = false;
        ASSERT_TRUE(PlayUntil(
            [&] {
                if (std::exchange(pressed, false)) InputFeed::Release();
                if (run_->IsWaitingForTap()) {
                    InputFeed::Press({200, 100});
                    pressed = true;
                }
                player.Act();
                return host_->completions > 0;
            },
            120));
        player.Finish();
        if (pressed) InputFeed::Release();
        ASSERT_EQ(run_->CurrentSegment(), 12);
        ASSERT_FALSE(run_->Hero().goingRight == run_->Hero().currentBlock.segment->GoingRight) << "turned already";

        constexpr int kReadAndTapFrames = 48;  // 0.8 s: half a second to read the card, and the tap 0.3 s after
        for (int frame = 0; frame < kReadAndTapFrames; ++frame) {
            Step();
            ASSERT_TRUE(host_->glowing) << "frame " << frame;
            ASSERT_LT(Time::Scale(), 0.6f) << "frame " << frame;
        }
        Tap();
        EXPECT_EQ(run_->Hero().goingRight, run_->Hero().currentBlock.segment->GoingRight);
        EXPECT_EQ(host_->score, 12);

        ASSERT_TRUE(PlayUntil([&] { return !host_->glowing; }, 2));
        Step();
        EXPECT_FLOAT_EQ(Time::Scale(), each.speedAfter);
        EXPECT_FALSE(run_->IsHeroDead());
        stage->Destroy();
        Step();
    }
}

}  // namespace
}  // namespace runner

namespace runner {
namespace {

TEST_F(RunTest, AFireballComesUpTheSegmentTowardsTheHero) {
    Start(false);
    Track& track = *run_->track;
    track.Clear(false);
    const Track::Laying exact{.exact = true};
    track.AddSegment(LevelSegment::GenerateStraight(8), exact);
    track.AddSegment(LevelSegment::GenerateStraight(3), exact);  // one between the start and a fireball
    LevelSegment fire = LevelSegment::GenerateStraight(6);
    fire.HasFireBall = true;
    track.AddSegment(fire, exact);
    track.AddSegment(LevelSegment::GenerateStraight(6), exact);
    // The warning stands at the corner's outer edge, off the way in and the way on.
    const LevelSegment& after = *track.Segment(3);
    const Vec3 warning = track.Segment(2)->Elements.back()->LocalPosition();
    EXPECT_GE(Dot(after.StartPosition - warning, Heading(after.GoingRight)), 1.4f);
    EXPECT_LE(Dot(after.StartPosition - warning, Heading(!after.GoingRight)), -1.4f);

    ASSERT_TRUE(RunTo(1));
    Tap();
    EXPECT_FALSE(run_->fireBall->IsShown());
    ASSERT_TRUE(RunTo(2));
    Tap();
    ASSERT_TRUE(run_->fireBall->IsShown());
    const Vec3 start = run_->fireBall->Position();
    Play(0.5);
    const Vec3 now = run_->fireBall->Position();
    EXPECT_LT(Distance(now, run_->Hero().position), Distance(start, run_->Hero().position));
}

}  // namespace
}  // namespace runner

#include "drive/runner_player.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/runner/track/backgrounds.h"

namespace runner {
namespace {

TEST_F(RunTest, LeavingALandscapeUnlocksIt) {
    Start(false);
    Track& track = *run_->track;
    Backgrounds& lands = *track.backgrounds;
    track.Clear(false);
    const Track::Laying exact{.exact = true};
    for (int length : {6, 4, 4}) track.AddSegment(LevelSegment::GenerateStraight(length), exact);
    lands.CurrentBG = kFireBG;
    for (int length : {4, 4}) track.AddSegment(LevelSegment::GenerateStraight(length), exact);
    lands.CurrentBG = kSnowBG;
    for (int length : {4, 4, 6}) track.AddSegment(LevelSegment::GenerateStraight(length), exact);

    SurvivalPlayer player(*run_);
    ASSERT_TRUE(PlayUntil(
        [&] {
            player.Act();
            return run_->LastWalkedSegment() >= 6;
        },
        20));
    EXPECT_EQ(host_->unlocked, (std::vector<int>{kFirstBG, kFireBG}));
    EXPECT_EQ(host_->signals["unlockedBGs"], 2);
    EXPECT_EQ(host_->missions["section"], 2);
}

TEST_F(RunTest, ANewLandscapeHoldsItsColoursAWhileAndLightsItsFireLater) {
    Start(false);
    Backgrounds& lands = *run_->backgrounds;
    lands.SetBGLight(kFirstBG, 0, true);
    const Color before = lands.BGColor;
    lands.FadeBGLight(kFireBG, 0);
    EXPECT_FALSE(lands.SnowParticles->IsPlaying());
    Play(3);
    EXPECT_EQ(lands.BGColor, before);
    EXPECT_EQ(lands.FireParticles->ParticleCount(), 0);
    Play(1);
    EXPECT_GT(lands.FireParticles->ParticleCount(), 0);
    Play(6);
    EXPECT_EQ(lands.BGColor, lands.BGTemplates[kFireBG].Ambiences[0].BGColor);

    // The lava in the fire land's pits flows, five frames a second.
    const Ref<Water> lava = lands.object.Get<Water>();
    ASSERT_TRUE(lava);
    const Ref<Texture> shown = lava->waterMaterial->texture;
    Play(0.2);
    EXPECT_NE(lava->waterMaterial->texture.Get(), shown.Get());

    lands.FadeBGLight(kSnowBG, 0);
    EXPECT_TRUE(lands.SnowParticles->IsPlaying());  // at once
    Play(2);
    EXPECT_EQ(lands.FireParticles->ParticleCount(), 0);
}

TEST_F(RunTest, TheColumnsFadeIntoTheSkyBelowTheLowestStepsInView) {
    Start(false);
    Track& track = *run_->track;
    track.Clear(false);
    const Track::Laying exact{.exact = true};
    track.AddSegment(LevelSegment::GenerateStraight(6), exact);
    for (int segment = 0; segment < 4; ++segment) {
        track.AddSegment(LevelSegment::GenerateNew({0, {BlockType::stairs, BlockType::stairs}, false}, false, true),
                         exact);
    }
    Atmosphere::fog.on = false;  // as the loading that brings the runner in leaves the air
    run_->PauseGameplay();       // the fog follows the track also while paused
    Play(3);
    // The fade is the run camera's own, and leaves the air clear.
    EXPECT_FALSE(Atmosphere::fog.on);
    Camera& lens = *run_->backgrounds->Cam;
    ASSERT_TRUE(lens.ownFog && lens.ownFog->on);
    const Fog& fog = *lens.ownFog;
    EXPECT_EQ(fog.color, run_->backgrounds->BGColor);
    // The hero is still on the first segment; the steps of the next three keep their bricks above the fog.
    ASSERT_EQ(run_->CurrentSegment(), 0);
    const float lowest = track.Segment(3)->StartPosition.y;
    EXPECT_NEAR(fog.top, lowest - 0.2f, 0.05f);
    EXPECT_LT(fog.bottom, fog.top - 4);

    // The runner's other scenes, shown while the run is hidden, stand in clear air; no snow falls on the meadow
    // when the run is shown again.
    run_->backgrounds->SetBGLight(kFirstBG, 0, true);
    run_->object.SetActive(false);
    EXPECT_FALSE(lens.ownFog);
    run_->object.SetActive(true);
    Step(2);
    EXPECT_TRUE(lens.ownFog && lens.ownFog->on);
    EXPECT_FALSE(Atmosphere::fog.on);
    EXPECT_FALSE(run_->backgrounds->SnowParticles->IsPlaying());
}

TEST_F(RunTest, TheCameraZoomsOnlyFromTheThirdSegmentOn) {
    Start(false);
    const Ref<Camera> lens = run_->camera->Camera_;
    ASSERT_TRUE(PlayUntil([&] { return run_->Hero().currentBlock && run_->Hero().currentBlock.segment->Number == 1; }));
    Play(1.5);
    EXPECT_NEAR(lens->orthographicSize, FollowCamera::kBaseSize, 0.01);  // as the start's swing left it
}

// The zoom widens by how far the stretch up to the target zig-zags: each segment swings it by its length plus one,
// to one side and then to the other.
TEST_F(RunTest, TheZoomWidensWithTheZigZagOfTheStretchAhead) {
    Start(false);
    Track& track = *run_->track;
    track.Clear(false);
    const Track::Laying exact{.exact = true};
    for (int length : {3, 3, 3, 3, 4, 4, 9}) track.AddSegment(LevelSegment::GenerateStraight(length), exact);
    ASSERT_EQ(track.SegmentOffset(), 0);

    // From segment 4 to 6: 5, then 0, then 10 to the side, a range of 10 and 4 more than the base.
    FollowCamera& camera = *run_->camera;
    camera.UpdateCamObjective(4);
    const LevelSegment& target = *track.Segment(6);
    camera.UpdateCameraPos((target.StartPosition + target.EndPosition) / 2.0f, 4);
    EXPECT_NEAR(camera.Camera_->orthographicSize, camera.aspect * (FollowCamera::kBaseSize + 4), 0.01);
}

// The follow's easing, also on a share outside 0..1, which it is not clamped to.
TEST(FollowCamera, EasesInAndOutOnASquare) {
    for (const auto& [share, eased] : {std::pair{0.25f, 0.125f}, {0.5f, 0.5f}, {0.75f, 0.875f}, {1.5f, 0.5f}}) {
        EXPECT_FLOAT_EQ(FollowCamera::easeInOutCubic(share), eased) << share;
    }
}

// The track ahead runs down the screen. Whatever of it shows on a bare screen still shows, above a banner along the
// bottom, at 16:9, 20:9 and 4:3, and so does the hero.
TEST_F(RunTest, TheHeroAndTheTrackAheadShowAboveABannerAlongTheBottom) {
    constexpr float kBanner = 50;  // in pixels, about the share of the height that a banner takes on an upright phone
    // The upright shapes of 16:9, 20:9 and 4:3 screens, in a window as tall as the test's desktop.
    Display::SetOrientation(Orientation::Portrait);
    Start(false);
    int corner = 0;
    for (const Int2& window : {Int2{405, 720}, Int2{324, 720}, Int2{540, 720}}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        Display::SetWindowSize(window);
        ASSERT_TRUE(RunTo(++corner));
        Tap();
        const Camera& lens = *run_->camera->Camera_;
        const Vec2 screen = lens.PixelRect().size;
        ASSERT_EQ(screen, Vec2(window));
        const auto onScreen = [&] {
            std::vector<Vec3> places;
            places.push_back(run_->Hero().position);
            for (const auto& segment : run_->track->LevelSegments) {
                if (segment->Number < run_->Hero().currentBlock.segment->Number) continue;
                for (const LevelBlock& block : segment->Blocks) {
                    if (block.AssociatedBlock) places.push_back(block.AssociatedBlock->Position());
                }
            }
            std::vector<std::pair<Vec3, float>> shown;
            for (const Vec3& place : places) {
                const Vec3 at = lens.WorldToScreen(place);
                if (at.x >= 0 && at.x <= screen.x && at.y >= 0 && at.y <= screen.y) shown.emplace_back(place, at.y);
            }
            return shown;
        };
        const auto bare = onScreen();
        ASSERT_GT(bare.size(), 5u);
        ui::Canvas::EdgeCover banner;
        banner.Set(0, kBanner);
        Step();
        for (const auto& [place, height] : bare) {
            EXPECT_GE(lens.WorldToScreen(place).y, kBanner) << "at " << height << " on a bare screen";
        }
    }
}

}  // namespace
}  // namespace runner
