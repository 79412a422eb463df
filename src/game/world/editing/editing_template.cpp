/*
 * Builds the objects through which the player edits the world and wires their components to one
 * another. AddEditing makes a canvas behind the screens whose touch area carries InputControllor,
 * hands it the cursor, and then makes a second canvas above the screens for the hold indicator and
 * the notice. The cursor and both marks start out hidden, and the components that use them switch
 * them on.
 */
#include "game/world/editing/editing_template.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui.h"
#include "game/startup/pages/canvas_order.h"
#include "game/world/editing/cube_selector.h"
#include "game/world/editing/float_notify.h"
#include "game/world/editing/hold_notifiy.h"
#include "game/world/editing/input_controllor.h"
#include "game/world/editing/interact_able.h"
#include "game/world/world_layers.h"

namespace {

constexpr int kBehindTheScreens = canvas_order::kScreens - 5;
constexpr int kOverTheScreens = canvas_order::kScreens + 20;

// The twelve edges of a unit cube.
MeshData CubeEdges() {
    // For axis 0 and corner 2 the box is 1.035 long in x and 0.035 thick, centred at y = -0.5, z =
    // 0.5. The extra thickness in the length lets the bars fill the cube's corners instead of
    // leaving notches.
    constexpr float kThickness = 0.035f;
    MeshData edges;
    for (int axis = 0; axis < 3; ++axis) {
        for (int corner = 0; corner < 4; ++corner) {
            Vec3 center, size(kThickness);
            size[axis] += 1;
            center[(axis + 1) % 3] = corner % 2 - 0.5f;
            center[(axis + 2) % 3] = corner / 2 - 0.5f;
            edges.AddBox(Bounds::Around(center, size));
        }
    }
    return edges;
}

// The cursor collides with nothing, yet its layer is not among those that InputControllor's mask
// leaves out, so the pick ray still meets it and a tap can reach its InteractAble.
CubeSelector& AddCursor(Object& root) {
    Object& cursor = root.AddChild("Cursor");
    cursor.tag = CubeSelector::kTag;
    cursor.SetLayer(world_layer::kCursor);
    Physics::SetLayerMeetsOnly(world_layer::kCursor, {});
    cursor.Add<BoxCollider>().SetTrigger(true);
    cursor.Add<InteractAble>();

    const Ref<Material> paint = Material::Create({.shader = "unlit", .color = theme::Cream});
    cursor.AddChild("Frame").Add<MeshRenderer>(Mesh::Create(CubeEdges()), paint).castsShadows = false;
    cursor.SetActive(false);
    return cursor.Add<CubeSelector>();
}

// HoldNotifiy sits on the canvas, not on the display, which it switches on and off itself. The
// sprite is a child of the display, so it can be scaled without the rim changing size.
void AddHoldIndicator(Object& canvas) {
    constexpr float kSize = 132;  // to show round a fingertip
    auto& indicator = canvas.Add<HoldNotifiy>();
    auto display = ui::Icon(canvas, "HoldIndicator", "circle", kSize).Tint(theme::Dusk).Hidden();
    indicator.display = display;
    indicator.sprite = ui::Icon(display, "Progress", "circle", kSize * 0.8f).Tint(theme::Gold);
    ui::Icon(display, "Rim", "ring", kSize).Tint(Color::Hex(0xFFF6E0, 0.75f));
}

// Background and text are children of the notice, so the group's alpha fades them together and
// switching off its object hides both.
void AddNotice(Object& canvas) {
    auto& notify = canvas.Add<FloatNotify>();
    auto notice = ui::Box(canvas, "FloatNotice").Pin(ui::Center).Size(1200, 80);
    notify.canvasGroup = notice.GetObject().Add<ui::Group>();
    notify.background = ui::Picture(notice, "Background", theme::Glass.sprite);
    notify.fotifyContext = ui::Label(notice, "Text", theme::Outlined);
}

}  // namespace

void AddEditing(Object& root) {
    Object& touches = root.AddChild("WorldInput");
    ui::MakeCanvas(touches, {.order = kBehindTheScreens});
    // Ad boards take the taps that land on an area of this name.
    auto& input = ui::TouchArea(touches, "TouchArea").GetObject().Add<InputControllor>();
    // InputControllor uses the cursor without a null check, so it has to be set before the first
    // press.
    input.cube = AddCursor(root);
    // The ground is found by the block ray, and the player is never in their own way.
    input.Layers =
        LayerMask::AllBut({world_layer::kGround, world_layer::kCoin, "Map", "Player", "Checker", "Pavement"});

    Object& marks = root.AddChild("WorldMarks");
    ui::MakeCanvas(marks, {.order = kOverTheScreens});
    AddHoldIndicator(marks);
    AddNotice(marks);
}
