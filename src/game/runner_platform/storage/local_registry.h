// What the runner remembers about this install: its configuration, sessions, ads and notifications.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/clock.h"
#include "game/runner_platform/config/game_config.h"
#include "game/runner_platform/storage/account_data.h"

namespace runner {

struct AddSpaceDisplay {
    AddSpaceDisplay() = default;
    AddSpaceDisplay(std::string space, int lastPlayIdx)
        : Space(std::move(space)), LastDisplay(Clock::Now()), LastPlayIdx(lastPlayIdx) {}

    std::string Space;
    DateTime LastDisplay;
    int LastPlayIdx = 0;

    void MapFields(FieldMapper& field);
};

struct LocalRegistry {
    static constexpr int kNeverDisplayed = -100;

    AccountData Account;
    GameConfig Config;  // taken from the packaged one when the registry is made, and never again
    std::optional<std::set<int>> NotificationsIdsCache;  // the ids last handed to the device
    float AdWarmUpRetryTimer = 60;
    std::optional<std::vector<LocalNotificationModel>> GameLocalNotifications;

    DateTime InstallDate = Clock::Now();
    DateTime VersionInstallDate = Clock::Now();
    std::string LastPlayedVersion;
    std::string LastRatedVersion;
    DateTime LastGameStart;
    int SessionCountThisDay = 0;
    int SessionCountTotal = 0;
    int PlayDayCount = 0;

    std::vector<AddSpaceDisplay> AdsLastDisplays;
    DateTime LastInterstitialAd;
    DateTime LastRewardedAd;
    int LastPlayIdx = 0;  // runs completed
    int LastPlayIdxInSession = 0;
    int LastInterstitialAdIdx = 0;  // LastPlayIdx at the last interstitial
    int LastRewardedAdIdx = 0;
    float version = -2.5f;

    const Offer* GetOfferById(const std::string& offerId) const { return Config.GetOfferById(offerId); }
    // The earliest date, and kNeverDisplayed, for an unknown space.
    DateTime GetLastAdDisplayDate(std::string_view adSpace) const;
    int GetLastAdDisplayPlayIndex(std::string_view adSpace) const;
    void SetLastAdDisplay() {}

    void MapFields(FieldMapper& field);
};

// Everyone shares the one registry and changes it in place; changes reach the disk when it is saved.
class LocalRegistryManager {
public:
    // Reads the stored registry at the first call, or makes one from the packaged configuration.
    static LocalRegistry& GetLocalRegistry();
    // Nothing before the registry has been asked for. Throws FileError.
    static void SaveLocalRegistry();
    // The same, with a failure logged.
    static bool TrySaveLocalRegistry();
    static void EraseRegistry();

    // Keeps only the newest display of each ad space, and reverses their order.
    static void CleanupRegistry();
    static void UpdateConfig(GameConfig config) { GetLocalRegistry().Config = std::move(config); }
    static void UpdateAccountData(const AccountData& account);
};

}  // namespace runner
