/*
 * Builds the start-up root: the manager component, three canvases with their own drawing orders,
 * and the hidden wait overlay. The overlay goes on the middle canvas, and the manager's later
 * prompts find that canvas through the overlay's parent. The update prompt has a canvas to itself,
 * so its order is set apart from theirs.
 */
#include "game/startup/session/sdk_manager_template.h"

#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/startup/pages/canvas_order.h"
#include "game/startup/session/sdk_manager.h"

namespace {

// Keeps turning while time stands still.
class Spinner : public Component {
    // One full turn takes 360 / 300 = 1.2 seconds.
    static constexpr float kDegreesPerSecond = -300;

    void EachFrame() override { object.Rotate({0, 0, kDegreesPerSecond * Time::UnscaledDelta()}); }
};

Object& AddCanvas(Object& root, std::string name, int order) {
    return ui::MakeCanvas(root.AddChild(std::move(name)), {.order = order});
}

}  // namespace

Object& BuildWaitOverlay(Object& host, std::string name) {
    auto overlay = ui::Shade(host, std::move(name), theme::Dusk.WithAlpha(0.85f)).Hidden();
    // Built before the label, because the order of creation decides the child indexes.
    ui::Icon(overlay, "Spinner", "sprites/scenery/spinner", 112).Pin(ui::Center, 0, 24).GetObject().Add<Spinner>();
    // The second child, which a purchase hides.
    ui::Label(overlay, "AdNotice", theme::Title, "A short ad is on its way...").Pin(ui::Center, 0, -80);
    return overlay;
}

void BuildSDKManager(Object& root) {
    auto& manager = root.Add<SDKManager>();
    manager.CanvasLoading = AddCanvas(root, "CanvasLoading", canvas_order::kSplash);
    manager.PopupShowFirstAds =
        BuildWaitOverlay(AddCanvas(root, "CanvasPopups", canvas_order::kStartUpPopups), "PopupShowFirstAds");
    manager.canvasUpdate = AddCanvas(root, "CanvasUpdate", canvas_order::kUpdatePopup);
}
