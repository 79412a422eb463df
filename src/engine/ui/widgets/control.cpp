/*
 * Applies the grey look whenever a flag changes, but works out afresh on each call whether the
 * control answers.
 */
#include "engine/ui/widgets/control.h"

#include "engine/ui/group.h"

namespace ui {

void Control::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ShowState();
}

void Control::SetOutOfReach(bool outOfReach) {
    if (outOfReach_ == outOfReach) return;
    outOfReach_ = outOfReach;
    ShowState();
}

bool Control::Answers() const {
    // Starts at the control's own object, so a group there counts too.
    for (Ref<Object> above = object; above; above = above->Parent()) {
        if (const Ref<Group> group = above->Get<Group>(); group && group->IsEnabled() && !group->interactable)
            return false;
    }
    return interactable_ && IsRunning();
}

Effect Control::CurrentEffect() const { return {.grey = greysOut && (!interactable_ || outOfReach_)}; }

}  // namespace ui
