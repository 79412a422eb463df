// The player's levels and currencies. Every reward, purchase and price check goes through here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

enum class Level_type {
    Common,  // the account's, shared by the whole game
    Normal,
};

enum class RES_type { NONE = -1, GOLD, CRYSTAL, HEART, SPIN_TICKET, ANIMAL, SKIN, EGG };

class GameRes {
public:
    // Gets the old balance and the new one.
    using ChangeCallback = std::function<void(int, int)>;

    // ---- Levels, which begin at 1. An empty name stands for the common level.

    static int LevelCommon();
    static int GetLevel(Level_type lvType = Level_type::Common);
    static int GetLevel(std::string_view nameLevel);
    static void SetLevel(Level_type lvType, int lv);
    static void SetLevel(std::string_view nameLevel, int lv);
    // Raises the common level too.
    static void IncreaseLevel(Level_type lvType = Level_type::Common);
    static void IncreaseLevel(std::string_view nameLevel);
    // Takes over a higher level that an earlier version stored.
    static void transLevelOld2New();

    static inline int64_t timeStartGame = 0;
    static inline int64_t timeEndGame = 0;
    static inline float duarationPlayLv = 0;
    static void startLevel();
    static void endLevel();

    // ---- Balances

    // "gold", "spin_ticket"
    static std::string_view KeyWord(RES_type type);

    // A default other than 0 becomes the balance when there is none yet.
    static int getRes(RES_type type, int defaultva = 0) { return getRes(KeyWord(type), defaultva); }
    static int getRes(std::string_view nameRes, int defaultva = 0);
    // Whether the change leaves the balance at 0 or more.
    static bool isAddRes(RES_type type, int value) { return isAddRes(KeyWord(type), value); }
    static bool isAddRes(std::string_view nameRes, int value);

    // Adds, or spends a negative value; `desUpdate` names the source or sink for the logs. Overspending empties the
    // balance and gives false, so check first. With a delay, the counters start at once and the result is true.
    static bool AddRes(RES_type type, int value, std::string_view desUpdate = "", bool isLog = true,
                       float delayTime = 0, ChangeCallback cbAddRes = {});
    // The same, without counters and achievements.
    static bool AddRes(std::string_view nameRes, int value, std::string_view desUpdate = "", bool isLog = true,
                       float delayTime = 0, ChangeCallback cbAddRes = {});
};
