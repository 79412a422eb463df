/*
 * Starts the runner's services and keeps the records they share. InitPlatform sets the loaders
 * going, they report to ModuleLoadingComplete, and the last awaited report schedules the
 * notifications and answers the caller. Plays, displayed ads and notifications are written into
 * the one registry of LocalRegistryManager and saved at once, while the save container and
 * UserSettings hold the player's choices. Start, video and restore requests keep the caller's
 * callback in a member until the result comes in, so a newer request replaces an older one.
 */
#include "game/runner_platform/zentavo_platform.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/frame.h"
#include "engine/scene/object.h"
#include "game/ads/ads_helper.h"
#include "game/runner/session/game_manager.h"
#include "game/runner_platform/analytics_manager.h"
#include "game/runner_platform/callback_invoker.h"
#include "game/runner_platform/localization/localization_manager.h"
#include "game/runner_platform/native_features_manager.h"
#include "game/runner_platform/overlay/zentavo_canvas.h"
#include "game/runner_platform/save/zentavo_save_manager.h"
#include "game/runner_platform/storage/local_registry.h"
#include "game/runner_platform/storage/user_settings.h"
#include "game/services/purchases/inapp_helper.h"

namespace runner {
namespace {

constexpr auto kSocialTimeOut = "TimeOutSocialAuth";
constexpr int kFirstNotificationId = 1000;

LocalRegistry& Registry() { return LocalRegistryManager::GetLocalRegistry(); }

void SaveRegistry() { LocalRegistryManager::TrySaveLocalRegistry(); }

const FrameTask kForgetTheStart(FramePhase::ShutDown, ZentavoPlatform::ForgetTheStart);

}  // namespace

// Refers into the shared registry, so its values change under the holder when
// LocalRegistryManager::UpdateConfig assigns a new configuration.
const GameConfig& Config() { return Registry().Config; }

void ZentavoPlatform::AtCreation() {
    // A second platform object destroys itself and leaves Instance alone, so the first stays in
    // charge across scene loads.
    if (Instance && Instance != this) {
        Log::Info("Zentavo GO start called while it already exists");
        return object.Destroy();
    }
    Instance = this;
    object.SurviveSceneLoads();
}

// ---- Starting

void ZentavoPlatform::InitPlatform(EventCallback initComplete) {
    // Once started, the platform answers at once, without loading anything or counting a session
    // again.
    if (platformInitialized_) return Call(initComplete, std::any());
    // Stored before the loaders start, so that one reporting at once finds it.
    platformLoadComplete_ = std::move(initComplete);
    Log::Info("Initializing Ads Framework");
    // Waits at least 5 seconds: a BackendRequestTimeout of 3 gives 5, and 12 gives 12. The name
    // lets OnSocialPlatformInitializationComplete cancel it.
    CallbackInvoker::Instance->InvokeCallback(Bind(this, [this](const std::any&) { TimeOutSocialAuth(); }), {},
                                              std::max(5.f, Config().BackendRequestTimeout), kSocialTimeOut);
    Log::Info("Initializing Social platform");
    Log::Info("Initializing Achievements");
    const EventCallback moduleLoaded = Bind(this, [this](const std::any&) { ModuleLoadingComplete(); });
    AchievementsManager::LoadAchievementsDefinition(moduleLoaded);
    Log::Info("Loading Localization");
    LocalizationManager::Instance().LoadLocalization(moduleLoaded);
    Log::Info("Initializing Analytics");
    AnalyticsManager::InitAnalytics();
    CountSession();
    ZentavoSaveManager::GameSaveContainer();
    if (GameManager::Instance) GameManager::Instance->UpdateCurrencyDisplay();
}

void ZentavoPlatform::CountSession() {
    LocalRegistry& registry = Registry();
    const DateTime now = Clock::Now();
    ++registry.SessionCountTotal;
    // Calendar days are compared, not spans of 24 hours: starts at 23:50 and 00:10 fall on two
    // days. LastGameStart must still hold the earlier start here, so it is set further down.
    if (registry.LastGameStart.Date() == now.Date()) {
        ++registry.SessionCountThisDay;
    } else {
        registry.SessionCountThisDay = 1;
        ++registry.PlayDayCount;
    }
    registry.LastPlayIdxInSession = 0;
    registry.LastGameStart = now;
    SaveRegistry();
}

void ZentavoPlatform::ModuleLoadingComplete() {
    ++totalLoadedModules_;
    Log::Info(Concat("callback of finished loading : ", totalLoadedModules_, " over ", CountOfModulesToLoad));
    // Exactly one report matches, so the steps below run once. CountOfModulesToLoad has to equal
    // the number of reports expected: too high and the start never completes, too low and it
    // completes before the last module.
    if (totalLoadedModules_ != CountOfModulesToLoad) return;
    Log::Info("Zentavo Initialization Complete");
    // Titles and bodies go through Localize, so scheduling waits until the modules, localization
    // among them, have reported.
    RegisterLocalNotifications();
    // Set before the callback, so that an InitPlatform call from inside it is answered at once.
    platformInitialized_ = true;
    CallOnce(platformLoadComplete_, std::any());
}

void ZentavoPlatform::OnSocialPlatformInitializationComplete() {
    // Only the first report has an effect; cancelling the timer below keeps the time-out from
    // following it.
    if (startedBackendInit_) return;
    startedBackendInit_ = true;
    CallbackInvoker::Instance->CancelScheduledCallback(kSocialTimeOut);
    Log::Info("Initializing Zentavo Backend");
    ZentavoSaveManager::GameSaveContainer().AchievementsProgression.RefreshAchievementsComplitionOnSocialPlatforms();
}

void ZentavoPlatform::InitializedBackend() {
    SaveGame(false);
    ModuleLoadingComplete();
}

void ZentavoPlatform::FacebookInitComplete() { Log::Info("Facebook has been initialized"); }

// ---- The player's records

void ZentavoPlatform::SaveGame(bool /*saveInBackend*/) { ZentavoSaveManager::SaveToDisk(); }

void ZentavoPlatform::ChangeLanguage(const std::string& languageCode) {
    LocalizationManager::Instance().LoadLocalization(languageCode);
}

void ZentavoPlatform::ReportAchievementSignal(const std::string& counter, int val, bool absolute, bool allowLower) {
    ZentavoSaveManager::GameSaveContainer().AchievementsProgression.UpdateAchievement(counter, val, absolute,
                                                                                      allowLower);
}

void ZentavoPlatform::PlayComplete() {
    Log::Info("Play complete");
    ++Registry().LastPlayIdx;
    ++Registry().LastPlayIdxInSession;
    SaveRegistry();
}

// ---- Videos

bool ZentavoPlatform::IsRewardedVideoAvailible() {
    Registry();
    return AdsHelper::Instance && AdsHelper::Instance->isGift4Show("", true);
}

bool ZentavoPlatform::DisplayRewardedVideo(RewardedVideoCallback adClosedCallback) {
    Log::Info("Request display of a rewarded video for adSpace : ");
    // Kept for the video's answer. When no video is available nothing here calls it, so the caller
    // has to act on the returned false.
    rVideoClosedCB_ = std::move(adClosedCallback);
    const bool available = IsRewardedVideoAvailible();
    if (available) {
        AdsHelper::Instance->showGift(
            "ridgeleap", 99,
            Bind(this,
                 [this](AD_State state) {
                     if (state != AD_REWARD_OK) return;
                     RecordRewardedDisplay();
                     Call(rVideoClosedCB_, true, true);
                 }),
            {.isShowWait = false, .isHideBtClose = false, .isAllowShow2 = true, .isautoClosentfullwhenClick = true});
    }
    return available;
}

void ZentavoPlatform::RewardedVideoCB(bool adDisplayed, bool rewardValidated) {
    // A video that was shown counts as displayed even when its reward was not validated.
    if (adDisplayed) RecordRewardedDisplay();
    Call(rVideoClosedCB_, adDisplayed, rewardValidated);
}

void ZentavoPlatform::RecordRewardedDisplay() {
    LocalRegistry& registry = Registry();
    registry.SetLastAdDisplay();
    registry.LastRewardedAd = Clock::Now();
    // The distance to LastPlayIdx gives the runs completed since this video: 12 against 9 makes
    // three.
    registry.LastRewardedAdIdx = registry.LastPlayIdx;
    SaveRegistry();
}

void ZentavoPlatform::RecordInterstitialDisplay() {
    LocalRegistry& registry = Registry();
    registry.SetLastAdDisplay();
    registry.LastInterstitialAd = Clock::Now();
    registry.LastInterstitialAdIdx = registry.LastPlayIdx;
    SaveRegistry();
}

// ---- Rating

bool ZentavoPlatform::RatingRequired() {
    const LocalRegistry& registry = Registry();
    // Without an address for rating, or with this version already rated, there is nothing to ask.
    // Two versions that are both still empty count as equal too.
    if (registry.Config.RatingUrl.empty() || registry.LastPlayedVersion == registry.LastRatedVersion) return false;
    return (Clock::Now() - registry.VersionInstallDate).TotalHours() >= registry.Config.RatingDelayHours;
}

bool ZentavoPlatform::DisplayRatingPopup(RewardedVideoCallback adClosedCallback, bool forceDisplay) {
    const bool display = forceDisplay || RatingRequired();
    if (!display) Call(adClosedCallback, false, false);
    return display;
}

// ---- Purchases

// The store of this build reports no restored offers, so the restore ends, empty-handed, in the next frame; otherwise
// the dimmed screen would stay for good.
void ZentavoPlatform::RestoreNonConsumableOffers(OfferRestoreDelegate callback) {
    restoreCB_ = std::move(callback);
    // Reset before RestorePurchases, so that an offer reported during that call counts towards
    // this restore.
    countOfRestored_ = 0;
    if (ZentavoCanvas::Instance) ZentavoCanvas::Instance->EnableBlackScreen();
    if (InappHelper::Instance) InappHelper::Instance->RestorePurchases();
    CallbackInvoker::Instance->InvokeCallback(Bind(this, [this](const std::any&) { RestoreComplete(std::any()); }));
}

// Takes single offers as well as the end of a restore. Two offers followed by an empty value call
// restoreCB_ twice and then show "restore_x_purchase"; an empty value alone shows
// "restore_nopurchase". When the message closes, OnRestoreEnd follows.
void ZentavoPlatform::RestoreComplete(const std::any& param) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing. The type has to match exactly: a pointer to a non-const Offer would not be taken
    // for an offer.
    if (const Offer* const* offer = std::any_cast<const Offer*>(&param); offer && *offer) {
        if (!restoreCB_) return Log::Error("Zentavo didn't find a callback to restore an offer");
        ++countOfRestored_;
        return restoreCB_(*offer);
    }
    ZentavoCanvas* canvas = ZentavoCanvas::Instance.Get();
    if (canvas) canvas->DisableBlackScreen();
    std::string message;
    if (countOfRestored_ > 0) {
        message = "restore_x_purchase";
    } else if (!param.has_value()) {
        message = "restore_nopurchase";
    } else {
        return;
    }
    const EventCallback closed = Bind(this, [this](const std::any&) { OnRestoreEnd(); });
    if (!canvas) return closed({});
    canvas->ShowMessagePopup(message, {.closeCallback = closed,
                                       .mainBtnLK = "ok_button",
                                       .useActionButton = false,
                                       .closeOnAction = true,
                                       .actionButtonTextLocKey = "ok_button"});
}

