/*
 * Poses a small figure with clips and checks where its nodes end up and which events it sends. The
 * fixture builds Figure, Body and Arm, and With adds a driver to the figure: a player, which is
 * told which clip to play, or an animator, which picks states by parameters, triggers and layers.
 * Play and Step then let time pass, and the tests read transforms and the text that Ear gathered.
 * Clip offsets add to a node's rest position, so expected heights include Body's own 1. Tracks and
 * playback are also tested alone, without a scene.
 */
#include <gtest/gtest.h>

#include "engine/animation/animated_value.h"
#include "engine/animation/animation_player.h"
#include "engine/animation/animator.h"
#include "engine/animation/two_bone_aim.h"
#include "engine/render/model.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace {

// Stands in for a game component that clips can reach in two ways: by "Say" events, whose texts
// are strung together in the order of arrival, and by the animated field glow.
class Ear : public Component {
public:
    Ear() {
        Listen("Say", [this](const Message& message) {
            heard += message.text;
            // Runs after the text is stored, because the action may destroy this component.
            Call(onHeard);
        });
    }

    std::string heard;
    Action onHeard;
    float glow = 0;
};

// Tracks find the field by this name, so it has to be registered before a clip uses "glow".
const AnimatedValueRegistration kGlow(AnimatedField<&Ear::glow>("glow"));

// A clip of one second that holds a node so far above its rest.
ClipData Lift(std::string name, std::string node, float height, WrapMode wrap = WrapMode::Loop) {
    // A single key gives the same offset at any time, so a blend's share can be read straight from
    // the position: a lift of 4 at half weight adds 2.
    return ClipData(name, 1, wrap).Track(node, "move", {{0, {0, height, 0}}});
}

// The events are added out of order on purpose; they must still be sent by time, as "abc".
ClipData Talk(WrapMode wrap, float length = 1) {
    return ClipData("Talk", length, wrap)
        .Event(length, "Say", {"c"})
        .Event(0, "Say", {"a"})
        .Event(length / 2, "Say", {"b"});
}

class AnimationTest : public EngineTest {
protected:
    template <class Driver>
    Driver& With(std::initializer_list<ClipData> clips) {
        // The driver sits on the figure itself, so track paths such as "Body/Arm" start there and
        // Ear on the same object hears the events.
        Driver& driver = figure.Add<Driver>();
        for (const ClipData& clip : clips) driver.AddClip(MakeAsset<AnimationClip>(clip));
        return driver;
    }

    // The order of these members matters: each reference is made from one declared above it.
    Object& figure = Object::CreateRoot("Figure");
    Object& body = figure.AddChild("Body", {0, 1, 0});
    Object& arm = body.AddChild("Arm");
    Ear& ear = figure.Add<Ear>();
};

TEST_F(AnimationTest, TracksDriveNodesFromTheirRestAndTheLastPoseStays) {
    body.SetLocalScale(2);
    arm.SetLocalEuler({0, 30, 0});
    // Scale multiplies the rest: 2 * 0.5 = 1 at the start and 2 * 1.5 = 3 at the end. Turn adds to
    // it about the y axis, chosen by the last argument: 30 + 400 / 2 = 230 halfway. "Tail" names
    // no node here, and the other tracks must work regardless.
    auto& player = With<AnimationPlayer>({ClipData("Show", 1)
                                              .Track("Body", "scale", {{0, 0.5f}, {1, 1.5f}})
                                              .Track("Arm", "turn", {{0, 0}, {1, 400, Ease::Linear}}, 1)
                                              .Track("Body/Arm", "active", {{0, 0}, {0.75f, 1}})
                                              .Track("", "glow", {{0, 0}, {1, 8}})
                                              .Track("Tail", "move", {{0, 1}})});
    player.Play("Show");
    // Play sets the first pose at once; no step has run when the scale is read.
    EXPECT_EQ(body.LocalScale().x, 1);
    Play(0.5);
    EXPECT_NEAR(arm.LocalEuler().y, 230, 0.01f);
    EXPECT_NEAR(ear.glow, 4, 0.001f);
    EXPECT_FALSE(arm.IsActive());
    Play(0.6);
    EXPECT_FALSE(player.IsPlaying("Show"));
    EXPECT_TRUE(arm.IsActive());
    EXPECT_EQ(body.LocalScale().x, 3);

    // A finished clip leaves its last pose, but deactivation brings the rest values back.
    figure.SetActive(false);
    EXPECT_EQ(body.LocalScale().x, 2);
}

