/*
 * Checks the order and timing of work that is put off: callbacks run by the invoker, completion
 * reported by the loading manager, and timed analytics events. Callbacks add a letter to a shared
 * string, so one comparison shows both which of them ran and in what order.
 */
#include "base/fault.h"
#include "engine/scene/frame.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/runner_platform/analytics_manager.h"
#include "game/runner_platform/callback_invoker.h"
#include "game/runner_platform/loading_manager.h"
#include "support/game_test.h"

namespace runner {
namespace {

class RunnerCallbackTest : public GameTest {
protected:
    CallbackInvoker& invoker = Object::CreateRoot("Invoker").Add<CallbackInvoker>();
    std::string ran;
    // The cast succeeds only if the argument holds exactly a char, so pass 'a' and not "a".
    const EventCallback note = [this](const std::any& name) { ran += std::any_cast<char>(name); };
};

TEST_F(RunnerCallbackTest, DelayedCallbacksFollowGameTimeAndMayChangeTheList) {
    // This one is due together with the others and comes first, so its exception must be recorded
    // as a fault without stopping those behind it.
    invoker.InvokeCallback([](const std::any&) { throw std::runtime_error("broken"); }, {}, 1);
    auto reschedule = [&](const std::any&) {
        // Cancelling by name from inside a callback also drops 'x', which shares the name and is
        // due at the same moment.
        invoker.CancelScheduledCallback("twice");
        invoker.InvokeCallback(note, 'b', 0);
    };
    invoker.InvokeCallback(reschedule, {}, 1, "twice");
    invoker.InvokeCallback(note, 'x', 1, "twice");
    invoker.InvokeCallback(note, 'a', 1, "once");

    Time::SetScale(0);
    Play(2);
    EXPECT_EQ(ran, "");
    Time::SetScale(1);
    // 62 frames are just over the one second of delay. The loop ends with the first frame that ran
    // something, so 'b', added with a delay of 0 during that frame, must run in it too, after 'a'.
    for (int frame = 0; frame < 62 && ran.empty(); ++frame) Frame::Step(1.0 / 60);
    EXPECT_EQ(ran, "ab");
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(RunnerCallbackTest, AnInstantCallbackQueuedByAnotherWaitsAFrame) {
    invoker.InvokeCallback([&](const std::any&) { invoker.InvokeCallback(note, 'b'); });
    invoker.InvokeCallback(note, 'a');
    Step();
    EXPECT_EQ(ran, "a");
    Step();
    EXPECT_EQ(ran, "ab");
}

TEST_F(RunnerCallbackTest, AnOpenBlockHoldsCompletionBack) {
    LoadingManager& loading = LoadingManager::Instance();
    loading.BeginLoadingBlock();
    loading.RegisterObjectToLoad(this);
    // Registering the same object twice counts once, since a single report is enough to finish it.
    loading.RegisterObjectToLoad(this);
    loading.WaitEverythingLoaded(invoker, [&] { ran += '!'; });
    loading.ReportObjectLoaded(this);
    EXPECT_EQ(ran, "");
    loading.EndLoadingBlock();
    loading.EndLoadingBlock();
    // One wait is answered twice across the two ends, so a callback given to the loading manager
    // must bear being run more than once.
    EXPECT_EQ(ran, "!!");
    EXPECT_TRUE(loading.EverythingLoaded());
}

TEST_F(RunnerCallbackTest, DesignEventsAreLimitedAndTimedFromTheFirstBeginning) {
    // Six parameters are one too many and the event is dropped, while five pass. "Valued" is
    // dropped because its own "value" parameter clashes with the value given beside it.
    AnalyticsManager::TrackDesign("Crowded", {}, platform::EventParams(6, {"key", "text"}));
    AnalyticsManager::TrackDesign("Full", 1.5f, platform::EventParams(5, {"key", "text"}));
    AnalyticsManager::TrackDesign("Valued", 1.5f, {{"value", "twice"}});
    AnalyticsManager::BeginTimedEvent("Run");
    Run("clock +2");
    // A second beginning does not restart the clock, so the time sent is 2 + 5 = 7.
    AnalyticsManager::BeginTimedEvent("Run");
    Run("clock +5");
    AnalyticsManager::EndTimedEvent("Run");
    Run(R"(expect no event Crowded
           expect event Full
           expect no event Valued
           expect call "Run_timed, {\"value\":7")");
}

}  // namespace
}  // namespace runner
