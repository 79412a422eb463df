/*
 * Checks the order in which components get their hooks, from creation to quitting, and what still
 * works when objects are destroyed, moved or replaced by a new scene in the middle of it. Probes
 * write a line for each hook into a shared trace, and code stored in a probe under a hook's name
 * runs inside that hook. Step runs frames. TakeTrace hands over the lines and empties the trace,
 * so some tests call it early to drop the lines that making their probes left.
 */
#include "base/event.h"
#include "engine/render/atmosphere.h"
#include "engine/render/display.h"
#include "engine/scene/per_run.h"
#include "engine/scene/probe.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using LifecycleTest = ProbeTest;

const Template kLeaf("Leaf", [](Object& root) { root.Add<Probe>(); });

// The child goes in before the root's own Probe, and the hooks follow that order. The hidden child
// is switched off while the tree is still being built, so its hooks do not run until something
// switches it on.
const Template kTree("Tree", [](Object& root) {
    root.AddChild("b", kLeaf);
    root.Add<Probe>();
    root.AddChild("hidden", kLeaf).SetActive(false);
});

const SceneRegistration kNextScene("Next", [](Object& stage) {
    stage.AddChild("x", kLeaf);
    stage.AddChild("y", kLeaf);
});

TEST_F(LifecycleTest, AnInstanceRunsAllCreationHooksThenAllEnableHooksAndStartsLater) {
    Object& tree = kTree.Instantiate();
    EXPECT_EQ(TakeTrace(), (Lines{"b creation", "Tree(Clone) creation", "b enable", "Tree(Clone) enable"}));

    // A trace line takes the name that the object has when the hook runs.
    tree.name = "a";
    Step();
    EXPECT_EQ(TakeTrace(), (Lines{"b start", "a start", "b frame", "a frame"}));

    tree.FindChild("hidden")->SetActive(true);
    tree.FindChild("hidden")->SetActive(false);
    Step();
    EXPECT_EQ(TakeTrace(), (Lines{"hidden creation", "hidden enable", "hidden disable", "b frame", "a frame"}));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndFreesNothingBeforeTheLastHook) {
    const Ref<Probe> parent = MakeProbe("parent");
    const Ref<Probe> child = MakeProbe("child", &parent->object);
    // The child's hook is the last to run; the parent has had its own already, yet may not be
    // freed before this one.
    child->in["destruction"] = [&] { EXPECT_TRUE(parent); };
    parent->in["frame"] = [&] { parent->object.Destroy(); };
    TakeTrace();
    Step();

    EXPECT_EQ(TakeTrace(), (Lines{"parent start", "child start", "parent frame", "child frame", "parent disable",
                                  "child disable", "parent destruction", "child destruction"}));
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Note("late"), EmptyRefError);
}

TEST_F(LifecycleTest, AComponentMayDestroyItsRootAtOnceInsideAnyHook) {
    for (const std::string hook : {"enable", "start", "frame", "disable", "destruction"}) {
        const Ref<Object> root = Object::CreateRoot("root");
        const Ref<Probe> probe = MakeProbe("probe", root.Get());
        probe->SetEnabled(false);
        probe->in[hook] = [&] {
            root->DestroyNow();
            EXPECT_FALSE(Scene::Find("root")) << hook;
            // The probe must last until its hook returns, though its root is destroyed by now.
            probe->object.name = "still usable";
        };
        probe->SetEnabled(true);
        Step();
        // After the enable, start and frame hooks the probe is already gone; the disable and
        // destruction hooks need this call to run at all.
        if (probe) probe->object.Destroy();
        Step();

        const Lines trace = TakeTrace();
        // The hook has renamed the object, so only the ending is matched. Destroying the root from
        // inside a destruction must not run the hook twice.
        EXPECT_EQ(std::count_if(trace.begin(), trace.end(), [](auto& line) { return line.ends_with("destruction"); }),
                  1);
        EXPECT_FALSE(root) << hook;
    }
}

TEST_F(LifecycleTest, AChildMovedOutByADisableHookLivesOn) {
    const Ref<Probe> parent = MakeProbe("parent");
    const Ref<Probe> child = MakeProbe("child", &parent->object);
    parent->in["disable"] = [&] { child->object.SetParent(nullptr); };
    parent->object.DestroyNow();
    Step();
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->IsRunning());
}

