// A villager, who lives outside the city and greets the player when tapped.
#pragma once

#include "game/creatures/roaming/wanderer.h"

class AiPerson : public Wanderer {
private:
    void Think() override;
    Vec3 ChooseTarget() const override;
    void OnGreeting() override;
    void CallWhileIdle() override { Speak(); }
    void OnKilled() override;
};
