// The best fighters of the match, and the player's own row beneath them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

class Sprite;

namespace brawlix {

class BaseCharacter;

class RankPlayer : public Component {
public:
    Ref<ui::Text> txtName, txtRank, txtScore;
    Ref<ui::Image> bgRank;

    // A rank of 0 keeps the one that shows.
    void changeRank(std::string name, int score, int rank);
    void setBgRank(const Ref<Sprite>& background);
};

class LeaderboardBrawlix : public Component {
public:
    // Set by the template.
    std::vector<Ref<RankPlayer>> ArrayRankPlayers;
    Ref<RankPlayer> RankPlayerMain;
    Ref<Sprite> spriteTop1, spriteAlive, spriteDead;

    void showRankMain(const BaseCharacter& player, int rank);
    // The best first. The rows after the first `totalPlayer` show as knocked out. The player's own row shows only while
    // the player has none among them.
    void setRankPlayer(const std::vector<Ref<BaseCharacter>>& arrPlayer, int totalPlayer);
};

}  // namespace brawlix
