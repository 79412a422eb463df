#include "engine/ui/widgets/control.h"

#include "engine/ui/group.h"

namespace ui {

void Control::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ShowState();
}

bool Control::Answers() const {
    for (Ref<Object> above = object; above; above = above->Parent()) {
        if (const Ref<Group> group = above->Get<Group>(); group && group->IsEnabled() && !group->interactable)
            return false;
    }
    return interactable_ && IsRunning();
}

Effect Control::CurrentEffect() const { return {.grey = greysOut && !interactable_}; }

}  // namespace ui
