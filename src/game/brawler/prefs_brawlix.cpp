/*
 * Gives each stored value of the brawler a key and a pair of static accessors that go straight to
 * storage on every call. Fixed values are described once in the table of constants, while the
 * state of single items is kept under keys built from the item's name. Only the level and the gold
 * are checked on their way in; other setters store what they are given.
 */
#include "game/brawler/prefs_brawlix.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "base/log.h"
#include "engine/storage/settings.h"
#include "game/startup/settings/stored_setting.h"

namespace brawlix {
namespace {

constexpr int kFirstLevel = 1;
// These strings name values in players' saved data, so renaming one makes the game lose sight of
// what was stored under it.
constexpr StoredInt kLevel{"LevelGame_brawlix", kFirstLevel};
constexpr StoredInt kBonusCountdown{"countdown_MapBonus", 6};
constexpr StoredInt kGold{"game_res_gold_brawlix"};
constexpr StoredInt kKeys{"game_brawlix_key_gift"};
constexpr StoredInt kGiftProgress{"CurrPercentProgressGift"};
constexpr StoredInt kSkin{"CurrIdxSkin"};
constexpr StoredSwitch kSkinIsSpecial{"CurrTypeSkin"};
constexpr StoredInt kHat{"CurrIdxHat", -1};
constexpr StoredInt kPet{"CurrIdxPet", -1};
constexpr StoredInt kSound{"SoundEnableBrawlix", 1};
constexpr StoredInt kMusic{"MusicEnableBrawlix", 1};
constexpr StoredInt kEffects{"SoundFxEnableBrawlix", 1};
constexpr StoredInt kFirstRatingLevel{"levelShowRating1", 15};
constexpr StoredInt kSecondRatingLevel{"levelShowRating2", 25};
constexpr StoredInt kShowsRating{"is_show_rate", 1};
constexpr std::string_view kLastWeapon = "KeyLastWeaponUnlock";

// The item "cap" is stored under "StateUnLockItem_cap", and its count of watched ads under
// "TimesWatchAdsUnlock_cap".
std::string UnlockKey(std::string_view item) { return fmt::format("StateUnLockItem_{}", item); }
std::string AdCountKey(std::string_view item) { return fmt::format("TimesWatchAdsUnlock_{}", item); }

}  // namespace

int PrefsBrawlix::LevelGame() {
    // The floor holds for reading too: a stored 0 reads as level 1.
    const int level = std::max(kLevel(), kFirstLevel);
    Log::Info(fmt::format("aaaa LevelGame_brawlix get={}", level));
    return level;
}

void PrefsBrawlix::SetLevelGame(int level) {
    level = std::max(level, kFirstLevel);
    Log::Info(fmt::format("aaaa LevelGame_brawlixset ={}", level));
    kLevel.Set(level);
}

// The sum is made in 64 bits because two large ints could overflow. The amount may be negative for
// a purchase: with 50 gold, -50 is allowed and leaves 0, while -60 is refused.
bool PrefsBrawlix::isAddGold(int gold) { return int64_t{Gold()} + gold >= 0; }

bool PrefsBrawlix::AddGold(int gold) {
    if (!isAddGold(gold)) return false;
    // A balance too large for an int stops at the maximum: 2147483000 plus 1000 is stored as
    // 2147483647. The call still returns true, although part of the amount is dropped.
    kGold.Set(std::min<int64_t>(int64_t{Gold()} + gold, std::numeric_limits<int>::max()));
    return true;
}

int PrefsBrawlix::countdownToMapBonus() { return kBonusCountdown(); }
void PrefsBrawlix::SetCountdownToMapBonus(int wins) { kBonusCountdown.Set(wins); }
int PrefsBrawlix::Gold() { return kGold(); }
int PrefsBrawlix::KeyGift() { return kKeys(); }
void PrefsBrawlix::SetKeyGift(int keys) { kKeys.Set(keys); }
int PrefsBrawlix::CurrPercentProgressGift() { return kGiftProgress(); }
void PrefsBrawlix::SetCurrPercentProgressGift(int percent) { kGiftProgress.Set(percent); }

std::string PrefsBrawlix::KeyLastWeaponUnlock() { return Settings::GetText(kLastWeapon); }
void PrefsBrawlix::SetKeyLastWeaponUnlock(std::string_view key) { Settings::SetText(kLastWeapon, key); }
int PrefsBrawlix::CurrIdxSkin() { return kSkin(); }
void PrefsBrawlix::SetCurrIdxSkin(int index) { kSkin.Set(index); }
bool PrefsBrawlix::CurrTypeSkin() { return kSkinIsSpecial(); }
void PrefsBrawlix::SetCurrTypeSkin(bool isSpecial) { kSkinIsSpecial.Set(isSpecial); }
int PrefsBrawlix::CurrIdxHat() { return kHat(); }
void PrefsBrawlix::SetCurrIdxHat(int index) { kHat.Set(index); }
int PrefsBrawlix::CurrIdxPet() { return kPet(); }
void PrefsBrawlix::SetCurrIdxPet(int index) { kPet.Set(index); }

bool PrefsBrawlix::getStateUnLockItem(std::string_view key) { return Settings::GetInt(UnlockKey(key)) > 0; }
void PrefsBrawlix::setStateUnLockItem(std::string_view key, bool unlocked) {
    // The bool is stored as 1 or 0, which suits the test for more than zero in getStateUnLockItem.
    Settings::SetInt(UnlockKey(key), unlocked);
}
int PrefsBrawlix::getTimesWatchAdsUnlock(std::string_view key) { return Settings::GetInt(AdCountKey(key)); }
void PrefsBrawlix::setTimesWatchAdsUnlock(std::string_view key, int times) { Settings::SetInt(AdCountKey(key), times); }

// The three sound switches are stored as numbers, and any value above zero means on.
bool PrefsBrawlix::SoundEnable() { return kSound() > 0; }
void PrefsBrawlix::SetSoundEnable(bool on) { kSound.Set(on); }
bool PrefsBrawlix::MusicEnable() { return kMusic() > 0; }
void PrefsBrawlix::SetMusicEnable(bool on) { kMusic.Set(on); }
bool PrefsBrawlix::SoundFxEnable() { return kEffects() > 0; }
void PrefsBrawlix::SetSoundFxEnable(bool on) { kEffects.Set(on); }

int PrefsBrawlix::levelShowRating1() { return kFirstRatingLevel(); }
void PrefsBrawlix::SetLevelShowRating1(int level) { kFirstRatingLevel.Set(level); }
int PrefsBrawlix::levelShowRating2() { return kSecondRatingLevel(); }
void PrefsBrawlix::SetLevelShowRating2(int level) { kSecondRatingLevel.Set(level); }
// Hands back the stored number itself, not a bool like the sound switches.
int PrefsBrawlix::isShowRate() { return kShowsRating(); }
void PrefsBrawlix::SetShowRate(int show) { kShowsRating.Set(show); }

}  // namespace brawlix
