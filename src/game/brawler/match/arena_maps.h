// The arenas: one for each of the first ten levels, in order, and the bonus vault.
#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace brawlix {

std::vector<Template> ArenaMaps();
Template BonusArena();

}  // namespace brawlix