TEST(ClipTrack, SmoothKeysNeverOvershootAndALoopPassesThroughItsSeam) {
    // The steep climb to 10 would carry a careless curve above 11 before the fall, so the whole
    // second is sampled.
    const ClipTrack plateau{.keys = {{0, 0}, {0.1f, 10}, {0.9f, 11}, {1, 0}}};
    for (float time = 0; time < 1; time += 0.01f) ASSERT_LE(plateau.ValueAt(time, false).x, 11.0001f);

    // The values at 0.1 and 2.1 mirror each other only if the slope at the seam, where the loop
    // closes, equals the slope at the inner crossing at 2.
    const ClipTrack swing{.keys = {{0, 0}, {1, 1}, {2, 0}, {3, -1}, {4, 0}}};
    EXPECT_NEAR(swing.ValueAt(0.1f, true).x, -swing.ValueAt(2.1f, true).x, 0.0001f);
}

TEST_F(AnimationTest, CrossFadingInEveryFrameBlendsOnceAndReleasesOldValues) {
    auto& player = With<AnimationPlayer>({Lift("Low", "Arm", 2), Lift("High", "Body", 4)});
    player.Play("Low");
    // Fifteen frames are a quarter of a second, half of the fade. Asking again in each frame must
    // not restart it, so both clips have weight one half: Arm is at 2 / 2 = 1 and Body at 1 + 4 /
    // 2 = 3.
    for (int frame = 0; frame < 15; ++frame) {
        player.CrossFade("High", 0.5f);
        Step();
    }
    EXPECT_NEAR(arm.LocalPosition().y, 1, 0.001f);
    EXPECT_NEAR(body.LocalPosition().y, 3, 0.001f);
    EXPECT_TRUE(player.IsPlaying("Low"));
    Play(0.3);
    EXPECT_FALSE(player.IsPlaying("Low"));
    EXPECT_EQ(arm.LocalPosition().y, 0);

    // With "Low" faded out no clip moves Arm, so a position set by code has to stay.
    arm.SetLocalPosition({0, 7, 0});
    Play(2);
    EXPECT_EQ(arm.LocalPosition().y, 7);
    // "High" has run for about 2.55 s and is in its third pass. As Once it finishes that pass: at
    // 2.75 s it still plays, at 3.05 s it has stopped.
    player.SetWrapMode(WrapMode::Once);
    Play(0.2);
    EXPECT_TRUE(player.IsPlaying());
    Play(0.3);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AnimationTest, AMountDoesNotMoveItsRider) {
    // A player of its own makes Arm a separate figure, so the outer player's search for "Head"
    // must stop there.
    arm.Add<AnimationPlayer>();
    Object& ridersHead = arm.AddChild("Head");
    With<AnimationPlayer>({Lift("Nod", "Head", 1)}).Play("Nod");
    Step();
    EXPECT_EQ(ridersHead.LocalPosition().y, 0);
}

TEST(Playback, NoEventIsSkippedOrRepeated) {
    struct Case {
        WrapMode wrap;
        float start, speed;
        std::vector<float> frames;
        std::string heard;
    };
    // With a at 0, b at 0.5 and c at 1, a looped frame of 2.6 s crosses two full passes and then a
    // and b again. Backwards at speed 2, 0.8 s cover 1.6 s from the clip's end: c, b, a, then c
    // and b. Frames of zero length must not repeat an event they stand on.
    const Case cases[] = {
        {WrapMode::Once, 0, 1, {0.1f}, "a"},
        {WrapMode::Once, 0, 1, {5, 5}, "abc"},
        {WrapMode::Hold, 0, 1, {0, 0.5f, 0, 0.5f, 0.5f}, "abc"},
        {WrapMode::Loop, 0, 1, {2.6f}, "abcabcab"},
        {WrapMode::Loop, 0, 1, {0.5f, 0.5f, 0.25f}, "abca"},
        {WrapMode::Loop, 0.2f, 1, {0.7f}, "b"},
        {WrapMode::Once, 0, -1, {0.6f, 5}, "cba"},
        {WrapMode::Loop, 0, -2, {0.8f}, "cbacb"},
    };
    for (const Case& each : cases) {
        Playback playback(MakeAsset<AnimationClip>(Talk(each.wrap)), each.wrap, each.start, each.speed < 0);
        std::vector<ClipEvent> events;
        for (float seconds : each.frames) playback.Advance(seconds, each.speed, events);
        std::string heard;
        for (const ClipEvent& event : events) heard += event.argument.text;
        EXPECT_EQ(heard, each.heard) << "case " << &each - cases;
    }
    // This test has no fixture to clear up after it, so the clips made above are freed here.
    Asset::FreeAll();
}

