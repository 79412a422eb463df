// Passes the contacts of its object's trigger on to whoever listens.
#pragma once

#include <functional>

#include "engine/scene/component.h"

class FrontCheck : public Component {
public:
    using Callback = std::function<void(Collider& other)>;

    // Each holds a single callback, so assigning another replaces the one before.
    Callback TriggerEnter, TriggerExit, TriggerStay;

private:
    void AtTriggerBegin(Collider& other) override { Raise(TriggerEnter, other); }
    void AtTriggerEnd(Collider& other) override { Raise(TriggerExit, other); }
    void AtTriggerStay(Collider& other) override { Raise(TriggerStay, other); }

    // Taken by value, so a callback that replaces or clears its own slot still runs to its end. An
    // unset one is skipped, since calling it would throw.
    static void Raise(Callback callback, Collider& other) {
        if (callback) callback(other);
    }
};