TEST_F(LifecycleTest, AThrowingHookIsReportedWithItsPathAndTheFrameGoesOn) {
    const Ref<Probe> thrower = MakeProbe("thrower", &Object::CreateRoot("root"));
    MakeProbe("next");
    thrower->in["frame"] = [] { Ref<Probe>()->Note("nothing"); };
    Step();
    EXPECT_EQ(TakeTrace().back(), "next frame");
    EXPECT_THAT(TakeFaults(), ElementsAre(testing::AllOf(HasSubstr("Ref<Probe>"), HasSubstr("root/thrower"))));
}

TEST_F(LifecycleTest, SubscriptionsAndCallbacksDieWithTheirOwner) {
    const Ref<Probe> first = MakeProbe("first"), second = MakeProbe("second"), third = MakeProbe("third");
    auto event = std::make_unique<Event<int>>();
    Lines heard;
    // The handler ends its owner, a later listener and the event itself, and then still writes to
    // heard. So it has to outlive its owner until it returns, and the raise has to reach the third
    // listener although the event is gone.
    event->Add(first, [&](int) {
        first->object.DestroyNow();
        second->object.DestroyNow();
        event.reset();
        heard.push_back("first");
    });
    event->Add(second, [&](int) { heard.push_back("second"); });
    event->Add(third, [&](int) { heard.push_back("third"); });
    const std::function<void(std::string)> late = Bind(second.Get(), &Probe::Note);
    Frame::Post(Bind(second, [&] { heard.push_back("posted"); }));

    event->Raise(1);
    Step();
    TakeTrace();
    late("called");
    EXPECT_EQ(heard, (Lines{"first", "third"}));
    EXPECT_EQ(TakeTrace(), Lines{});
}

TEST_F(LifecycleTest, ASceneLoadWaitsForActivationAndSparesOnlySurvivingRoots) {
    const Ref<Probe> keeper = MakeProbe("keeper"), leaver = MakeProbe("leaver");
    const Ref<Probe> child = MakeProbe("child", &leaver->object);
    keeper->object.SurviveSceneLoads();
    // This does not save the child: it is no root, and goes with leaver.
    child->object.SurviveSceneLoads();

    const auto load = Scene::Load("Next");
    load->allowActivation = false;
    Step(3);
    EXPECT_TRUE(leaver && !load->isDone);

    load->allowActivation = true;
    TakeTrace();
    Step();
    EXPECT_TRUE(keeper && !leaver && !child && load->isDone);
    const Lines trace = TakeTrace();
    // The first four lines are the disable and destruction of leaver and child; the new scene is
    // built only after them.
    EXPECT_EQ(Lines(trace.begin() + 4, trace.begin() + 8), (Lines{"x creation", "y creation", "x enable", "y enable"}));
    EXPECT_FALSE(Scene::Find("y")->Parent());
}

TEST_F(LifecycleTest, ShuttingDownRunsTheQuitHooksBeforeAnythingIsDestroyed) {
    MakeProbe("a")->object.SurviveSceneLoads();
    MakeProbe("b");
    TakeTrace();
    Frame::ShutDown();
    EXPECT_EQ(TakeTrace(), (Lines{"a quit", "b quit", "a disable", "b disable", "a destruction", "b destruction"}));
}

// The window stays open for a game started again in the same process, which must find the engine as the first did.
TEST_F(LifecycleTest, AGameStartedAgainFindsTimeTheWindowTheSkyAndItsObjectsAsTheFirstDid) {
    Step(30);
    // These values are moved off their starting ones, so that the checks after ShutDown can tell a
    // reset from no change.
    Time::SetScale(0.5f);
    Display::SetOrientation(Orientation::Portrait);
    Display::SetRenderScale(0.5f);
    Atmosphere::fog.on = true;
    Atmosphere::ambient = kBlack;
    struct Tally {
        int count = 0;
    };
    PerRun<Tally>::Get().count = 5;
    Frame::ShutDown();
    EXPECT_EQ(PerRun<Tally>::Get().count, 0);
    EXPECT_EQ(Time::FrameNumber(), 0);
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Display::GetOrientation(), Orientation::Landscape);
    EXPECT_EQ(Display::RenderScale(), 1);
    EXPECT_FALSE(Atmosphere::fog.on);
    EXPECT_EQ(Atmosphere::ambient, Atmosphere::kFirstAmbient);
}

}  // namespace
