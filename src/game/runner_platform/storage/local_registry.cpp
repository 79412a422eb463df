/*
 * Keeps the device's own record, with its account, configuration, sessions and ad displays, as one
 * object in memory. The first request reads it from disk and removes duplicate ad entries, or else
 * builds a new one from the device's id and the packaged configuration. Callers change it through
 * the returned reference, and nothing is written until one of the save methods is called.
 */
#include "game/runner_platform/storage/local_registry.h"

#include "base/files.h"
#include "engine/scene/frame.h"
#include "engine/scene/resources.h"
#include "engine/storage/paths.h"
#include "game/runner_platform/analytics_manager.h"
#include "game/runner_platform/storage/file_manager.h"
#include "game/runner_platform/utils/data_utils.h"

namespace runner {
namespace {

// Because of its ending, FileManager stores this encrypted as "Registry.wtf".
constexpr auto kFileName = "Registry.json";

// Read at the first use in each run of the game.
std::optional<LocalRegistry> registry;
const FrameTask kForgetTheRegistry(FramePhase::ShutDown, [] { registry.reset(); });

// Each failure ends in a default GameConfig, so the caller always gets a usable object.
GameConfig PackagedConfig() {
    // A missing resource and an empty one are treated alike.
    const std::string text = Resources::Text("GameResources/GameConfig").value_or("");
    if (text.empty()) {
        Log::Error("Failed to load GameConfig resource");
        return {};
    }
    std::optional<LocalConfigHolder> holder = TryFromJson<LocalConfigHolder>(text);
    if (!holder) {
        Log::Error("Localconf could not be deserialized");
        AnalyticsManager::TrackErrorEvent("conf", "Local config could not be deserialized");
    }
    if (!holder || !holder->androidConfig) return {};
    // In the file the offers lie beside androidConfig, not inside it, so they are moved in before
    // the configuration is handed out.
    holder->androidConfig->Offers = std::move(holder->offers);
    // The explicit move is needed because this is a part of a local object, which a return
    // statement would otherwise copy.
    return std::move(*holder->androidConfig);
}

// A file that can't be opened counts as no registry, and GetLocalRegistry then builds a new one.
std::optional<LocalRegistry> StoredRegistry() try {
    return FileManager::GetJSONObject<LocalRegistry>(kFileName);
} catch (const FileError&) {
    return std::nullopt;
}

}  // namespace

DateTime LocalRegistry::GetLastAdDisplayDate(std::string_view adSpace) const {
    const auto found = std::ranges::find(AdsLastDisplays, adSpace, &AddSpaceDisplay::Space);
    return found == AdsLastDisplays.end() ? DateTime() : found->LastDisplay;
}

// An unknown space gives kNeverDisplayed, so callers should test for that constant before
// calculating with the result.
int LocalRegistry::GetLastAdDisplayPlayIndex(std::string_view adSpace) const {
    const auto found = std::ranges::find(AdsLastDisplays, adSpace, &AddSpaceDisplay::Space);
    return found == AdsLastDisplays.end() ? kNeverDisplayed : found->LastPlayIdx;
}

void AddSpaceDisplay::MapFields(FieldMapper& field) {
    field("space", Space);
    field("lastDisplay", LastDisplay);
    field("lastPlayIdx", LastPlayIdx);
}

void LocalRegistry::MapFields(FieldMapper& field) {
    field("account", Account);
    field("config", Config);
    field("notifcache", NotificationsIdsCache);
    field("adWarmUpRetryTimer", AdWarmUpRetryTimer);
    field("localNotifications", GameLocalNotifications);
    field("installDate", InstallDate);
    field("versionInstallDate", VersionInstallDate);
    field("lastPlayedVersion", LastPlayedVersion);
    field("lastRatedVersion", LastRatedVersion);
    field("lastGameStart", LastGameStart);
    field("sessionCountThisDay", SessionCountThisDay);
    field("sessionCountTotal", SessionCountTotal);
    field("playDayCount", PlayDayCount);
    field("adsLastDisplays", AdsLastDisplays);
    field("lastInterstitialAd", LastInterstitialAd);
    field("lastRewardedAd", LastRewardedAd);
    field("lastPlayIdx", LastPlayIdx);
    field("lastPlayIdxInSession", LastPlayIdxInSession);
    field("lastInterstitialAdIdx", LastInterstitialAdIdx);
    field("lastRewardedAdIdx", LastRewardedAdIdx);
    field("version", version);
}

// The packaged configuration is read only when there is no stored registry; a stored one brings
// its own. The reference is good until EraseRegistry or shutdown.
LocalRegistry& LocalRegistryManager::GetLocalRegistry() {
    if (registry) return *registry;
    registry = StoredRegistry();
    if (registry) {
        CleanupRegistry();
    } else {
        registry = LocalRegistry{.Account = {.DeviceUid = ZentavoUtils::GetDeviceUID()}, .Config = PackagedConfig()};
    }
    return *registry;
}

// Without a registry in memory this writes nothing, so saving can't replace the file with an empty
// record. A FileError passes through to the caller.
void LocalRegistryManager::SaveLocalRegistry() {
    if (registry) FileManager::SaveJSONObject(kFileName, *registry);
}

// True also comes back when there was nothing to save. Exceptions other than FileError still pass
// through.
bool LocalRegistryManager::TrySaveLocalRegistry() try {
    SaveLocalRegistry();
    return true;
} catch (const FileError& error) {
    Log::Error(error.what());
    return false;
}

void LocalRegistryManager::EraseRegistry() {
    // The copy in memory goes too, or the next save would write the erased data back. The next
    // GetLocalRegistry starts over.
    registry.reset();
    const std::filesystem::path plain = Paths::Data() / kFileName;
    DeleteFile(FileExists(plain) ? plain : FileManager::StoredPath(kFileName));
}

// Keeps the last entry of each space, walking from the back because later entries are the newer
// ones in the list's order. From A1, B1, A2 it keeps A2 and B1, in that reversed order, and
// reports 1 dropped.
void LocalRegistryManager::CleanupRegistry() {
    if (!registry) return;
    std::vector<AddSpaceDisplay>& displays = registry->AdsLastDisplays;
    std::vector<AddSpaceDisplay> kept;
    std::set<std::string> seen;
    for (auto display = displays.rbegin(); display != displays.rend(); ++display) {
        // The second member of insert's result is true only when the space wasn't in the set yet.
        if (seen.insert(display->Space).second) kept.push_back(*display);
    }
    // The count must be taken before the list is replaced below. It can't wrap below zero, as kept
    // holds at most one entry for each display.
    if (const size_t dropped = displays.size() - kept.size()) {
        Log::Info(Concat("Cleaned AdsLastDisplays in registry : ", dropped, " recs"));
    }
    displays = std::move(kept);
}

// Only the three numeric ids are taken over; SocialId, DeviceUid and Email stay as they are. The
// change is in memory until the registry is saved.
void LocalRegistryManager::UpdateAccountData(const AccountData& account) {
    AccountData& own = GetLocalRegistry().Account;
    own.UserId = account.UserId;
    own.DeviceId = account.DeviceId;
    own.PlayerSaveId = account.PlayerSaveId;
}

}  // namespace runner
