// What holds for all kinds of items: their stored state, and the secret gift.
#pragma once

#include <string_view>

#include "base/ref.h"

namespace brawlix {

class BaseItemChild;

class BaseItemManager {
public:
    static void UnlockItem(std::string_view key);
    static bool CheckUnlockItem(std::string_view key);
    static int GetTimesWatchAds(std::string_view key);
    static void SetTimesWatchAds(std::string_view key, int times);

    static int GetPercentProgressGift();
    // True when that fills the bar, which then starts again from 0.
    static bool IncreaseProgressGift(int percent);
    // A locked record. Every kind that still has one is as likely as the others.
    static Ref<BaseItemChild> getRandSecretGift();
    static bool checkHaveItemLock();
};

}  // namespace brawlix
