// The arena's fighter, which the match lends from its pool to the player and to each bot.
#pragma once

#include "base/math.h"
#include "engine/scene/template.h"
#include "game/brawler/type_job.h"

class Mesh;

namespace brawlix {

inline constexpr const char* kFighterTemplate = "GameSource/Brawlix/Character";
// Where the camera stands from the fighter, in the menu and in the fight.
inline constexpr Vec3 kCamFirstOffset{0, 9, -7};
inline constexpr Vec3 kCamFollowOffset{0, 15, -10};

// The shape on the ground that a job's swing reaches, in the space of a fighter that faces +x.
Ref<Mesh> ReachOf(Type_Job job);

}  // namespace brawlix
