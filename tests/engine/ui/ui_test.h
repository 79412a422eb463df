// The fixture of the interface's tests: a canvas on a 1280 by 720 screen, and a finger.
#pragma once

#include <gmock/gmock.h>

#include "engine/input/input_feed.h"
#include "engine/render/display.h"
#include "engine/render/drawing.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

class UiTest : public EngineTest {
protected:
    void Press(Vec2 place, int finger = InputFeed::kMouse) { InputFeed::Press(place, finger), Step(); }
    void Move(Vec2 place, int finger = InputFeed::kMouse) { InputFeed::Move(place, finger), Step(); }
    void Release(int finger = InputFeed::kMouse) { InputFeed::Release(finger), Step(); }
    void Tap(Vec2 place) { Press(place), Release(); }

    static Rect PlaceOf(ui::Parent widget) {
        ui::UpdateLayouts();
        return ui::Element::Of(widget.object).ScreenRect();
    }
    static Vec2 MiddleOf(ui::Parent widget) { return PlaceOf(widget).Center(); }

    // A plain coloured rectangle, from the parent's bottom left.
    static ui::Built<ui::Image> Patch(ui::Parent parent, std::string name, Rect rect, Color color = kWhite) {
        return ui::Shade(parent, std::move(name), color)
            .At(ui::BottomLeft, rect.min.x, rect.min.y)
            .Size(rect.size.x, rect.size.y);
    }

    // Before the canvas, which takes its scale from the screen that it is made on.
    const bool sized_ = (Display::SetWindowSize({1280, 720}), true);
    ui::Built<ui::Canvas> canvas = ui::MakeCanvas(Object::CreateRoot("Canvas"));
};

MATCHER_P4(IsAt, x, y, width, height, "") {
    *result_listener << "it is at " << arg.min.x << ", " << arg.min.y << " with size " << arg.size.x << ", "
                     << arg.size.y;
    return Distance(arg.min, Vec2(x, y)) < 0.1f && Distance(arg.size, Vec2(width, height)) < 0.1f;
}

MATCHER_P(LooksLike, color, "") {
    *result_listener << "it is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return Distance(Vec3(arg.ToColor().ToVec4()), Vec3(color.ToVec4())) < 0.03f;
}
