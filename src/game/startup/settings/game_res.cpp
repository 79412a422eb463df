/*
 * Keeps levels and balances as integers in the preferences store, under keys built from a name.
 * The enum overloads turn their type into such a name and pass it on. Every balance change ends in
 * doAddRes, at once or after a delay on the main thread, and that function alone reads, reports
 * and stores the new amount. The typed AddRes first updates achievements and the on-screen
 * counters, and then hands over to the named one.
 */
#include "game/startup/settings/game_res.h"

#include <algorithm>
#include <array>
#include <limits>

#include "base/text.h"
#include "game/screens/widgets/item_display.h"
#include "game/services/trackers/adjust_helper.h"
#include "game/sharing/log/log_event_api.h"
#include "game/startup/settings/player_prefs_base.h"
#include "game/startup/util/main_thread_dispatcher.h"
#include "game/startup/util/sdk_util.h"
#include "game/village/quests/quest_manager.h"

namespace {

constexpr int kFirstLevel = 1;
// Marks a balance that was never stored, which a plain 0 could not do, since 0 is a valid balance.
constexpr int kAbsent = -100000234;

// Owns its strings, because a delayed change outlives the views that the caller passed in.
struct Change {
    std::string resource;
    int value;
    std::string reason;
    bool isLogged;
    GameRes::ChangeCallback callback;
};

PlayerPrefsBase& Store() { return PlayerPrefsBase::Instance(); }

std::string_view LevelName(Level_type type) { return type == Level_type::Common ? "" : "normal"; }

// The common level is stored under "game_res_lv_cm" and the normal one under "game_res_lv_normal".
// Changing a name would lose sight of the levels already saved.
std::string LevelKey(std::string_view name) { return Concat("game_res_lv_", name.empty() ? "cm" : name); }

std::string BalanceKey(std::string_view resource) { return Concat("game_res_", resource); }

// A huge reward must not wrap round to a negative balance.
int Sum(int balance, int value) {
    using Limits = std::numeric_limits<int>;
    // The addition is done in 64 bits and then clamped: 2000000000 + 2000000000 gives 2147483647.
    return static_cast<int>(std::clamp<int64_t>(int64_t{balance} + value, Limits::min(), Limits::max()));
}

// Expects the amount as a positive number. Without a quest manager the spending is not counted.
void CountSpending(RES_type type, int amount) {
    const Ref<QuestManager> quests = QuestManager::Instance;
    if (!quests) return;
    if (type == RES_type::GOLD) quests->AddAchievementProgress(AchievementType::SpendGold, amount);
    if (type == RES_type::CRYSTAL) quests->AddAchievementProgress(AchievementType::SpendGem, amount);
}

void Report(const Change& change, int before, int after) {
    // A change of 0 is reported as a sink. The amount keeps its sign in both logs.
    const bool isSource = change.value >= 1;
    AdjustHelper::LogEvent(isSource ? AdjustEventName::ResGet : AdjustEventName::ResSpend,
                           {{"gold", ToText(change.value)}, {"des", change.reason}});
    LogEventApi::Instance().logResource({.lv = GameRes::LevelCommon(),
                                         .flowtype = isSource ? "source" : "sink",
                                         .itemtype = change.resource,
                                         .itemid = 1,
                                         .currency = change.resource,
                                         .amount = change.value,
                                         .vaB = before,
                                         .vaA = after,
                                         .des = change.reason});
}

// With a balance of 30 and a change of -50, the callback and the report get -20, the store gets 0
// and the result is false.
bool doAddRes(const Change& change) {
    const int before = GameRes::getRes(change.resource);
    const int after = Sum(before, change.value);
    // Runs before the new balance is stored, so a callback that calls getRes still reads the old
    // one.
    Call(change.callback, before, after);
    if (change.isLogged) Report(change, before, after);
    Store().setInt(BalanceKey(change.resource), std::max(after, 0));
    return after >= 0;
}

// Takes the change by value, so that the routine owns it during the wait. The balance is read
// afterwards and so includes changes made in the meantime.
Routine AddLater(Change change, float seconds) {
    co_await Seconds(seconds);
    doAddRes(change);
}

}  // namespace