// The null offer tells the receiver that no more will come.
void ZentavoPlatform::OnRestoreEnd() { Call(restoreCB_, nullptr); }

// ---- Local notifications

void ZentavoPlatform::AddNotification(const std::string& id, DateTime dueDate, std::string body, std::string title) {
    // RemoveNotif ignores an empty id, so a notification without one could not be taken out again.
    if (id.empty()) return Log::Error("You have to specify an id for a notification");
    AddNotification({.Id = id,
                     .Title = std::move(title),
                     .BodyMessage = std::move(body),
                     .NumberOfDaysBeforeNotif = static_cast<int>(std::floor((dueDate - Clock::Now()).TotalDays())),
                     .timeOfNotification = Concat(dueDate.Hour(), ":", dueDate.Minute())});
}

void ZentavoPlatform::AddNotification(LocalNotificationModel notif) {
    auto& list = Registry().GameLocalNotifications;
    if (!list) list.emplace();
    list->push_back(std::move(notif));
    // Schedules the whole list anew and also saves the registry, in CleanUpUnusedNotifications.
    RegisterLocalNotifications();
}

void ZentavoPlatform::RemoveNotif(std::string_view notifId) {
    auto& list = Registry().GameLocalNotifications;
    if (!list || notifId.empty()) return;
    // Every entry with this id goes, since AddNotification accepts duplicates. The device is not
    // told; the entry is merely absent from the next pass.
    std::erase_if(*list, [&](const LocalNotificationModel& notif) { return notif.Id == notifId; });
    SaveRegistry();
}