TEST_F(AnimationTest, AClipThatEndsAlwaysSendsItsLastEvent) {
    auto& player = With<AnimationPlayer>({});
    // These lengths are whole numbers of frames, where rounding can put the last frame just before
    // or just after the end.
    for (int frames = 1; frames <= 40; ++frames) {
        player.AddClip(MakeAsset<AnimationClip>(Talk(WrapMode::Once, frames / 60.0f)));
        ear.heard.clear();
        player.Play("Talk");
        ASSERT_TRUE(PlayUntil([&] { return !player.IsPlaying(); }));
        ASSERT_EQ(ear.heard, "abc") << frames;
    }
}

TEST_F(AnimationTest, AnEventMayDestroyTheFigure) {
    // One frame spans several passes of this tiny clip, so more events are due when the first one
    // destroys the figure. They must be dropped.
    With<AnimationPlayer>({Talk(WrapMode::Loop, 0.002f)}).Play("Talk");
    int calls = 0;
    ear.onHeard = [&] {
        ++calls;
        // From here on the fixture's references to the figure, its children and Ear may no longer
        // be used.
        figure.DestroyNow();
    };
    Step(2);
    EXPECT_EQ(calls, 1);
}

// Builds two layers over one set of clips. A layer starts in the state declared first, so the base
// begins in Idle and the upper one in Empty, which shows nothing of its own.
class AnimatorTest : public AnimationTest {
protected:
    AnimatorTest() {
        AnimatorLayer& base = animator.AddLayer();
        base.State("Idle");
        base.State("Run").SpeedFrom("Pace");
        base.State("Talk");
        // Shares the clip of Talk but runs it backwards, so its end, which AtEnd waits for below,
        // is the clip's start.
        base.State("Rewind", "Talk").Speed(-1);
        base.From("Idle").To("Run").When("Gait", 2).Fade(0.5f);
        base.From("Run").To("Idle").Unless("Gait", 2).Fade(0);
        base.FromAny().To("Talk").On("Talk").Fade(0);
        base.FromEach({"Talk", "Rewind"}).To("Idle").AtEnd().Fade(0);

        AnimatorLayer& upper = animator.AddLayer();
        upper.EmptyState("Empty");
        upper.State("Swing");
        upper.From("Swing").To("Empty").AtEnd().Fade(0);
    }

    Animator& animator = With<Animator>({Lift("Idle", "Arm", 1), Lift("Run", "Body", 2), Talk(WrapMode::Once),
                                         Lift("Swing", "Arm", 5, WrapMode::Once).Event(1, "Say", {"!"})});
};

TEST_F(AnimatorTest, ParametersLeadThroughAFadeAndSetThePace) {
    animator.SetInt("Gait", 2);
    Play(0.25);
    EXPECT_TRUE(animator.CurrentState().Is("Idle"));
    EXPECT_TRUE(animator.NextState().Is("Run"));
    // Half of the 0.5 s fade has passed: 1 + 2 / 2 = 2.
    EXPECT_NEAR(body.LocalPosition().y, 2, 0.001f);

    animator.SetFloat("Pace", 4);
    Play(0.5);
    animator.Play("Run");
    EXPECT_FALSE(animator.NextState());
    // Progress counts passes and is not wrapped: 0.25 s at the normal pace, as Pace was not set
    // yet, and 0.5 s at 4 make 2.25. Playing the current state again without a start leaves it
    // running; giving a start, as below, moves it there.
    EXPECT_NEAR(animator.CurrentState().progress, 2.25f, 0.001f);
    animator.Play("Run", 0.2f);
    EXPECT_NEAR(animator.CurrentState().progress, 0.2f, 0.001f);
}

TEST_F(AnimatorTest, ATriggerActsOnceAtTheNextUpdate) {
    animator.SetTrigger("Talk");
    EXPECT_TRUE(animator.CurrentState().Is("Idle"));
    Step();
    EXPECT_EQ(ear.heard, "a");
    // Long enough for Talk to end. Had the trigger not been used up, Talk would begin again
    // instead of leaving Idle in place.
    Play(1.1);
    EXPECT_TRUE(animator.CurrentState().Is("Idle"));

    animator.Play("Rewind");
    EXPECT_LT(animator.CurrentState().speed, 0);
    Play(1.1);
    EXPECT_EQ(ear.heard, "abccba");
    EXPECT_TRUE(animator.CurrentState().Is("Idle"));
}