int GameRes::LevelCommon() { return GetLevel(Level_type::Common); }

int GameRes::GetLevel(Level_type lvType) { return GetLevel(LevelName(lvType)); }

int GameRes::GetLevel(std::string_view nameLevel) { return Store().getInt(LevelKey(nameLevel), kFirstLevel); }

void GameRes::SetLevel(Level_type lvType, int lv) { SetLevel(LevelName(lvType), lv); }

void GameRes::SetLevel(std::string_view nameLevel, int lv) { Store().setInt(LevelKey(nameLevel), lv); }

void GameRes::IncreaseLevel(Level_type lvType) { IncreaseLevel(LevelName(lvType)); }

void GameRes::IncreaseLevel(std::string_view nameLevel) {
    SetLevel(Level_type::Common, LevelCommon() + 1);
    // An empty name already means the common level, which would otherwise rise by 2.
    if (!nameLevel.empty()) SetLevel(nameLevel, GetLevel(nameLevel) + 1);
}

void GameRes::transLevelOld2New() {
    const int old = Store().getInt("game_res_level", kFirstLevel);
    // The level can only go up here, so repeating the call does no harm.
    if (old > GetLevel(Level_type::Normal)) SetLevel(Level_type::Normal, old);
}

void GameRes::startLevel() {
    timeStartGame = SdkUtil::CurrentTimeMilis();
    timeEndGame = 0;
    duarationPlayLv = 0;
}

// Gives 0 when no level was started, so that no end time stands without a start.
void GameRes::endLevel() { timeEndGame = timeStartGame >= 1 ? SdkUtil::CurrentTimeMilis() : 0; }

std::string_view GameRes::KeyWord(RES_type type) {
    constexpr std::array kWords{"none", "gold", "crystal", "heart", "spin_ticket", "animal", "skin", "egg"};
    // NONE is -1, so the index is shifted by one: GOLD, 0, finds the second word. The words must
    // keep the order of the enum, and a value outside the list throws.
    return kWords.at(static_cast<int>(type) + 1);
}

int GameRes::getRes(std::string_view nameRes, int defaultva) {
    const int stored = Store().getInt(BalanceKey(nameRes), kAbsent);
    if (stored != kAbsent) return stored;
    // A default of 0 is not stored, so a later call with another default can still set the first
    // balance.
    if (defaultva != 0) Store().setInt(BalanceKey(nameRes), defaultva);
    return defaultva;
}

// Uses the same sum as doAddRes, so the check and the change agree as long as the balance stays
// the same between them.
bool GameRes::isAddRes(std::string_view nameRes, int value) { return Sum(getRes(nameRes), value) >= 0; }

bool GameRes::AddRes(RES_type type, int value, std::string_view desUpdate, bool isLog, float delayTime,
                     ChangeCallback cbAddRes) {
    // Counts the full amount asked for, even when the balance does not cover it.
    if (value < 0) CountSpending(type, -value);
    const int old = getRes(type);
    // Raised before the balance changes, with the expected result worked out here. Unlike the
    // stored balance, that figure is not held at 0.
    ItemDisplay::OnItemChange.Raise(old, Sum(old, value), type, 0, 0.75f);
    return AddRes(KeyWord(type), value, desUpdate, isLog, delayTime, std::move(cbAddRes));
}

bool GameRes::AddRes(std::string_view nameRes, int value, std::string_view desUpdate, bool isLog, float delayTime,
                     ChangeCallback cbAddRes) {
    Change change{std::string(nameRes), value, std::string(desUpdate), isLog, std::move(cbAddRes)};
    if (delayTime <= 0) return doAddRes(change);
    MainThreadDispatcher::Enqueue(AddLater(std::move(change), delayTime));
    // Says that the change is queued; the outcome of the later doAddRes is not passed on.
    return true;
}
