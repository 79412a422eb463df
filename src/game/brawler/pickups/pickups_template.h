// The templates of the arena's pick-ups, for the match controller's pool.
#pragma once

#include "engine/scene/template.h"

namespace brawlix {

Template CoinTemplate();
// Both looks, of which a rune shows one.
Template RuneTemplate();
Template KeyTemplate();

}  // namespace brawlix
