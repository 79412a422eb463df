// The hotbar's five slots and the bag button, at the bottom of the HUD.
#pragma once

#include <vector>

#include "base/math.h"
#include "engine/scene/object.h"
#include "engine/ui/fwd.h"

class ItemCountDisplay;

namespace UIExtensions {
class UIItemContainer;
}

class UIToolBarItem : public Component {
public:
    // Set by the template.
    Ref<ui::ButtonWidget> slectButton;
    Ref<UIExtensions::UIItemContainer> container;
    Ref<ItemCountDisplay> count;
    Ref<Object> hint;  // the slot is in the hand
    Ref<Object> red;   // building is not allowed here

    void Initialized(int slot);
    // Takes the slot into the hand, which ends building mode.
    void Selector();
    void SetRedActive(bool active) { red->SetActive(active); }

private:
    void AtStart() override;
    void ShowItem();
    void ShowSelection();

    int index_ = 0;
};

class UIToolBar : public Component {
public:
    // Set by the template.
    Template toolBarItem;
    Ref<Object> tray;  // the cells' parent
    Ref<ui::ButtonWidget> bagBtn;
    Ref<ui::Canvas> canvas;

    static UIToolBar& AddTo(Object& hud);

    // Fills the cells from the player's hotbar.
    void Initialized();
    // Lifts it over the popups, or puts it back.
    void SetOverlay(bool state);
    // Makes its buttons deaf, or lets them hear again.
    void SetControlState(bool state);
    // Marks the cells when the player may not build at this point.
    void SetItemRed(Vec3 point);
    void OnClickBag();

private:
    void AtStart() override;
    void EachFrame() override;
    void TurnSlots(int notches);

    std::vector<Ref<UIToolBarItem>> allItems_;
    bool overlay_ = false;
};
