// The base of what the player operates. A control that is not interactable turns grey; one that is merely disabled
// keeps its look. Neither answers the pointer. One that is out of reach turns grey but still answers, so that its tap
// can say why, as a purchase that the balance cannot pay does.
#pragma once

#include "engine/ui/pointer.h"

namespace ui {

class Control : public ElementComponent, public PressHandler {
public:
    bool greysOut = true;
    // For code that colours a control's graphics by its state.
    Color normalColor = kWhite;
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsOutOfReach() const { return outOfReach_; }
    void SetOutOfReach(bool outOfReach);
    // Running, interactable, and in no group that forbids it.
    bool Answers() const;

protected:
    virtual Effect CurrentEffect() const;
    void ShowState() { element.SetEffect(CurrentEffect()); }

private:
    bool interactable_ = true;
    bool outOfReach_ = false;
};

}  // namespace ui
