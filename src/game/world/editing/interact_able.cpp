/*
 * Runs a tap's handlers over a copy of the list, so that one may add another.
 */
#include "game/world/editing/interact_able.h"

bool InteractAble::HandlerList::operator()(Object& player, Vec3 hitPoint) const {
    bool consumed = false;
    for (const Entry& entry : std::vector(entries_)) {
        if (entry.owner.IsAlive()) consumed = entry.handler(player, hitPoint);
    }
    return consumed;
}
