// The arena's fighter, which the match lends from its pool to the player and to each bot.
#pragma once

#include "engine/scene/template.h"
#include "game/brawler/type_job.h"

class Mesh;

namespace brawlix {

inline constexpr const char* kFighterTemplate = "GameSource/Brawlix/Character";

// The shape on the ground that a job's swing reaches, in the space of a fighter that faces +x.
Ref<Mesh> ReachOf(Type_Job job);

}  // namespace brawlix
