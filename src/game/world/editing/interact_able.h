// Makes an object with a collider answer to taps on the world.
#pragma once

#include <functional>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

class InteractAble : public Component {
public:
    // Gets the player's object and the point that was hit, and says whether it consumed the tap.
    using Handler = std::function<bool(Object& player, Vec3 hitPoint)>;

    class HandlerList {
    public:
        void Add(Owner owner, Handler handler) { entries_.push_back({std::move(owner), std::move(handler)}); }
        // Runs the handlers of all living owners. The last one's answer counts.
        bool operator()(Object& player, Vec3 hitPoint) const;

    private:
        struct Entry {
            Owner owner;
            Handler handler;
        };

        std::vector<Entry> entries_;
    };

    HandlerList ClickAction;
};
