/*
 * Checks the platform component from start-up to its smaller services: session counts, restored
 * offers, notifications, and requests for reminders, ratings and videos. Much of its state lives
 * in the local registry and the user settings, so the tests write the past they need there, call
 * the platform, and read the same records back. Work that is spread over frames needs Step or Play
 * before its callback or message can be seen.
 */
#include <gmock/gmock.h>

#include "base/clock.h"
#include "engine/scene/object.h"
#include "engine/ui/ui.h"
#include "game/runner_platform/back_key.h"
#include "game/runner_platform/callback_invoker.h"
#include "game/runner_platform/config/offer.h"
#include "game/runner_platform/localization/localization_manager.h"
#include "game/runner_platform/overlay/overlay_template.h"
#include "game/runner_platform/overlay/zentavo_canvas.h"
#include "game/runner_platform/save/achievements.h"
#include "game/runner_platform/save/zentavo_save_manager.h"
#include "game/runner_platform/storage/local_registry.h"
#include "game/runner_platform/storage/user_settings.h"
#include "support/game_test.h"

namespace runner {
namespace {

class RunnerPlatformTest : public GameTest {
protected:
    Object& root = Object::CreateRoot("Runner");
    CallbackInvoker& invoker = root.Add<CallbackInvoker>();
    // The platform is added but not started, so a test can prepare the registry before it calls
    // InitPlatform.
    ZentavoPlatform& platform = root.Add<ZentavoPlatform>();
    LocalRegistry& registry = LocalRegistryManager::GetLocalRegistry();

