// Buttons, and the controls that are buttons with a state: tabs, cells and toggles.
#pragma once

#include <string>

#include "engine/ui/kit/theme.h"
#include "engine/ui/widgets/control.h"

namespace ui {

// Dips and clicks when it is pressed. Any graphic on its object or beneath it that blocks the pointer presses it.
class ButtonWidget : public Control, public HoverHandler {
public:
    // Handlers may be added, removed or cleared while it is raised.
    Event<> clicked;
    bool dips = true;
    bool silent = false;  // for a button whose handler plays a sound of its own

    // Set by the builders, where the button has them.
    Ref<Image> image;
    Ref<Image> icon;
    Ref<Text> label;

    // Does what a tap does, if the button answers: Press with its click sound, as a key that stands for the tap;
    // Click without it, for a key that is a control of its own.
    void Press();
    void Click();
    bool IsPressed() const { return fingers_ > 0; }

    void SetText(std::string text);
    void SetLook(const theme::Look& look);

protected:
    virtual void AtClick() {}

    void AtDisable() override;
    void OnPointerDown(PointerEvent&) override;
    void OnPointerUp(PointerEvent&) override;
    void OnPointerClick(PointerEvent&) override { Click(); }
    void OnPointerEnter(PointerEvent&) override;
    void OnPointerExit(PointerEvent&) override;
    Effect CurrentEffect() const override;

private:
    Routine Settle();
    void FollowPointer();

    RoutineHandle settling_;
    int fingers_ = 0;
    bool leftBehind_ = false;  // the finger that pressed it has slid off
    float depth_ = 0;          // 1 when fully pressed
};

// A button with one look when it is selected and another when it is not.
class SelectableButton : public ButtonWidget {
public:
    theme::Look restingLook = theme::Tile;
    theme::Look selectedLook = theme::SelectedTile;

    bool IsSelected() const { return selected_; }
    void SetSelected(bool selected);

private:
    bool selected_ = false;
};

// A tap selects it and deselects the tabs beside it.
class TabWidget : public SelectableButton {
public:
    // As a tap, but raises nothing.
    void Select();

protected:
    void AtClick() override { Select(); }
};

// A tile with a caption on top (`label`), a picture (`icon`) and an amount.
class CellWidget : public SelectableButton {
public:
    Ref<Text> amount;
};

// An on/off switch.
class ToggleWidget : public ButtonWidget {
public:
    // Raised when the player flips it, not by SetOn.
    Event<bool> changed;
    Ref<Element> knob;

    bool IsOn() const { return on_; }
    void SetOn(bool on);

protected:
    void AtClick() override;
    void EachFrame() override;

private:
    void ShowKnob(float position);

    bool on_ = false;
    float knobPosition_ = 0;
};

}  // namespace ui
