// From a target in a script to a place on the screen. All of these throw a Failure where no finger could get at it.
#pragma once

#include "base/math.h"

namespace drive {

class Session;
class Words;

// Where the target is at this moment.
Vec2 LocateTarget(Session& session, Words& words);
// The same, but as a player would, it gives a piece of the interface a moment to appear and come to rest.
Vec2 AwaitTarget(Session& session, Words& words);

// For targets in the world: where the main camera shows the point.
Vec2 LocateInWorld(Vec3 point);

}  // namespace drive