// Makes one pass over the configured notifications and then the game's own, numbering them from
// 1000. One whose time has passed takes no number: if the second of three configured ones is past,
// the others get 1000 and 1001, and the game's first gets 1002. An id thus names a place in the
// pass, not a particular notification.
void ZentavoPlatform::RegisterLocalNotifications() {
    LocalRegistry& registry = Registry();
    const std::set<int> previous = GetNotificationsToReset();
    std::set<int> used;
    int next = kFirstNotificationId;
    if (registry.Config.BaseLocalNotifications) {
        for (LocalNotificationModel& notif : *registry.Config.BaseLocalNotifications) {
            // A past configured entry is only passed over, while a past entry of the game is
            // dropped from the registry below.
            if (notif.GetSecondsBeforeNotif() <= 0) continue;
            ScheduleNotification(next++, notif, used);
        }
    }
    if (registry.GameLocalNotifications) {
        std::vector<LocalNotificationModel>& list = *registry.GameLocalNotifications;
        std::vector<LocalNotificationModel> kept;
        for (LocalNotificationModel& notif : list) {
            Log::Info("Checking notif : " + notif.Title);
            if (notif.GetSecondsBeforeNotif() <= 0) {
                Log::Info("Deleting notif : " + notif.Title);
                continue;
            }
            Log::Info("Scheduling notif : " + notif.Title);
            ScheduleNotification(next++, notif, used);
            kept.push_back(std::move(notif));
        }
        list = std::move(kept);
    } else {
        Log::Info("There is no game notifs");
    }
    CleanUpUnusedNotifications(previous, std::move(used));
}

