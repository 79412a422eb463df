#include "game/village/views/cell_marker.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/kit/theme.h"
#include "game/world/props/world_label.h"

namespace {

constexpr float kEdgeThickness = 0.05f;
constexpr int kOverTheWorld = 1;
constexpr float kHiddenEdgeAlpha = 0.55f;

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
    auto& arrow = marker.AddChild("Arrow", {0, 0.95f, 0}).Add<SpriteRenderer>();
    arrow.sprite = theme::GetSprite("arrow_down");
    arrow.color = theme::Gold;
    arrow.material = Material::ForInterface();
    arrow.sortingOrder = kOverTheWorld;
    arrow.facesCamera = true;
    // A passer-by's name would otherwise hide where to build next.
    marker.Add<KeptClearOfLabels>();
    arrow.object.Add<KeptClearOfLabels>();
    TweenLocalPosition(arrow.object, TweenAxis::Y, 1.2f, 0.5f)
        .WithEase(Ease::InOutSine)
        .Loops(Tween::kForever, LoopStyle::BackAndForth);
    return marker;
}
