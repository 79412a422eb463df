// The player's level, experience and name.
#include <stdexcept>

#include "game/creatures/player/player.h"
#include "game/startup/pages/popup_manager.h"
#include "game/startup/settings/game_res.h"
#include "game/startup/settings/pref.h"
#include "game/startup/settings/stored_setting.h"
#include "game/village/quests/quest_events.h"
#include "game/village/rewards/ui_level_up.h"

namespace {

constexpr StoredInt kLevel{"Player_Level", 1, StoredIn::Pref};
constexpr StoredInt kExp{"Player_Exp", 0, StoredIn::Pref};
constexpr const char* kNameKey = "Player_Name";

// The experience needed to leave each level.
constexpr std::array kLevelTable{0,     200,   600,   1000,  1500,  2000,  3000,  4000,  8000,  12000,
                                 16000, 22000, 26000, 30000, 35000, 40000, 45000, 50000, 55000, 60000};

}  // namespace

int Player::Level() { return kLevel(); }

// The level is stored first because LevelUp reads it back to work out the reward. Each call pays
// that reward, whatever the level was before.
void Player::SetLevel(int level) {
    if (level < 0) throw std::invalid_argument("The player's level cannot be negative");
    kLevel.Set(level);
    GameRes::SetLevel(Level_type::Normal, level);
    LevelUp();
    LevelChanged.Raise(level);
}

int Player::Exp() { return kExp(); }

// Takes the experience within the present level, not a lifetime total. At level 1 with 900, 200 go
// to reach level 2 and 600 to reach level 3, and 100 are stored.
void Player::SetExp(int exp) {
    if (exp < 0) throw std::invalid_argument("The player's experience cannot be negative");
    while (ExpMax() > 0 && exp >= ExpMax()) {
        exp -= ExpMax();
        SetLevel(Level() + 1);
    }
    // Beyond the last level of the table nothing more is collected.
    if (ExpMax() == 0) exp = 0;
    kExp.Set(exp);
    ExpChanged.Raise(exp);
}

// Zero means that there is no next level to earn: the table ends at level 19, so level 20 gives 0,
// which also ends the loop in SetExp.
int Player::ExpMax() {
    const size_t level = Level();
    return level < kLevelTable.size() ? kLevelTable[level] : 0;
}

std::string Player::Name() { return Pref::GetString(kNameKey, "Player"); }

void Player::SetName(const std::string& name) {
    Pref::SetString(kNameKey, name);
    // Raised after storing, so that a listener who calls Name() gets the new one.
    NameChanged.Raise(name);
}

void Player::LevelUp() {
    ReportQuestEvent(QuestEvent::LevelReached);
    GameRes::AddRes(RES_type::GOLD, GetEarnCoin(Level()));
    GameRes::AddRes(RES_type::CRYSTAL, GetEarnGem(Level()));
    // The reward is paid even with no player in the scene; only the popup needs one.
    if (!Instance) return;
    Instance->levelUpRoutine_.Stop();
    Instance->levelUpRoutine_ = Instance->Start(Instance->DelayShowLevelUp());
}

// The first wait lets several levels that are passed at once share one popup.
Routine Player::DelayShowLevelUp() {
    // Waits at least one frame, then for as long as another popup is open.
    do {
        co_await EndOfFrame();
    } while (PopupManager::HasPopup());
    PopupManager::ShowPopup<UILevelUp>().Initialized();
}
