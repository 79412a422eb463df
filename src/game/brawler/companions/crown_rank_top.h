// The crown over the leader of a match. It spins for as long as it is worn.
#pragma once

#include "engine/scene/component.h"

namespace brawlix {

class BaseCharacter;

class CrownRankTop : public Component {
public:
    static constexpr float kSecondsTurn = 2;

    void addToPlayer(BaseCharacter& fighter);
    // Back under the match.
    void hide();

private:
    void Spin();
};

}  // namespace brawlix
