/*
 * Checks the small helpers for amounts, dates and the screen, and the queue that brings work from
 * other threads to the main one. The helpers are plain calls with fixed results, while the queue
 * needs its object in the scene and a frame for its work to run.
 */
#include <thread>

#include "engine/render/display.h"
#include "engine/scene/object.h"
#include "game/startup/util/main_thread_dispatcher.h"
#include "game/startup/util/sdk_util.h"
#include "support/game_test.h"

namespace {

using Utilities = GameTest;

TEST_F(Utilities, Amounts) {
    // Shortening starts at 10,000 and cuts off without rounding, so 2,500,000 becomes 2M.
    const std::pair<int64_t, const char*> shortened[] = {
        {9999, "9999"}, {10000, "10K"}, {2500000, "2M"}, {3000000000, "3B"}};
    for (const auto& [money, text] : shortened) EXPECT_EQ(SdkUtil::convertMoneyToString(money), text);
    const std::pair<int, const char*> grouped[] = {{0, ""}, {999, "999"}, {5007, "5,007"}, {1234567, "1234,567"}};
    for (const auto& [money, text] : grouped) EXPECT_EQ(SdkUtil::getMoney(money), text);
    EXPECT_EQ(SdkUtil::converMoney(-123456), "-123.456");
    // 3723 is 1 * 3600 + 2 * 60 + 3. Minutes and seconds are padded, hours are not.
    EXPECT_EQ(SdkUtil::int2TimeString(3723), "1:02:03");
}

TEST_F(Utilities, StampsAreSecondsUpToATrillion) {
    // Read as seconds, this stamp lies past the calendar's end and is held at its last year. One
    // more is taken as milliseconds, which falls in 2001.
    EXPECT_EQ(SdkUtil::timeStamp2DateTime(1'000'000'000'000).Year(), 9999);
    EXPECT_EQ(SdkUtil::timeStamp2DateTime(1'000'000'000'001).Year(), 2001);
    // One stamp is in seconds and the other in milliseconds. They are one hour apart, but the date
    // changes, so the answer is a whole day.
    EXPECT_EQ(SdkUtil::SubDay(DateTime(2025, 12, 31, 23).UnixSeconds(), DateTime(2026, 1, 1).UnixMilliseconds()), -1);
    // 31 December 2024 is day 366, so the sum is 365 + 1 - 366 = 0.
    EXPECT_EQ(SdkUtil::SubDay(DateTime(2025, 1, 1), DateTime(2024, 12, 31)), 0) << "a leap year counts 365 days";
}

TEST_F(Utilities, TheResolutionNeverResizesTheWindow) {
    Display::SetWindowSize({1024, 768});
    SdkUtil::setScreenResolution(85);
    EXPECT_FLOAT_EQ(Display::RenderScale(), 0.85f);
    EXPECT_EQ(Display::WindowSize(), Int2(1024, 768));
    // The shape of the window decides: 1024 by 768 is about 1.33 to 1, 2400 by 1080 about 2.22.
    EXPECT_TRUE(SdkUtil::isiPad());
    Display::SetWindowSize({2400, 1080});
    EXPECT_FALSE(SdkUtil::isiPad());
}

TEST_F(Utilities, ADispatchedStepMayEnqueueAnother) {
    EXPECT_THROW(MainThreadDispatcher::Instance(), std::logic_error);
    Object::CreateRoot("MainThreadExecutor").Add<MainThreadDispatcher>();
    int stepsOnMainThread = 0;
    // Adds one only when run on the main thread, so the total proves both the number of runs and
    // where they happened.
    const Action count = [&] { stepsOnMainThread += MainThreadDispatcher::IsMainThread(); };
    std::thread([&] {
        MainThreadDispatcher::Enqueue([&] {
            count();
            // Enqueued while the queue is being worked through, so it must wait for the next
            // frame: the count is 1 after the first step and 2 after the second.
            MainThreadDispatcher::Enqueue(count);
        });
    }).join();
    Step();
    EXPECT_EQ(stepsOnMainThread, 1);
    Step();
    EXPECT_EQ(stepsOnMainThread, 2);
}

}  // namespace
