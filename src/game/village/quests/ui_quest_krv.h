// The HUD's card for the current task of the city chain. A tap on it claims the gift once the task is done.
#pragma once

#include "engine/ui/fwd.h"
#include "engine/ui/kit/built.h"

class UIListItem;

class UIQuestKRV : public Component {
public:
    // Set by the template.
    Ref<ui::ButtonWidget> button;
    Ref<ui::Text> desc;
    Ref<UIListItem> listItem;
    Ref<Object> completeText, trail;  // shown while the task is done

    static ui::Built<UIQuestKRV> AddTo(ui::Parent parent);

    // Redraws it, or hides it when the chain is done.
    void Initialized();
    void ClaimGift();
};
