// The banner that rewards a killing attack of the player.
#pragma once

namespace brawlix {

enum class TYPE_KILL { Great, Good, Perfect, Double, Multi, Utra };

}  // namespace brawlix
