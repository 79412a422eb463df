/*
 * Creates all the quads, the sprite and the model picture that a UIItemContainer switches between,
 * each of them hidden until a mode shows it. Blocks are laid out in block coordinates, which Quad
 * turns and projects onto the canvas; plants are placed flat. The order of the quads in each array
 * is a contract with the code that cuts their tiles.
 */
#include "engine/ui/ui.h"
#include "game/screens/bag/ui_item_container.h"
#include "game/screens/widgets/atlas_image.h"
#include "game/screens/widgets/ui_mesh_renderer.h"
#include "game/screens/widgets/ui_texture.h"

namespace {

constexpr float kDrawnSize = 100;
// The container's constants for the cube follow from this edge and the view's angles, and SetMode
// applies them over the offsets made here, so they must change together. A side is 62 * cos 30 =
// 53.7 high, and half the top's depth is 62 * 0.707 * sin 30 = 21.9.
constexpr float kEdge = 62;

// How a quad stands in the block, and how much light it gets.
struct Facing {
    // In degrees, within the block; the view's own turn is applied after it.
    Vec3 turn;
    float light;
};
constexpr Facing kTopFace{{90, 0, 0}, 1}, kLeftFace{{0, 0, 0}, 0.88f}, kRightFace{{0, -90, 0}, 0.7f};
// The extra 90 lays a strip's length upright, for the side edge of a pane.
constexpr Facing kRightOnEnd{{0, -90, 90}, 0.7f};

// Place and size are in blocks; (0, 0, 0) is the bottom left corner of the side that shows on the left.
Ref<UITexture> Quad(Object& picture, Facing facing, Vec3 place, Vec2 size, Vec2 pivot = ui::BottomLeft) {
    const Quat view = FromEuler({-30, 0, 0}) * FromEuler({0, 45, 0});
    auto quad = TexturePicture(picture, "Quad").Pin(ui::Center).Size(size.x * kEdge, size.y * kEdge);
    quad.Tint({facing.light, facing.light, facing.light}).Hidden();
    quad->element.SetPivot(pivot);
    // Subtracting 0.5 makes the quads turn about the block's middle. The top's middle, (0.5, 1,
    // 0.5), lands at 31 * cos 30 - 1, about 25.8.
    quad->element.SetOffset(Vec2(view * (place - 0.5f) * kEdge) - Vec2(0, 1));
    quad->object.SetLocalRotation(view * FromEuler(facing.turn));
    return quad;
}

// Plants read best from the front, so they are not turned as the blocks are.
void AddVegetation(UIItemContainer& container) {
    constexpr float kSize = 88;
    for (const int half : {1, 2}) {
        auto quad = TexturePicture(container, "Leaves").Pin(ui::Center, 0, 5).Size(kSize / 2, kSize).Hidden();
        quad.Tint({0.72f, 0.76f, 0.72f})->element.SetPivot(ui::Right);
        // The negative width flips the second half about its right edge, so the two meet in the
        // middle.
        quad->object.SetLocalScale({half == 1 ? 0.6f : -0.6f, 0.9f, 1});
        container.vegetation[half] = quad;
    }
    container.vegetation[0] = TexturePicture(container, "Plant").Pin(ui::Center).Size(kSize).Hidden();
}

}  // namespace

ui::Built<UIItemContainer> ItemPicture(ui::Parent parent, float size) {
    Object& root = ui::Box(parent, "Item").Pin(ui::Center).Size(kDrawnSize);
    root.SetLocalScale(size / kDrawnSize);
    auto& container = root.Add<UIItemContainer>();

    // Both sides hang on the same corner, one by its right foot and one by its left, so Squeeze
    // can give them a single offset.
    container.leftSprite = Quad(root, kLeftFace, {1, 0, 0}, {1, 1}, ui::BottomRight);
    container.rightSprite = Quad(root, kRightFace, {1, 0, 0}, {1, 1});
    container.topSprite = Quad(root, kTopFace, {0.5f, 1, 0.5f}, {1, 1}, ui::Center);
    container.blockStair = {
        Quad(root, kRightFace, {1, 0, 0.5f}, {0.5f, 1}), Quad(root, kRightFace, {1, 0, 0}, {0.5f, 0.5f}),
        Quad(root, kTopFace, {0, 1, 0.5f}, {1, 0.5f}),   Quad(root, kLeftFace, {0, 0.5f, 0.5f}, {1, 0.5f}),
        Quad(root, kLeftFace, {0, 0, 0}, {1, 0.5f}),     Quad(root, kTopFace, {0, 0.5f, 0}, {1, 0.5f}),
    };
    // The pane's front is at depth 0.42, and its edges are 0.16 deep, reaching back to 0.58.
    container.blockGlass = {
        Quad(root, kTopFace, {-0.1f, 1.1f, 0.42f}, {1.2f, 0.16f}),
        Quad(root, kRightOnEnd, {1.1f, -0.1f, 0.58f}, {1.2f, 0.16f}),
        Quad(root, kLeftFace, {-0.1f, -0.1f, 0.42f}, {1.2f, 1.2f}),
    };
    AddVegetation(container);
    container.centerSprite = ItemIcon(root, "Sprite", {}, 90).Pin(ui::Center).Hidden();
    container.meshRenderer = MeshPicture(root, "Mesh", 98).Hidden();
    return ui::Built(container);
}
