// The remote description of a newer version, and when the player is told of it.

#include "base/clock.h"
#include "base/json.h"
#include "engine/storage/settings.h"
#include "game/ads/config/app_config.h"
#include "game/services/day_number.h"
#include "game/services/fir_helper.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/session/sdk_manager.h"
#include "platform/backend.h"

namespace {

constexpr int kNoPrompt = 0;
constexpr int kOptional = 1;  // any other status is prompted at every check
// 30 hours.
constexpr int kMinutesBetweenPrompts = 1800;
constexpr int kShortestGameId = 4;
constexpr int kShortestLink = 11;

// What is known of the newer version. Parse reads it from the remote text, Save and Load take it
// through the settings, so checkUpdate can work from the last description that arrived. Load must
// use the keys that Save writes.
struct Update {
    int status = kNoPrompt;
    int version = 0;
    int graceDays = 0;  // since the install
    std::string gameId, title, description, link;

    // Status and version are read through At, without a fallback here; the other fields have one,
    // and the game's id falls back to this app's own.
    static Update Parse(const Json& json) {
        return {.status = json.At("status").AsInt(),
                .version = json.At("version").AsInt(),
                .graceDays = json.Has("day") ? json["day"].AsInt() : 0,
                .gameId = json["gameid"].TextOr(AppConfig::appid),
                .title = json["title"].TextOr(),
                .description = json["des"].TextOr(),
                .link = json["link"].TextOr()};
    }

    // Before anything has been saved the status is kNoPrompt, so checkUpdate stays quiet.
    static Update Load() {
        return {.status = Settings::GetInt("update_status", kNoPrompt),
                .version = Settings::GetInt("update_ver", AppConfig::verapp),
                .graceDays = Settings::GetInt("update_day_cf"),
                .gameId = Settings::GetText("update_gameid", AppConfig::appid),
                .title = Settings::GetText("update_title"),
                .description = Settings::GetText("update_des"),
                .link = Settings::GetText("update_link")};
    }

    void Save() const {
        Settings::SetInt("update_status", status);
        Settings::SetInt("update_ver", version);
        Settings::SetInt("update_day_cf", graceDays);
        Settings::SetText("update_gameid", gameId);
        Settings::SetText("update_title", title);
        Settings::SetText("update_des", description);
        Settings::SetText("update_link", link);
    }

    // One usable target is enough: an id of at least four characters or a link of at least eleven.
    bool LeadsSomewhere() const {
        return CharacterCount(gameId) >= kShortestGameId || CharacterCount(link) >= kShortestLink;
    }
};

// The first call marks the day of the install.
int DaysSinceInstall() {
    const int today = DayNumber(Clock::Now());
    // The default of -1 means that no day is stored. Later calls leave the day alone, so with 100
    // stored and today 103 the result is 3.
    if (Settings::GetInt("update_day_install", -1) < 0) Settings::SetInt("update_day_install", today);
    return today - Settings::GetInt("update_day_install");
}

// Divided before the cast, since a count of milliseconds may be too large for an int; 120,000 of
// them become 2.
int MinuteStamp() { return static_cast<int>(GameHelper::CurrentTimeMilisReal() / 60'000); }

bool OptionalPromptIsDue() {
    // Due at once for a build that has not prompted yet. For the same build, more than 1,800
    // minutes must have gone by; exactly 1,800 are not enough.
    return Settings::GetInt("update_ver_show") < AppConfig::verapp ||
           MinuteStamp() - Settings::GetInt("update_memtime_show") > kMinutesBetweenPrompts;
}

void NoteOptionalPrompt() {
    // Clearing the status silences checkUpdate until parserUpdateGame saves a description again.
    // The build and the minute stored below then hold back a prompt that would come too soon.
    Settings::SetInt("update_status", kNoPrompt);
    Settings::SetInt("update_ver_show", AppConfig::verapp);
    Settings::SetInt("update_memtime_show", MinuteStamp());
}

}  // namespace

void FIRhelper::parserUpdateGame() {
    const std::string text = platform::Backend::Get().RemoteText("cf_game_update_android");
    if (text.empty()) return;
    // Saved first, because checkUpdate reads the settings and takes no argument.
    Update::Parse(Json::Parse(text)).Save();
    checkUpdate();
}

void FIRhelper::checkUpdate() {
    // The next test calls DaysSinceInstall before anything else, so even a check that prompts
    // nothing marks the day of the install.
    const Update update = Update::Load();
    // The version is the last one that needs the update, so this build's own number prompts too.
    if (DaysSinceInstall() < update.graceDays || update.version < AppConfig::verapp) return;
    if (update.status == kNoPrompt || !update.LeadsSomewhere()) return;
    // Only an optional update is held back by time; any other status goes straight on to the
    // prompt.
    if (update.status == kOptional && !OptionalPromptIsDue()) return;

    SDKManager::Instance->showUpdate(update.version, update.status, update.gameId, update.link, update.title,
                                     update.description);
    // Other statuses are left stored, which is why they prompt again at the next check.
    if (update.status == kOptional) NoteOptionalPrompt();
}
