// Moves the bodies that are awake through one step. Contacts are looked for as far ahead as a body can get in the
// step, so that it stops at a surface instead of passing through it or sinking in.
#pragma once

#include <map>

#include "engine/physics/world/fixture.h"

namespace physics {

struct Touch {
    FixturePair pair;
    Vec3 point;
    Vec3 normal;  // from the second towards the first
};

using Touches = std::map<FixturePair::Key, Touch>;

// Gives what the moved bodies touched.
Touches MoveBodies();

}  // namespace physics
