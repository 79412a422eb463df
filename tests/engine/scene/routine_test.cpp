/*
 * Runs coroutines and delayed calls on a small counting component and checks when they resume,
 * stop or fail. A test starts a routine through its component, advances frames of 1/60 s with the
 * fixture's Step, then reads the count. The count shows how far a routine got, as each one adds to
 * it before or after a wait.
 */
#include "base/fault.h"
#include "engine/scene/probe.h"
#include "engine/scene/time.h"

namespace {

using RoutineTest = ProbeTest;

class Counter : public Component {
public:
    int count = 0;

    // The first round runs before any wait, so the count is already 1 when Start returns.
    Routine CountEvery(float seconds, Action each = {}) {
        while (true) {
            Call(each);
            ++count;
            co_await Seconds(seconds);
        }
    }

    Routine ThrowLater() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    // The second increment is reached only if the inner routine finishes normally; a count of 1
    // therefore means that it was cut off.
    Routine CountAround(Routine inner) {
        ++count;
        co_await inner;
        ++count;
    }

    Routine CountAfter(Wait wait) {
        co_await wait;
        ++count;
    }
};

Ref<Counter> MakeCounter() { return Object::CreateRoot("counter").Add<Counter>(); }

TEST_F(RoutineTest, ARoutineRunsAtOnceAndStopsForGoodWhenItsObjectIsDeactivated) {
    const Ref<Counter> counter = MakeCounter();
    const RoutineHandle handle = counter->Start(counter->CountEvery(1));
    EXPECT_EQ(counter->count, 1);
    counter->SetEnabled(false);
    // 59 frames fall just short of the one second wait, and the 60th completes it. Disabling the
    // component does not hold the routine back; deactivating its object below does.
    Step(59);
    EXPECT_EQ(counter->count, 1);
    Step();
    EXPECT_EQ(counter->count, 2);

    counter->object.SetActive(false);
    counter->object.SetActive(true);
    Step(120);
    EXPECT_EQ(counter->count, 2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ARoutineEndsWithItsOwnObjectAlsoWhenAnotherRunsIt) {
    const Ref<Counter> host = MakeCounter(), guest = MakeCounter();
    int rounds = 0;
    // The host runs a routine that belongs to the guest. Round 1 comes at once and the others a
    // frame apart; the third destroys the guest from inside its own routine, which must end there
    // without resuming the host.
    host->Start(host->CountAround(guest->CountEvery(0, [&] {
        if (++rounds == 3) guest->object.DestroyNow();
    })));
    Step(10);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(host->count, 1);
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndItsCallersOnly) {
    const Ref<Counter> broken = MakeCounter(), sound = MakeCounter();
    broken->Start(broken->CountAround(broken->ThrowLater()));
    sound->Start(sound->CountAround(sound->CountAfter(NextFrame())));
    Step(2);
    EXPECT_EQ(broken->count, 1);
    // One before the inner routine, one inside it after the frame, one after it: 3. The broken
    // chain stays at 1.
    EXPECT_EQ(sound->count, 3);
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(RoutineTest, AtTimeScaleZeroOrUnderAHoldOnlyFramesAndRealTimeGoOn) {
    for (const bool held : {false, true}) {
        const Ref<Counter> scaled = MakeCounter(), real = MakeCounter();
        std::optional<Time::Hold> hold;
        if (held) hold.emplace();
        // With a hold the scale is 1, so that the hold alone must stop the time. It ends with each
        // round of the loop.
        Time::SetScale(held ? 1 : 0);
        for (const Wait& wait : {Seconds(0.1f), NextPhysicsStep()}) scaled->Start(scaled->CountAfter(wait));
        for (const Wait& wait : {RealSeconds(0.1f), NextFrame(), EndOfFrame()}) real->Start(real->CountAfter(wait));
        // 30 frames are 0.5 s of real time, well past the 0.1 s waits.
        Step(30);
        EXPECT_EQ(scaled->count, 0);
        EXPECT_EQ(real->count, 3);
    }
}

TEST_F(RoutineTest, DelayedCallsGoOnWhileInactiveAndCanBeCancelledByName) {
    const Ref<Counter> counter = MakeCounter();
    Lines calls;
    counter->object.SetActive(false);
    counter->After(0, [&] {
        calls.push_back("first");
        counter->After(0, [&] { calls.push_back("second"); });
    });
    counter->After("cancelled", 0.1f, [&] { calls.push_back("cancelled"); });
    counter->Every("tick", 0.5f, 0.5f, [&] { calls.push_back("tick"); });
    counter->CancelCalls("cancelled");
    Step();
    // A call made from within a call waits for the next frame even with no delay, so "second" is
    // not there yet.
    EXPECT_EQ(calls, Lines{"first"});

    counter->object.DestroyAfter(1.1f);
    // The ticks come at 0.5 s and 1 s; the object is gone at about 1.1 s, before a third at 1.5 s,
    // though 3 s are played.
    Step(180);
    EXPECT_EQ(calls, (Lines{"first", "second", "tick", "tick"}));
}

}  // namespace