void ZentavoPlatform::ScheduleNotification(int notificationID, LocalNotificationModel& notification,
                                           std::set<int>& listOfIds) {
    if (notification.Title.empty()) notification.Title = "game_name";
    // Noted even while notifications are switched off, so NotificationsIdsCache lists the ids of
    // the pass, whether or not the device was given them.
    listOfIds.insert(notificationID);
    notification.Title = Localize(notification.Title);
    notification.BodyMessage = Localize(notification.BodyMessage);
    if (ZentavoSaveManager::GameSaveContainer().EnabledNotifications) {
        NativeFeaturesManager::ScheduleLocalNotif(notificationID, notification);
    }
}

// The device side of this build cannot withdraw a notification, so those of an earlier pass that are not scheduled
// again are only forgotten.
void ZentavoPlatform::CleanUpUnusedNotifications(const std::set<int>& /*allNotifsIDosToRemove*/,
                                                 std::set<int> newNotifIdsList) {
    LocalRegistry& registry = Registry();
    registry.NotificationsIdsCache = std::move(newNotifIdsList);
    Log::Info(
        Concat("Has game notifs : ", registry.GameLocalNotifications ? registry.GameLocalNotifications->size() : 0));
    // This save also stores the list changes made by AddNotification and
    // RegisterLocalNotifications, which do not save by themselves.
    SaveRegistry();
    Log::Info("Save game notifs");
}

std::set<int> ZentavoPlatform::GetNotificationsToReset() {
    return Registry().NotificationsIdsCache.value_or(std::set<int>());
}

void ZentavoPlatform::EnableLocalNotifications() {
    Log::Info("Enabling local notifications");
    // ScheduleNotification reads this flag, so it has to be set before the pass below.
    ZentavoSaveManager::GameSaveContainer().EnabledNotifications = true;
    ZentavoSaveManager::SaveToDisk();
    RegisterLocalNotifications();
}

void ZentavoPlatform::DisableNotifications() {
    ZentavoSaveManager::GameSaveContainer().EnabledNotifications = false;
    GetNotificationsToReset();
    // The game's own list stays in the registry, so EnableLocalNotifications can schedule it
    // again.
    Registry().NotificationsIdsCache = std::set<int>();
    SaveRegistry();
    ZentavoSaveManager::SaveToDisk();
}

bool ZentavoPlatform::ShouldRequestForNotifications() {
    const SettingModel& settings = UserSettings::CurrentSettings();
    // Only a refusal brings a waiting time: with a delay of 24 hours, a no from 10 hours ago gives
    // false, and one from 24 hours ago gives true.
    if (settings.RequestStatus != RequestNotificationsStatus::AnsweredNo) return true;
    return (Clock::Now() - settings.LastTimeAskedForNotifs).TotalHours() >= Config().RequestNotifsDelayHours;
}

void ZentavoPlatform::SetRequestForNotificationsStatus(RequestNotificationsStatus status) {
    SettingModel& settings = UserSettings::CurrentSettings();
    settings.LastTimeAskedForNotifs = Clock::Now();
    settings.RequestStatus = status;
    UserSettings::SaveSettings();
}

}  // namespace runner
