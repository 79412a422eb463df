// A wheel of eight slots that run clockwise, with slot 0 under the pointer while it is at rest. The prize is drawn
// first, and the wheel then turns to it.
#pragma once

#include <functional>

#include "engine/scene/component.h"

class AudioSource;

class PrizeWheel : public Component {
public:
    static constexpr int kSlots = 8;
    static constexpr float kSlotDegrees = 360.0f / kSlots;

    // Set by the template. This component's object is the one that turns.
    Ref<AudioSource> sound;

    // The slot that a draw from 0 to 99 wins.
    static int SlotFor(int draw);
    // It goes on turning while it is hidden. Gives the slot that it will stop on.
    int Spin(std::function<void(int slot)> onStop);
    // Stands still with `slot` under the pointer, as a spin that won it ends.
    void RestOn(int slot);
};
