// The fixture for tests of quests and rewards. It can start in the menu or in the world.
#pragma once

#include "game/startup/pages/popup_manager.h"
#include "game/startup/settings/game_res.h"
#include "game/village/quests/krv_achievement.h"
#include "game/village/quests/quest_manager.h"
#include "game/world/item.h"
#include "support/game_test.h"

class QuestsTest : public GameTest {
protected:
    void OpenMenu() { Run("include screens/menu.steps"); }
    void EnterWorld() { Run("include screens/first_launch.steps"); }
    // Before the launch.
    void MakeAdsPayAtOnce() { Run("include screens/ads_pay_at_once.steps"); }

    static QuestManager& Store() { return *QuestManager::Instance; }
    static KRVAchievement& Chain() { return *KRVAchievement::Instance; }
    static int Gold() { return GameRes::getRes(RES_type::GOLD); }
    static int Gems() { return GameRes::getRes(RES_type::CRYSTAL); }
    static int CountOf(std::string_view item) { return Item::FromString(item)->Count(); }
};
