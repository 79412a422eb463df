/*
 * Writes names, scores and ranks into the leaderboard's rows and picks the background that tells
 * whether a fighter is still in the match. Rows that the template left null are skipped.
 */
#include "game/brawler/screens/hud/leaderboard_brawlix.h"

#include "engine/ui/ui.h"
#include "game/brawler/fighter/base_character.h"

namespace brawlix {

void RankPlayer::changeRank(std::string name, int score, int rank) {
    if (txtName) txtName->SetText(std::move(name));
    if (txtScore) txtScore->SetText(std::to_string(score));
    if (rank > 0 && txtRank) txtRank->SetText(std::to_string(rank));
}

void RankPlayer::setBgRank(const Ref<Sprite>& background) {
    if (bgRank) bgRank->SetSprite(background);
}

void LeaderboardBrawlix::showRankMain(const BaseCharacter& player, int rank) {
    if (!RankPlayerMain) return;
    RankPlayerMain->changeRank(player.getName(), player.getScoreInRank(), rank);
    // Being knocked out outweighs the rank: a dead player in first place gets spriteDead, not
    // spriteTop1.
    RankPlayerMain->setBgRank(player.IsDead() ? spriteDead : rank == 1 ? spriteTop1 : spriteAlive);
}

void LeaderboardBrawlix::setRankPlayer(const std::vector<Ref<BaseCharacter>>& arrPlayer, int totalPlayer) {
    for (int row = 0; row < std::ssize(ArrayRankPlayers); ++row) {
        const Ref<RankPlayer>& rankRow = ArrayRankPlayers[row];
        if (!rankRow) continue;
        // Rows beyond the list keep their old text but still get a background below. With a
        // totalPlayer of 3, rows 1 and 2 show alive and those from 3 on show dead.
        if (row < std::ssize(arrPlayer) && arrPlayer[row]) {
            rankRow->changeRank(arrPlayer[row]->getName(), arrPlayer[row]->getScoreInRank(), 0);
        }
        // The leader's row keeps its own background.
        if (row > 0) rankRow->setBgRank(row < totalPlayer ? spriteAlive : spriteDead);
    }
}

}  // namespace brawlix
