/*
 * Plays tweens on a box and compares its pose with values worked out by hand for given moments.
 * Play and Step come from the engine fixture and advance the time; callbacks made by Note log
 * words whose order shows what ran and how often. The cases cover easing, the lifetime of tweens,
 * relative and looping motion, shakes, sequences, and control over several tweens at once.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "base/fault.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tween/material_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

MATCHER_P(IsAt, wanted, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    // The tolerance leaves room for rounding over many frames.
    return Distance(arg, wanted) < 0.002f;
}

class TweenTest : public EngineTest {
protected:
    // Linear, so that the position is in proportion to the time played and easy to predict.
    Tween Slide(float to, float seconds) {
        return TweenLocalPosition(box, TweenAxis::X, to, seconds).WithEase(Ease::Linear);
    }
    float X() const { return box.LocalPosition().x; }
    Action Note(std::string word) {
        return [this, word] { notes.push_back(word); };
    }

    Object& box = Object::CreateRoot("Box");
    std::vector<std::string> notes;
};

TEST(Ease, CurvesRunFromZeroToOneWithoutJumps) {
    for (int index = 0; index <= int(Ease::InOutBounce); ++index) {
        for (int i = 0; i < 1000; ++i) {
            // Over a step of 0.001, a limit of 0.02 allows a slope of up to 20, enough for the
            // steep curves but not for a break between two pieces of one.
            ASSERT_NEAR(Eased(Ease(index), i / 1000.0f), Eased(Ease(index), (i + 1) / 1000.0f), 0.02f) << index;
        }
    }
    // 1 - 0.5^4 = 0.9375. The next two are the peak of the overshoot, about 10% past the end, and
    // the lowest point of the first rebound.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuart, 0.5f), 0.9375f);
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
    EXPECT_NEAR(Eased(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 0.001f);
    EXPECT_EQ(EaseNamed("in-out-bounce"), Ease::InOutBounce);
    EXPECT_EQ(EaseNamed("out-back"), Ease::OutBack);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutByDefault) {
    const Tween tween = TweenPosition(box, {10, 0, 0}, 1).WithDelay(0.5f).OnComplete(Note("done"));
    Play(0.25);
    box.SetPosition({2, 0, 0});
    box.SetActive(false);
    Play(0.75);
    // The start is read as the delay ends, so it is 2 and not 0. After 1 s the tween has run for
    // 0.5 s of its one second, and the default ease is then at 0.75: 2 + 8 * 0.75 = 8.
    // Deactivating the box does not stop it.
    EXPECT_NEAR(X(), 8, 0.001f);
    Play(0.5);
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(tween);
    // The tween has already ended, so this must not call "done" a second time.
    tween.Complete();
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, DiesWithItsTargetOrItsOwnFault) {
    Object& doomed = Object::CreateRoot("Doomed");
    TweenScale(doomed, 2, 0.5f).OnComplete(Note("done"));
    // The setter would throw in every frame; the tween has to end at the first, leaving a single
    // fault and the slide beside it unharmed.
    TweenValue(box, 0, 9, 0.5f, [](int) { throw std::runtime_error("broken"); });
    Slide(1, 0.5f);
    doomed.Destroy();
    Play(1);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(TakeFaults().size(), 1u);
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
    Time::SetScale(0);
    Slide(1, 0.2f);
    Tween::DelayedCall(box, 0.2f, Note("called")).Unscaled();
    Play(0.5);
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(notes, ElementsAre("called"));
}

TEST_F(TweenTest, RelativeMovesAddUp) {
    // The two overlap from 0.1 s to 0.17 s, and the first overshoots. Each must add only its own
    // change since the last frame for the sum to come out at y = 0.5 - 0.2 = 0.3.
    TweenMoveBy(box, {0, 0.5f, 0}, 0.17f).WithEase(Ease::OutBack);
    TweenMoveBy(box, {1, -0.2f, 0}, 1).WithDelay(0.1f);
    Play(1.2);
    EXPECT_THAT(box.Position(), IsAt(Vec3(1, 0.3f, 0)));
}

TEST_F(TweenTest, WholeTurnsDoNotTakeTheShortWay) {
    // Euler angles wrap at 360, so whole turns are counted by summing the signed change of each
    // step. This holds while a step turns by less than 180 degrees.
    auto turnedBy = [&](Tween tween) {
        float total = 0;
        while (tween) {
            const float before = box.Euler().z;
            Step();
            total += DeltaAngle(before, box.Euler().z);
        }
        // Each measurement has to start from no rotation.
        box.SetRotation({});
        return total;
    };
    EXPECT_NEAR(turnedBy(TweenRotation(box, Vec3(0, 0, -1530), 2, TurnWay::Whole)), -1530, 0.1f);
    // Without whole turns, 270 is reached the short way, by -90.
    EXPECT_NEAR(turnedBy(TweenRotation(box, Vec3(0, 0, 270), 1)), -90, 0.1f);
    EXPECT_NEAR(turnedBy(TweenTurnBy(box, {0, 0, 720}, 1)), 720, 0.1f);

    box.SetEuler({0, 90, 0});
    // The box faces right, and a quarter turn about the world's z axis brings that to up. About
    // its own z axis the forward direction would not change at all.
    TweenTurnBy(box, {0, 0, 90}, 0.5f, TweenSpace::World).Complete();
    EXPECT_THAT(box.Forward(), IsAt(kUp));
}

TEST_F(TweenTest, PathsKeepAnEvenPaceBackAndForth) {
    // From the origin the legs are 3 and 1 long, 4 units in 4 s, so the pace is 1 unit per second.
    // At 3.5 s it is halfway along the second leg; at 6 s it has come back by 2 units, to x = 2.
    const Tween patrol = TweenPath(box, {{3, 0, 0}, {3, 0, 1}}, 4).WithEase(Ease::Linear);
    patrol.Loops(Tween::kForever, LoopStyle::BackAndForth);
    Play(3.5);
    EXPECT_THAT(box.Position(), IsAt(Vec3(3, 0, 0.5f)));
    Play(2.5);
    EXPECT_THAT(box.Position(), IsAt(Vec3(2, 0, 0)));
    // An endless tween has no end to jump to, so it plays on.
    patrol.Complete();
    EXPECT_TRUE(patrol.IsPlaying());
}

TEST_F(TweenTest, JumpsAndShakesEndWhereTheyShould) {
    TweenJump(box, {4, 0, 0}, 2, 1, 1);
    Play(0.5);
    EXPECT_THAT(box.Position(), IsAt(Vec3(2, 2, 0)));
    Play(0.5);

    float farthest = 0;
    TweenShake(box, {.seconds = 0.85f, .strength = 0.5f}).OnUpdate([&] {
        farthest = std::max(farthest, Distance(box.Position(), {4, 0, 0}));
    });
    Play(1);
    // Accepts about 0.4 to 0.5: the shake must come close to its strength without passing it.
    EXPECT_NEAR(farthest, 0.45f, 0.051f);
    EXPECT_EQ(box.Position(), Vec3(4, 0, 0));

    float widest = 0;
    // A scale other than 1 shows that the shake swings around the present value and returns to it.
    box.SetLocalScale(2);
    TweenShakeRotation(box, {.seconds = 1, .strength = 50});
    TweenShakeScale(box, {.seconds = 1, .strength = 0.75f}).OnUpdate([&] {
        widest = std::max(widest, Distance(box.LocalScale(), Vec3(2)));
    });
    Play(1.1);
    EXPECT_GT(widest, 0.5f);
    EXPECT_EQ(box.LocalScale(), Vec3(2));
    EXPECT_EQ(box.LocalRotation(), Quat());
}

TEST_F(TweenTest, SequencesRunTheirMembersInOrderEvenInOneJump) {
    // One round lasts 3 s: the slide to 2 with the scaling beside it, a wait until 2 s, then
    // "back" and the slide to -2. The call inserted at 0 comes first although it is added late.
    const Tween sequence = Tween::Sequence(box)
                               .Append(Slide(2, 1).OnComplete(Note("there")))
                               .Join(TweenScale(box, 3, 0.5f))
                               .AppendWait(1)
                               .AppendCall(Note("back"))
                               .Append(Slide(-2, 1))
                               .InsertCall(0, Note("first"))
                               .Loops(2)
                               .OnComplete(Note("done"));
    Play(2.25);
    // 0.25 s into the slide from 2 to -2: 2 - 4 * 0.25 = 1.
    EXPECT_NEAR(X(), 1, 0.001f);
    EXPECT_EQ(box.LocalScale().x, 3);
    Play(1.25);
    // At 3.5 s the second round is halfway through its first slide. It starts again from 0, which
    // gives 1; starting from -2 would give 0.
    EXPECT_NEAR(X(), 1, 0.001f);
    // The members still to come run their callbacks in order, and "done" follows once for both
    // rounds.
    sequence.Complete();
    EXPECT_EQ(X(), -2);
    EXPECT_THAT(notes, ElementsAre("first", "there", "back", "first", "there", "back", "done"));
}

TEST_F(TweenTest, ASequenceThatKillsItselfGoesNoFurther) {
    Tween sequence = Tween::Sequence(box);
    // The slide takes no time, so it would land in the same step as the kill if the sequence went
    // on.
    sequence.AppendCall([&] { sequence.Kill(); }).Append(Slide(5, 0)).OnComplete(Note("done"));
    Step(2);
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, CompletingAChainStopsAtItsNextLink) {
    int links = 0;
    Action hop = [&] { Slide(++links, 1).OnComplete(hop); };
    hop();
    // Completing the first link starts the second from its callback. Only tweens present at the
    // call are completed, or this chain would go on without end.
    Tweens::CompleteAndKill(box);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(links, 2);
    EXPECT_TRUE(Tweens::IsTweening(box));
    Tweens::Kill(box);
    Play(2);
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, PausingAllSparesLaterTweensAndRestartingIncludesDelays) {
    Slide(1, 1).WithDelay(0.5f);
    Play(1);
    Tweens::PauseAll();
    const Ref<Material> material = Material::Create();
    // Started after the pause, so it plays on while the slide stands at 0.5.
    TweenMaterial(*material, "_Height", 4, 0.5f);
    Play(1);
    EXPECT_NEAR(X(), 0.5f, 0.001f);
    EXPECT_EQ(material->GetFloat("_Height"), 4);

    Tweens::RestartAll();
    EXPECT_EQ(X(), 0);
    Play(0.75);
    // The delay of 0.5 s counts again, which leaves 0.25 s of movement.
    EXPECT_NEAR(X(), 0.25f, 0.001f);
}

}  // namespace
