// Starts the runner's framework, and is then the door to all that a platform provides: saving, the language,
// achievements, rewarded videos, the rating prompt, restored purchases and local notifications.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "base/date_time.h"
#include "engine/scene/component.h"
#include "game/runner_platform/event_callback.h"

namespace runner {

enum class RequestNotificationsStatus;
struct GameConfig;
struct LocalNotificationModel;
struct Offer;

using RewardedVideoCallback = std::function<void(bool adDisplayed, bool rewardValidated)>;
// Called for each restored offer, and with null at the end.
using OfferRestoreDelegate = std::function<void(const Offer* offerToRestore)>;

// The registry's configuration.
const GameConfig& Config();

class ZentavoPlatform : public Component {
public:
    static constexpr int CountOfModulesToLoad = 2;
    static inline Ref<ZentavoPlatform> Instance;

    // ---- Starting. Once the framework is ready, it stays so until the game shuts down, and later calls call back at
    // once.
    void InitPlatform(EventCallback initComplete);
    static void ForgetTheStart() { platformInitialized_ = false; }
    void ModuleLoadingComplete();
    // The social sign-in of this build never answers, so the step runs when this time-out ends.
    void TimeOutSocialAuth() { OnSocialPlatformInitializationComplete(); }
    void OnSocialPlatformInitializationComplete();
    void InitializedBackend();
    static void FacebookInitComplete();

    // ---- The player's records
    static void SaveGame(bool saveInBackend = false);
    static void ChangeLanguage(const std::string& languageCode);
    static void ReportAchievementSignal(const std::string& counter, int val, bool absolute = false,
                                        bool allowLower = false);
    static void PlayComplete();

    // ---- Videos. The callback comes only when the reward has been earned; false means that no video was ready.
    static bool IsRewardedVideoAvailible();
    bool DisplayRewardedVideo(RewardedVideoCallback adClosedCallback);
    void RewardedVideoCB(bool adDisplayed, bool rewardValidated);
    static void RecordRewardedDisplay();
    static void RecordInterstitialDisplay();

    // ---- Rating. There is no prompt to show, so only a refusal calls back.
    static bool RatingRequired();
    static bool DisplayRatingPopup(RewardedVideoCallback adClosedCallback, bool forceDisplay);

    // ---- Purchases
    static bool IsInAppStoreAvailable() { return true; }
    void RestoreNonConsumableOffers(OfferRestoreDelegate callback);
    // An Offer is one that was restored. Anything else ends the restore.
    void RestoreComplete(const std::any& param);
    void OnRestoreEnd();

    // ---- Services that this build does not have
    static void SubmitScoreToLeaderBoard(int /*score*/, std::string_view /*leaderBoardId*/) {}
    static void ShowStoreLeaderBoard(std::string_view /*leaderboardId*/) {}
    static void DisplayAchievements() {}
    static void DisplayRequestNotifications(const EventCallback& /*requestCallback*/ = {}) {}

    // ---- Local notifications. `body` and `title` are text keys.
    static void AddNotification(const std::string& id, DateTime dueDate, std::string body, std::string title);
    static void AddNotification(LocalNotificationModel notif);
    static void RemoveNotif(std::string_view notifId);
    // Hands all that still lie in the future to the device, under fresh ids.
    static void RegisterLocalNotifications();
    static std::set<int> GetNotificationsToReset();
    static void EnableLocalNotifications();
    static void DisableNotifications();
    static bool ShouldRequestForNotifications();
    static void SetRequestForNotificationsStatus(RequestNotificationsStatus status);

private:
    static inline bool platformInitialized_ = false;

    void AtCreation() override;
    static void CountSession();
    static void ScheduleNotification(int notificationID, LocalNotificationModel& notification,
                                     std::set<int>& listOfIds);
    static void CleanUpUnusedNotifications(const std::set<int>& allNotifsIDosToRemove, std::set<int> newNotifIdsList);

    bool startedBackendInit_ = false;
    int totalLoadedModules_ = 0;
    int countOfRestored_ = 0;
    EventCallback platformLoadComplete_;
    RewardedVideoCallback rVideoClosedCB_;
    OfferRestoreDelegate restoreCB_;
};

}  // namespace runner
