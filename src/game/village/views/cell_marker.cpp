#include "game/village/views/cell_marker.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/kit/theme.h"
#include "engine/ui/pointer.h"
#include "game/world/editing/input_controllor.h"
#include "game/world/props/world_label.h"

namespace {

constexpr float kEdgeThickness = 0.05f;
constexpr int kOverTheWorld = 1;
constexpr float kHiddenEdgeAlpha = 0.55f;
// The arrow bobs between these heights over the middle of the cell.
constexpr float kArrowLow = 0.95f, kArrowHigh = 1.2f;
constexpr Vec3 kUpsideDown{-1, -1, 1};

Ref<Mesh> MakeEdges() {
    MeshData edges;
    for (int along = 0; along < 3; ++along) {
        for (Vec2 corner : {Vec2(-0.5f), Vec2(-0.5f, 0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f)}) {
            Vec3 middle, size(kEdgeThickness);
            middle[(along + 1) % 3] = corner.x;
            middle[(along + 2) % 3] = corner.y;
            size[along] += 1;
            edges.AddBox(Bounds::Around(middle, size));
        }
    }
    return Mesh::Create(std::move(edges));
}

// The arrow points down at the cell from above, or, where a button of the screen lies over that place, up at it from
// below: the cell is often high on the screen, among the buttons. Its tap, if it has one, goes with it, as that is
// where a player taps.
class ArrowClearOfButtons : public Component {
public:
    explicit ArrowClearOfButtons(Object& side) : side_(&side) {}

private:
    void AfterFrame() override {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        const bool isBelow = IsCovered(*camera, 1) && !IsCovered(*camera, -1);
        side_->SetLocalScale(isBelow ? kUpsideDown : Vec3(1));
        const Ref<Object> tap = object.FindChild(kArrowTapName);
        if (const Ref<BoxCollider> box = tap ? tap->Get<BoxCollider>() : nullptr) {
            const Vec3 center = box->Center();
            if ((center.y < 0) != isBelow) box->SetCenter(WithY(center, -center.y));
        }
    }

    // Whether a button lies anywhere over the arrow's way, above the cell or, with `side` -1, below it.
    bool IsCovered(const Camera& camera, float side) const {
        for (float height : {kArrowLow, kArrowHigh}) {
            const Vec3 place = object.Position() + Vec3(0, side * height, 0);
            if (camera.WorldToViewport(place).z <= 0) continue;
            const Ref<Object> taker = ui::TopHit(Vec2(camera.WorldToScreen(place)));
            const Ref<InputControllor>& world = InputControllor::Instance;
            if (taker && !(world && taker == &world->object)) return true;
        }
        return false;
    }

    Ref<Object> side_;
};

}  // namespace

Object& AddCellMarker(Object& parent, std::string name, bool withArrow) {
    Object& marker = parent.AddChild(std::move(name));
    const auto gold = Material::Create({.shader = "unlit", .color = theme::Gold});
    marker.Add<MeshRenderer>(MakeEdges(), gold).castsShadows = false;
    if (!withArrow) return marker;

    // The edges once more, faint, where something hides them: the player's own blocks of a site stand in front of the
    // next cell as often as not.
    const auto faint = Material::Create({.shader = "unlit",
                                         .pass = Pass::Transparent,
                                         .color = theme::Gold.WithAlpha(kHiddenEdgeAlpha),
                                         .depthTest = false});
    auto& behind = marker.AddChild("HiddenEdges").Add<MeshRenderer>(MakeEdges(), faint);
    behind.castsShadows = false;
    behind.sortingOrder = kOverTheWorld;

    // It shows through walls, since the cell may lie behind one, and over the see-through cells of a site, which a
    // chunk nearer to the camera would otherwise draw over it.
    Object& side = marker.AddChild("ArrowSide");
    marker.Add<ArrowClearOfButtons>(side);
    auto& arrow = side.AddChild("Arrow", {0, kArrowLow, 0}).Add<SpriteRenderer>();
    arrow.sprite = theme::GetSprite("arrow_down");
    arrow.color = theme::Gold;
    arrow.material = Material::ForInterface();
    arrow.sortingOrder = kOverTheWorld;
    arrow.facesCamera = true;
    // A passer-by's name would otherwise hide where to build next.
    marker.Add<KeptClearOfLabels>();
    arrow.object.Add<KeptClearOfLabels>();
    TweenLocalPosition(arrow.object, TweenAxis::Y, kArrowHigh, 0.5f)
        .WithEase(Ease::InOutSine)
        .Loops(Tween::kForever, LoopStyle::BackAndForth);
    return marker;
}
