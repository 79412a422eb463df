// A fighter's job is the class of its weapon.
#pragma once

namespace brawlix {

enum class Type_Job { None = -1, Assasin, Clawer, Swordman, Captain, Gunner, Hunter, Bomberman };

inline constexpr int kJobCount = 7;

}  // namespace brawlix