    void PressBack() {
        StrikeBackKey([this] { Step(); });
    }
};

TEST_F(RunnerPlatformTest, StartingCountsTheSessionOnceAndCallsBackOnce) {
    // The last start was yesterday, so this one opens a new day: the day's sessions go from 3 back
    // to 1, and the days played from 1 to 2.
    registry.LastGameStart = Clock::Now().AddDays(-1);
    registry.SessionCountThisDay = 3;
    registry.PlayDayCount = 1;
    int calls = 0;
    platform.InitPlatform([&](const std::any&) { ++calls; });
    // The first start takes frames, so its callback must not come from inside the call.
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(PlayUntil([&] { return calls > 0; }));
    // The extra half second gives a second call time to show itself.
    Play(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(registry.SessionCountThisDay, 1);
    EXPECT_EQ(registry.PlayDayCount, 2);
    EXPECT_EQ(registry.SessionCountTotal, 1);

    // A later visit in the same process is ready at once, and counts nothing.
    platform.InitPlatform([&](const std::any&) { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(registry.SessionCountTotal, 1);
    EXPECT_EQ(LocalizationManager::Instance().Localize("ok_button"), "OK");
    // The achievements' definitions last for the process, so a later visit can still complete one.
    root.DestroyNow();
    EXPECT_NE(AchievementsManager::GetAchievementByID("phoenix"), nullptr);
}

// No social sign-in answers in this build, so its step waits for the time-out, which is never shorter than 5 s.
TEST_F(RunnerPlatformTest, TheSocialStepRunsOnceItsTimeOutEnds) {
    // A setting of 3 is raised to 5, so the step has not run after 4.9 seconds but has by 5.1.
    registry.Config.BackendRequestTimeout = 3;
    platform.InitPlatform({});
    Play(4.9);
    Run(R"(expect no log "Initializing Zentavo Backend")");
    Play(0.2);
    Run(R"(expect log "Initializing Zentavo Backend")");
}

TEST_F(RunnerPlatformTest, ARestoreThatHearsNothingEndsWithItsMessage) {
    ZentavoCanvas& canvas = AddOverlay(root);
    int ends = 0;
    platform.RestoreNonConsumableOffers([&](const Offer* offer) {
        // A null offer marks the end of the restore, so a listener must check for it before
        // reading the offer.
        EXPECT_EQ(offer, nullptr);
        ++ends;
    });
    // The screen is dimmed from the moment of the request, before there is a message to show.
    EXPECT_TRUE(canvas.BlackScreen->object.IsActive());
    Step(2);
    ASSERT_TRUE(canvas.MessagePopup->object.IsActive());
    EXPECT_EQ(canvas.MessagePopup->MainText->GetText(), Localize("restore_nopurchase"));
    // The end is reported when the message is closed, not when it appears.
    EXPECT_EQ(ends, 0);
    PressBack();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(canvas.MessagePopup->object.IsActive());
    EXPECT_FALSE(canvas.BlackScreen->object.IsActive());
}

TEST_F(RunnerPlatformTest, RestoredOffersAreHandedOnAndCounted) {
    ZentavoCanvas& canvas = AddOverlay(root);
    std::vector<const Offer*> heard;
    platform.RestoreNonConsumableOffers([&](const Offer* offer) { heard.push_back(offer); });
    const Offer* nilo = OfferManager::GetOfferById("Nilo");
    const Offer* removeAds = OfferManager::GetOfferById("RemoveAds");
    // The offers must be reported before the frames below run, since two quiet frames are enough
    // to end a restore.
    platform.RestoreComplete(nilo);
    platform.RestoreComplete(removeAds);
    Step(2);
    EXPECT_EQ(canvas.MessagePopup->MainText->GetText(), Localize("restore_x_purchase"));
    canvas.MessagePopup->Close();
    // The offers arrive in the order they were reported, and the closing null comes last, after
    // the message is closed.
    EXPECT_EQ(heard, (std::vector<const Offer*>{nilo, removeAds, nullptr}));
}

TEST_F(RunnerPlatformTest, NotificationsDueLaterGetConsecutiveIdsAndPastOnesGo) {
    const DateTime now = Clock::Now();
    const auto due = [&](std::string id, double hours) {
        const DateTime at = now.AddHours(hours);
        // Dates are subtracted without their times, so this counts midnights and not spans of 24
        // hours. From 10:15, 30 hours ahead is 1 day and "16:15".
        return LocalNotificationModel{.Id = std::move(id),
                                      .NumberOfDaysBeforeNotif = (at.Date() - now.Date()).Days(),
                                      .timeOfNotification = Concat(at.Hour(), ":", at.Minute())};
    };
    // The entry 30 hours in the past must take no number, or the ids below would have a gap or a
    // fourth member.
    registry.Config.BaseLocalNotifications = {due("base1", 30), due("gone", -30), due("base2", 50)};
    registry.GameLocalNotifications = {{due("past", -2)}};
    ZentavoPlatform::AddNotification("", now.AddHours(5), "body", "title");
    EXPECT_EQ(registry.GameLocalNotifications->size(), 1u);

    ZentavoPlatform::AddNotification("periodicGiftNotif", now.AddHours(26.5), "gift_body", "");
    // Three notifications are still to come, at 26.5, 30 and 50 hours, and they share one run of
    // ids from 1000. Adding one also clears the game's own entry that is two hours past.
    EXPECT_EQ(registry.NotificationsIdsCache, (std::set<int>{1000, 1001, 1002}));
    ASSERT_EQ(registry.GameLocalNotifications->size(), 1u);
    const LocalNotificationModel& gift = registry.GameLocalNotifications->front();
    // 26.5 hours cross a single midnight only if the clock reads earlier than 21:30, so this count
    // depends on the time the test starts at.
    EXPECT_EQ(gift.NumberOfDaysBeforeNotif, 1);
    EXPECT_EQ(gift.Title, Localize("game_name"));
    const DateTime at = now.AddHours(26.5);
    EXPECT_EQ(gift.timeOfNotification, Concat(at.Hour(), ":", at.Minute()));

    ZentavoPlatform::RemoveNotif("periodicGiftNotif");
    EXPECT_TRUE(registry.GameLocalNotifications->empty());
}

TEST_F(RunnerPlatformTest, AfterARefusalRemindersAreAskedForAgainADayLater) {
    // Each case gives the status, the hours since the last request and the expected answer.
    // Someone never asked may be asked at once, and after a refusal 23 and 25 hours lie on either
    // side of the one-day wait.
    const std::tuple<RequestNotificationsStatus, double, bool> cases[] = {
        {RequestNotificationsStatus::NeverAsked, 0, true},
        {RequestNotificationsStatus::AnsweredNo, 23, false},
        {RequestNotificationsStatus::AnsweredNo, 25, true},
    };
    for (const auto& [status, hoursAgo, ask] : cases) {
        ZentavoPlatform::SetRequestForNotificationsStatus(status);
        UserSettings::CurrentSettings().LastTimeAskedForNotifs = Clock::Now().AddHours(-hoursAgo);
        EXPECT_EQ(ZentavoPlatform::ShouldRequestForNotifications(), ask) << hoursAgo;
    }
}

TEST_F(RunnerPlatformTest, WithoutAdsOrARatingLinkNothingIsShown) {
    // It starts as true, so that the check below passes only if the callback came and said that
    // nothing was shown.
    bool rated = true;
    EXPECT_FALSE(ZentavoPlatform::DisplayRatingPopup([&](bool shown, bool) { rated = shown; }, false));
    EXPECT_FALSE(rated);
    bool rewarded = false;
    EXPECT_FALSE(platform.DisplayRewardedVideo([&](bool, bool) { rewarded = true; }));
    // Unlike the rating popup, a video that cannot be shown does not call back even later, so its
    // caller has to act on the returned false.
    Play(1);
    EXPECT_FALSE(rewarded);
}

}  // namespace
}  // namespace runner
