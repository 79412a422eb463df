/*
 * Checks the queue that runs actions in the game's frames, including actions added from another
 * thread. Entries wait for a step, run in order once due, and are held apart from the component,
 * so they pass to the next one until the game shuts down.
 */
#include "game/ads/ads_process_cb.h"

#include <thread>

#include "base/fault.h"
#include "engine/scene/frame.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace {

class AdQueueTest : public EngineTest {
protected:
    void Enqueue(char name, float seconds = 0) {
        AdsProcessCB::Instance().Enqueue([this, name] { ran += name; }, seconds);
    }

    std::string ran;
};

TEST_F(AdQueueTest, DueEntriesRunOnceInOrderAndAtTimeScaleZero) {
    EXPECT_THROW(AdsProcessCB::Instance(), EmptyRefError);
    Object::CreateRoot("Queue").Add<AdsProcessCB>();
    // A second component must not run the entries again.
    Object::CreateRoot("Second queue").Add<AdsProcessCB>();
    Time::SetScale(0);

    Enqueue('e', 2);
    // Queued while the queue is being worked through, 'd' still runs in the same step, after 'c'.
    AdsProcessCB::Instance().Enqueue([&] { Enqueue('d'); });
    // Delays of 0.0009 and -1 both count as due at once.
    Enqueue('a', 0.0009f);
    Enqueue('b', -1);
    AdsProcessCB::Instance().Enqueue(nullptr);
    // Joining ensures that 'c' is queued after 'b' and before the step.
    std::thread([&] { Enqueue('c'); }).join();
    EXPECT_EQ(ran, "");
    Step();
    EXPECT_EQ(ran, "abcd");
    Play(1.9);
    EXPECT_EQ(ran, "abcd");
    Play(0.2);
    EXPECT_EQ(ran, "abcde");
}

TEST_F(AdQueueTest, EntriesOutliveAFailedActionAndTheComponent) {
    Object& first = Object::CreateRoot("Queue");
    first.Add<AdsProcessCB>();
    AdsProcessCB::Instance().Enqueue([] { throw std::runtime_error("broken"); });
    Enqueue('a');
    // The failure is recorded as one fault, and 'a' behind it must still run exactly once.
    Step();
    EXPECT_EQ(TakeFaults().size(), 1u);

    first.DestroyNow();
    EXPECT_FALSE(AdsProcessCB::Exists());
    EXPECT_THROW(AdsProcessCB::Instance(), EmptyRefError);
    Object::CreateRoot("Queue").Add<AdsProcessCB>();
    Step();
    EXPECT_EQ(ran, "a");

    // They do not outlive the game, though.
    Enqueue('b', 1);
    Frame::ShutDown();
    Object::CreateRoot("Queue").Add<AdsProcessCB>();
    Play(2);
    EXPECT_EQ(ran, "a") << "an entry of a game that ended";
}

}  // namespace