TEST_F(AnimatorTest, AnUpperLayerShowsOverTheBaseAndOutlastsItsChanges) {
    // The name is found in the upper layer, so the base stays in Idle. The upper value replaces
    // the base's lift of 1 rather than adding to it, which gives 5 and not 6.
    animator.Play("Swing");
    Play(0.5);
    EXPECT_EQ(arm.LocalPosition().y, 5);
    // Changing the base must not cut Swing short: its closing event still comes. Since Gait is not
    // 2, the base drops back from Run to Idle, which explains the final height of 1.
    animator.Play("Run");
    Play(0.6);
    EXPECT_EQ(ear.heard, "!");
    EXPECT_TRUE(animator.CurrentState(1).Is("Empty"));
    EXPECT_EQ(arm.LocalPosition().y, 1);
}

TEST_F(AnimatorTest, DeactivationResetsStatesParametersAndTriggers) {
    animator.SetInt("Gait", 2);
    Play(1);
    // One trigger is set before the deactivation and one during it; neither may start Talk
    // afterwards. Gait is forgotten too, or Run would follow.
    animator.SetTrigger("Talk");
    figure.SetActive(false);
    animator.SetTrigger("Talk");
    Step();
    figure.SetActive(true);
    Step();
    EXPECT_TRUE(animator.CurrentState().Is("Idle"));
    EXPECT_FALSE(animator.NextState());
    EXPECT_EQ(body.LocalPosition().y, 1);
    EXPECT_EQ(arm.LocalPosition().y, 1);
}

TEST_F(AnimatorTest, KeptValuesOutlastTheirClips) {
    animator.keepsValues = true;
    Step();
    // Talk has no tracks, so Arm would fall back to 0 if the lift from Idle were not kept.
    animator.Play("Talk");
    Play(0.5);
    EXPECT_EQ(arm.LocalPosition().y, 1);
}

TEST_F(AnimationTest, AimingReachesTheTargetAndLetsGo) {
    // Both bones are 1 long and the shoulder is at height 1, so targets up to 2 away can be
    // reached; the first is about 1.14 away.
    auto& aim = figure.Add<TwoBoneAim>();
    aim.upper = arm;
    aim.lower = arm.AddChild("Elbow", {0, -1, 0});
    aim.tip = aim.lower->AddChild("Hand", {0, -1, 0});
    aim.target = figure.AddChild("Target", {0.5f, 1.2f, 1});
    Step();
    EXPECT_LT(Distance(aim.tip->Position(), aim.target->Position()), 0.002f);

    // Out of reach: the arm stretches straight towards the target and ends 2 ahead of the
    // shoulder.
    aim.target->SetPosition({0, 1, 9});
    Step();
    EXPECT_LT(Distance(aim.tip->Position(), {0, 1, 2}), 0.002f);

    // Half weight lies midway between hanging down and pointing ahead, hence 45 degrees. Several
    // steps show that the aim starts from the rest each time and does not creep further.
    aim.weight = 0.5f;
    Step(5);
    EXPECT_NEAR(Angle(aim.tip->Position() - arm.Position(), kForward), 45, 0.1f);
    aim.weight = 0;
    Step();
    EXPECT_LT(Distance(aim.tip->Position(), {0, -1, 0}), 0.002f);
}

TEST_F(AnimationTest, PackagedGaitsFitTheirBodyPlans) {
    for (auto [model, clips, leg] : {std::tuple("models/sample_girl", "Clips/Figure", "LegL"),
                                     std::tuple("models/sample_fox", "Clips/Beast", "LegBR")}) {
        Object& walker = Model::Load(model)->AddTo(figure);
        auto& player = walker.Add<AnimationPlayer>(clips, "Walk");
        Play(0.2);
        EXPECT_NEAR(walker.FindDescendant(leg)->LocalEuler().x, 31, 1.1f) << model;
        // A track whose node is missing does nothing, so a wrong path in a packaged clip would
        // otherwise go unnoticed.
        for (const ClipTrack& track : player.FindClip("Run")->Data().tracks) {
            EXPECT_TRUE(walker.FindDescendant(track.path)) << track.path;
        }
    }
}

}  // namespace
