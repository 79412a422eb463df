#include "game/runner/screens/screen_parts.h"

#include "engine/scene/object.h"
#include "game/runner/widgets/button_widgets.h"
#include "game/runner_platform/overlay/overlay_template.h"

namespace runner {

namespace {

constexpr float kCaptionSink = 5;  // how far a held button's caption goes down

// The button's row places its caption, again whenever the caption or its neighbours change size, so the caption's
// rest is taken afresh while the button is not held.
class CaptionRest : public Component {
public:
    Ref<AnimButtonTexts> caption;

private:
    void EachFrame() override {
        if (!caption || !caption->TextToAnimate || caption->IsHolding()) return;
        caption->OriginPoz = caption->TextToAnimate->Offset();
        caption->AnimPoz = caption->OriginPoz - Vec2(0, kCaptionSink);
    }
};

}  // namespace

ui::Built<ui::ButtonWidget> RunnerFeel(ui::Built<ui::ButtonWidget> button) {
    button->dips = false;
    button->silent = true;
    Object& object = button.GetObject();
    object.Add<ButtonFXScript>();
    if (button->label) {
        auto& rest = object.Add<CaptionRest>();  // made first, so that it runs first
        rest.caption = object.Add<AnimButtonTexts>();
        rest.caption->TextToAnimate = ui::Element::Of(button->label->object);
    }
    return button;
}

ui::Built<ui::ButtonWidget> ActionButton(ui::Parent parent, std::string name, std::string key, std::string_view icon,
                                         const theme::Look& look) {
    return RunnerFeel(
        KeyButton(parent, std::move(name), {.text = std::move(key), .icon = icon, .look = look}).Size(300, 96));
}

PopupParts Popup(ui::Parent parent, std::string name, std::string panelName, std::string titleKey, Vec2 size,
                 bool springs) {
    auto root = ui::Box(parent, std::move(name)).Fill();
    ui::Shade(root);
    auto box = ui::Box(root, std::move(panelName)).Size(size.x, size.y);
    auto dialog = KeyDialog(box, {.title = std::move(titleKey), .size = size, .closable = false, .springs = springs});
    return {root, dialog};
}

Object& Page(ui::Parent parent, std::string name) { return ui::Box(parent, std::move(name)).Fill().Hidden(); }

}  // namespace runner
