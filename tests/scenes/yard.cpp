// A scene for targets in the world: a camera, things around it, and a view that logs how it is touched.

#include "base/log.h"
#include "base/text.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

namespace {

class View : public Component, public ui::PressHandler, public ui::DragHandler {
    void OnPointerDown(ui::PointerEvent& pointer) override {
        // Dividing by z gives the slopes of the ray, whatever its length. From an eye at the
        // origin that looks along z, the crate at 3, 2, 10 lies towards 0.30,0.20.
        Vec3 direction = Camera::Main()->ScreenRay(pointer.position).direction;
        Log::Info(Format("pressed towards {0:0.00},{1:0.00}", direction.x / direction.z, direction.y / direction.z));
    }

    void OnDrag(ui::PointerEvent&) override {
        std::span<const Touch> touches = Input::Touches();
        if (touches.size() != 2) return;
        float gap = Distance(touches[0].position, touches[1].position);
        if (!firstGap_) firstGap_ = gap;
        Log::Info(Format("spread by {0:0}.", gap - *firstGap_));
    }

    // The gap at the first drag with two fingers, kept from then on as the zero point: gaps of 100
    // and then 140 log a spread of 0 and then 40.
    std::optional<float> firstGap_;
};

void BuildYard(Object& stage) {
    Object& eye = stage.AddChild("Eye");
    eye.tag = Camera::kMainTag;
    eye.Add<Camera>();
    stage.AddChild("Crate", {3, 2, 10});
    stage.AddChild("Barrel", {0, 0, 10});
    // On the other side of the origin from the crate and the barrel, so an eye there that faces
    // them has it behind.
    stage.AddChild("Gate", {0, 1, -10});

    Object& canvas = stage.AddChild("Canvas");
    ui::MakeCanvas(canvas);
    Object& view = ui::TouchArea(canvas, "View");
    view.Add<View>();
    view.Add<ui::PinchOnWheel>();
    ui::Button(canvas, "BeforeBarrel");
}

const SceneRegistration kScene("Yard", BuildYard);

}  // namespace
