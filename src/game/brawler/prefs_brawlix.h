// Everything that the brawler stores. Nothing is cached.
#pragma once

#include <string>
#include <string_view>

namespace brawlix {

class PrefsBrawlix {
public:
    static int LevelGame();
    // Never stores less than 1: there is no map below that.
    static void SetLevelGame(int level);
    // Wins that are left before a bonus match.
    static int countdownToMapBonus();
    static void SetCountdownToMapBonus(int wins);

    static int Gold();
    // False, and nothing changes, when the balance would be negative.
    static bool AddGold(int gold);
    static bool isAddGold(int gold);
    static int KeyGift();
    static void SetKeyGift(int keys);
    static int CurrPercentProgressGift();
    static void SetCurrPercentProgressGift(int percent);

    static std::string KeyLastWeaponUnlock();
    static void SetKeyLastWeaponUnlock(std::string_view key);
    static int CurrIdxSkin();
    static void SetCurrIdxSkin(int index);
    // True for a special skin, false for a common one.
    static bool CurrTypeSkin();
    static void SetCurrTypeSkin(bool isSpecial);
    // -1 for none.
    static int CurrIdxHat();
    static void SetCurrIdxHat(int index);
    static int CurrIdxPet();
    static void SetCurrIdxPet(int index);

    static bool getStateUnLockItem(std::string_view key);
    static void setStateUnLockItem(std::string_view key, bool unlocked);
    static int getTimesWatchAdsUnlock(std::string_view key);
    static void setTimesWatchAdsUnlock(std::string_view key, int times);

    static bool SoundEnable();
    static void SetSoundEnable(bool on);
    static bool MusicEnable();
    static void SetMusicEnable(bool on);
    static bool SoundFxEnable();
    static void SetSoundFxEnable(bool on);

    // Shared with the rest of the game.
    static int levelShowRating1();
    static void SetLevelShowRating1(int level);
    static int levelShowRating2();
    static void SetLevelShowRating2(int level);
    static int isShowRate();
    static void SetShowRate(int show);
};

}  // namespace brawlix
