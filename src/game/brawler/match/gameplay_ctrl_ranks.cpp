// The match controller's leaderboard and kill banners.
#include <algorithm>
#include <utility>

#include "base/random.h"
#include "game/brawler/bots/enemy_character.h"
#include "game/brawler/companions/crown_rank_top.h"
#include "game/brawler/fighter/base_character.h"
#include "game/brawler/match/gameplay_ctrl.h"
#include "game/brawler/screens/hud/layout_play.h"
#include "game/brawler/screens/hud/leaderboard_brawlix.h"
#include "game/brawler/screens/main_screen_ctrl.h"
#include "game/brawler/sound_manager.h"

namespace brawlix {
namespace {

constexpr int kRankRows = 5;

}  // namespace

// ---- Ranks

void GameplayCtrl::checkLeaderBoard(bool isStartGame) {
    // Bonus and tutorial maps leave the list, the crown and the HUD rows untouched.
    if (currTypeMap != TYPE_MAP::COMMON) return;
    const Ref<BaseCharacter> player = GetPlayer();
    // These values serve the start, when the player leads by default; a later call replaces them
    // with the true ranking.
    Ranking ranking{.playerRank = 1, .rows = kRankRows};
    if (isStartGame) {
        listRankPlayer.clear();
        if (player) listRankPlayer.push_back(player);
        // The player takes the first row and the first four bots the others, without looking at
        // points.
        for (size_t i = 0; i < _listEnemy.size() && listRankPlayer.size() < kRankRows; ++i) {
            listRankPlayer.push_back(_listEnemy[i]->object.Get<BaseCharacter>());
        }
        if (CrownRank && player) {
            CrownRank->object.SetActive(true);
            CrownRank->addToPlayer(*player);
        }
    } else {
        ranking = RankLivingFighters();
    }
    LayoutPlay* hud = MainScreenCtrl::Hud();
    if (!hud || !hud->LeaderboarGame) return;
    if (player) hud->LeaderboarGame->showRankMain(*player, ranking.playerRank);
    hud->LeaderboarGame->setRankPlayer(listRankPlayer, ranking.rows);
}

// Orders the rows and crowns the leader.
GameplayCtrl::Ranking GameplayCtrl::RankLivingFighters() {
    // A player who is down is not in this list, so the search below finds nothing and playerRank
    // stays 0. Otherwise the index plus one is the rank.
    std::vector<Ref<BaseCharacter>> living = getListBaseChar();
    std::sort(living.begin(), living.end(), [](const Ref<BaseCharacter>& a, const Ref<BaseCharacter>& b) {
        return a->currPointGrow > b->currPointGrow;
    });
    Ranking ranking{.playerRank = 0, .rows = static_cast<int>(living.size())};
    if (!living.empty() && CrownRank) CrownRank->addToPlayer(*living.front());
    const auto player = std::find(living.begin(), living.end(), GetPlayer());
    if (player != living.end()) ranking.playerRank = static_cast<int>(player - living.begin()) + 1;
    // With five or more living, the best five replace the rows outright and none of the knocked
    // out is shown.
    if (std::ssize(living) >= kRankRows) {
        listRankPlayer.assign(living.begin(), living.begin() + kRankRows);
        ranking.rows = kRankRows;
        return ranking;
    }
    // The knocked out slide down below the living, and keep their rows.
    for (auto fighter = living.rbegin(); fighter != living.rend(); ++fighter) {
        // Going from the worst to the best and putting each in front leaves the living in order on
        // top. With rows A B C D E and the living ranked C A B, the steps give B A C D E, then A B
        // C D E, then C A B D E, with rows at 3.
        std::erase(listRankPlayer, *fighter);
        listRankPlayer.insert(listRankPlayer.begin(), *fighter);
    }
    return ranking;
}

// ---- Banners

void GameplayCtrl::addBotBeKillByMain() {
    // Kills add up here until checkTypeKill takes them when the attack ends.
    ++countBotKill;
    static constexpr BrawlixSoundManager::Clip BrawlixSoundManager::*kScreams[] = {
        &BrawlixSoundManager::effBotDie, &BrawlixSoundManager::effBotDie2, &BrawlixSoundManager::effBotDie3};
    // The upper bound is left out, so the index is 0 to 2. Another scream needs a larger bound
    // too.
    PlayEffect(kScreams[Random::Range(0, 3)]);
}

// Reads the count and sets it back to 0 in one step, so each attack is rated by its own kills.
// Attacks with 1, 1, 0 and 1 kills give Great or Good, then Perfect, then nothing, then Great or
// Good again.
void GameplayCtrl::checkTypeKill() {
    const int kills = std::exchange(countBotKill, 0);
    if (kills <= 0) {
        attackPerfect = false;
        return;
    }
    PlayEffect(&BrawlixSoundManager::effMainKillBot);
    // Neither variable has a starting value, so every branch below must set both.
    TYPE_KILL type;
    BrawlixSoundManager::Clip BrawlixSoundManager::*sound;
    if (kills == 1) {
        if (attackPerfect) {
            type = TYPE_KILL::Perfect;
            sound = &BrawlixSoundManager::effPerfect;
        } else if (Random::Range(0, 2) == 0) {
            type = TYPE_KILL::Great;
            sound = &BrawlixSoundManager::effGreat;
        } else {
            type = TYPE_KILL::Good;
            sound = &BrawlixSoundManager::effGood;
        }
    } else if (kills == 2) {
        type = TYPE_KILL::Double;
        sound = &BrawlixSoundManager::effDoubleKill;
    } else if (kills == 3) {
        type = TYPE_KILL::Multi;
        sound = &BrawlixSoundManager::effMultiKill;
    } else {
        type = TYPE_KILL::Utra;
        sound = &BrawlixSoundManager::effUtraKill;
    }
    if (LayoutPlay* hud = MainScreenCtrl::Hud()) hud->ShowTextKill(type);
    PlayEffect(sound);
    // Set only after the rating has read it, as it speaks for the next attack.
    attackPerfect = true;
}

}  // namespace brawlix
