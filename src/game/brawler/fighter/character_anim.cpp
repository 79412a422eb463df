/*
 * Maps a fighter's job to the animation of its attack. The switch has no default, so a compiler
 * can warn about a job left out; None and unlisted values end at NONE.
 */
#include "game/brawler/fighter/character_anim.h"

namespace brawlix {

Character_Anim AttackAnimOf(Type_Job job) {
    switch (job) {
        case Type_Job::Assasin: return Character_Anim::Hit_Assassin;
        case Type_Job::Clawer: return Character_Anim::Hit_Clawer;
        case Type_Job::Swordman: return Character_Anim::Hit_Swordman;
        case Type_Job::Captain: return Character_Anim::Hit_Captain;
        case Type_Job::Gunner: return Character_Anim::Hit_Gunner;
        case Type_Job::Hunter: return Character_Anim::Hit_Hunter;
        case Type_Job::Bomberman: return Character_Anim::Hit_Bomb;
        case Type_Job::None: break;
    }
    return Character_Anim::NONE;
}

}  // namespace brawlix
