// What a fighter's or a pet's body can be asked to show.
#pragma once

#include "game/brawler/type_job.h"

namespace brawlix {

enum class Character_Anim {
    Idle,
    Run,
    Victory,
    Jump,
    Landing,
    Hit_Bomb,
    Hit_Assassin,
    Hit_Clawer,
    Hit_Hunter,
    Hit_Gunner,
    Hit_Captain,
    Hit_Swordman,
    NONE,
};

// NONE for no job.
Character_Anim AttackAnimOf(Type_Job job);

}  // namespace brawlix
