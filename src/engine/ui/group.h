// Components that act on a whole branch of the interface.
#pragma once

#include "engine/ui/element.h"

namespace ui {

// Fades its object and all beneath it, and can take them out of the pointer's way.
class Group : public ElementComponent {
public:
    // While false, the controls beneath still stop the pointer but do not answer it.
    bool interactable = true;

    Group() { element.group_ = this; }

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    // While false, the pointer passes through.
    bool BlocksPointer() const { return blocksPointer_; }
    void SetBlocksPointer(bool blocks);

private:
    float alpha_ = 1;
    bool blocksPointer_ = true;
};

// What lies beneath it, models included, shows and is hit only inside its rectangle.
class Mask : public ElementComponent {
public:
    Mask() { element.mask_ = this; }
};

}  // namespace ui
