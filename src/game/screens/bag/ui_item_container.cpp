/*
 * Turns an item into a picture by choosing one display mode and filling that mode's widgets.
 * SetCurrent sorts by the item's type, and ShowBlock sorts blocks further by shape and way of
 * rendering. Whatever changes the picture goes through SetMode, which hides the other modes'
 * widgets and undoes earlier scaling, so a special size must be applied after it. Tiles are
 * rectangles in fractions of the shared block texture, and Part cuts them down.
 */
#include "game/screens/bag/ui_item_container.h"

#include "base/text.h"
#include "engine/render/texture.h"
#include "game/screens/bag/block_model.h"
#include "game/screens/widgets/atlas_image.h"
#include "game/screens/widgets/ui_mesh_renderer.h"
#include "game/screens/widgets/ui_texture.h"
#include "game/startup/modes/application_manager.h"
#include "game/world/blocks/block_def.h"
#include "game/world/blocks/block_ids.h"
#include "game/world/item.h"

namespace UIExtensions {
namespace {

using Mode = UIItemContainer::Mode;

constexpr Mode kQuadModes[] = {Mode::Cube, Mode::Vegetation, Mode::Stair, Mode::Glass};
constexpr float kEggScale = 1.1f;
constexpr Vec2 kSlabTop{0, -1}, kCarpetTop{0, -17.25f}, kPostTop{-1.65f, 18.13f};

// In the order of BlockTemplate::uv.
enum Face { kForward, kBack, kTop, kBottom, kLeft };

// `uv` holds one x, y pair for each face, so kLeft, which is 4, reads entries 8 and 9. All faces
// share one width and height.
Rect TileOf(const BlockTemplate& block, Face face) {
    return {{block.uv[2 * face], block.uv[2 * face + 1]}, {block.width, block.height}};
}

// An unknown name gives an empty rectangle, not an error.
Rect TileNamed(const std::string& name) {
    const auto found = BlockDef::Sprites.find(name);
    return found == BlockDef::Sprites.end() ? Rect{} : found->second.rect;
}

// So much of it, from its bottom left corner.
Rect Part(const Rect& tile, float width, float height) { return {tile.min, tile.size * Vec2(width, height)}; }

// Tells which blocks prefer a flat tile to a built shape. The range of ids counts whatever the
// shape is.
bool IsShownByPreview(int id, PlaneType shape) {
    using enum PlaneType;
    return shape == Fence || shape == Door || shape == Bed || shape == Trapdoor || shape == Other ||
           (id >= 329 && id <= 384);
}

}  // namespace

void UIItemContainer::AtCreation() {
    for (const Mode mode : kQuadModes) {
        for (const Ref<UITexture>& quad : QuadsOf(mode)) quad->SetTexture(ApplicationManager::Instance->voxelTexture);
    }
    // Draws an item that was set before the quads had their texture. With no item it ends in
    // Mode::Nothing.
    SetCurrent(current_);
}

std::vector<Ref<UITexture>> UIItemContainer::QuadsOf(Mode mode) const {
    switch (mode) {
        case Mode::Cube: return {leftSprite, topSprite, rightSprite};
        case Mode::Vegetation: return {vegetation.begin(), vegetation.end()};
        case Mode::Stair: return {blockStair.begin(), blockStair.end()};
        case Mode::Glass: return {blockGlass.begin(), blockGlass.end()};
        default: return {};
    }
}

void UIItemContainer::SetMode(Mode mode) {
    mode_ = mode;
    for (const Mode group : kQuadModes) {
        for (const Ref<UITexture>& quad : QuadsOf(group)) quad->object.SetActive(group == mode);
    }
    centerSprite->object.SetActive(mode == Mode::Sprite);
    // A cell is used for one item after another, so the scale of an egg and the squeeze of a slab
    // must not carry over to the next.
    centerSprite->object.SetLocalScale(1);
    meshRenderer->object.SetActive(mode == Mode::Mesh);
    Squeeze(kTopPlace, 1, 1);
}

void UIItemContainer::SetCurrent(std::shared_ptr<Item> item) {
    current_ = std::move(item);
    // No item is treated as the empty hand, so null clears the picture.
    const Item::ItemInfo& info = (current_ ? current_ : Item::Hand)->Info;
    if (info.Type == "Hand") {
        SetMode(Mode::Nothing);
    } else if (info.Type == "Block") {
        ShowBlock(PicturedBlock(info.MetaInfo));
    } else if (info.Type == "Animal" || info.Type == "Item" || info.Type == "Egg") {
        ShowSprite(info.MetaInfoStr);
        if (info.Type == "Egg") centerSprite->object.SetLocalScale(kEggScale);
    }
}

// The first match wins, so the order matters. Letters come before the models because a letter may
// have a model too, and a block with a preview tile is taken before the cut-down cubes. What
// matches nothing is drawn as a full cube.
void UIItemContainer::ShowBlock(int id) {
    const BlockTemplate& block = BlockDef::Get(id);
    if (!block.definition) return SetMode(Mode::Nothing);
    const RenderType render = block.definition->renderType;
    const Rect front = TileOf(block, kForward), top = TileOf(block, kTop), left = TileOf(block, kLeft);
    const Rect main = TileNamed(block.texture);

    // A letter's model is blank until it is placed.
    if (block.type == PlaneType::Character || block_id::IsLetter(id)) return ShowPane(main);
    if (id >= BlockDef::NumFillBlocks && block.definition->sceneTemplate) {
        SetMode(Mode::Mesh);
        return ShowBlockModel(*meshRenderer, id);
    }
    if (render == RenderType::CutoutCross) return ShowVegetation(front);
    if (render == RenderType::CrossPane) return ShowTile("iron_bars.png");
    if (render == RenderType::FenceGlass) return ShowPane(front);
    // With both names empty there is no tile to show, and the block goes on to the cases below.
    if (IsShownByPreview(id, block.type) && !(block.previewTexture.empty() && block.texture.empty())) {
        return ShowTile(block.previewTexture.empty() ? block.texture : block.previewTexture);
    }
    if (render == RenderType::BlockStep) {
        // The sides take the lower half of their tiles to match the height of 0.5 set next; a
        // whole tile would look pressed flat. ShowCube must come first, as its SetMode resets the
        // squeeze.
        ShowCube(top, Part(left, 1, 0.5f), Part(front, 1, 0.5f));
        return Squeeze(kSlabTop, 1, 0.5f);
    }
    if (block.type == PlaneType::Carpet) {
        ShowCube(main, Part(main, 1, 0.2f), Part(main, 1, 0.2f));
        return Squeeze(kCarpetTop, 1, 0.2f);
    }
    if (render == RenderType::FenceBlock) {
        ShowCube(Part(top, 0.5f, 0.5f), Part(top, 0.5f, 1), Part(top, 0.5f, 1));
        return Squeeze(kPostTop, 0.5f, 1);
    }
    if (block.type == PlaneType::Stair) return ShowStair(main);
    if (render == RenderType::Lava) return ShowTile("lava.png");
    if (render == RenderType::Water) return ShowTile("water.png");
    ShowCube(top, left, front);
}

void UIItemContainer::ShowSprite(std::string name) {
    SetMode(Mode::Sprite);
    centerSprite->SetSpriteName(std::move(name));
}

// The item atlas borrows a tile from the block atlas, unless it has a better picture of that name.
void UIItemContainer::ShowTile(std::string_view tile) {
    const std::string name = ReplaceAll(tile, ".png", "");
    if (ImageAtlas& atlas = *centerSprite->atlas(); !atlas.GetSprite(name)) {
        Texture& tiles = *ApplicationManager::Instance->voxelTexture;
        // The table is searched by the full name, while the atlas uses the name without its
        // ending. The share is a fraction of the texture and becomes pixels here: 0.25 of a
        // texture 1024 wide is pixel 256. Each name is added once and then found again.
        const Rect share = TileNamed(std::string(tile));
        atlas.Add(name, Sprite::Create(tiles, {share.min * Vec2(tiles.Size()), share.size * Vec2(tiles.Size())}));
    }
    ShowSprite(name);
}

void UIItemContainer::ShowCube(const Rect& top, const Rect& left, const Rect& right) {
    SetMode(Mode::Cube);
    topSprite->SetUvRect(top);
    leftSprite->SetUvRect(left);
    rightSprite->SetUvRect(right);
}

// Makes the cube narrower or lower. Its sides hang from its top.
void UIItemContainer::Squeeze(Vec2 topPlace, float width, float height) {
    // The sides' foot lies below the top's middle by half the top's depth and the whole height of
    // a side. A full cube gives 25.8 - (21.9 + 53.7) = -49.8, and a slab -1 - (21.9 + 0.5 * 53.7)
    // = -49.75, so both stand on the same ground.
    topSprite->element.SetOffset(topPlace);
    topSprite->object.SetLocalScale(width);
    for (const Ref<UITexture>& side : {leftSprite, rightSprite}) {
        side->element.SetOffset(topPlace - Vec2(0, width * kTopHalfDepth + height * kSideHeight));
        side->object.SetLocalScale({width, height, 1});
    }
}

void UIItemContainer::ShowVegetation(const Rect& tile) {
    SetMode(Mode::Vegetation);
    // Both crossing halves take the left half of the tile; the template mirrors the second one.
    for (const Ref<UITexture>& quad : vegetation) quad->SetUvRect(quad == vegetation[0] ? tile : Part(tile, 0.5f, 1));
}

void UIItemContainer::ShowPane(const Rect& tile) {
    // On a tile of 16 by 16 pixels this is the bottom row, which is stretched along the two edges
    // of the pane.
    constexpr float kRim = 1.0f / 16;
    SetMode(Mode::Glass);
    for (const Ref<UITexture>& quad : blockGlass) quad->SetUvRect(quad == blockGlass[2] ? tile : Part(tile, 1, kRim));
}

void UIItemContainer::ShowStair(const Rect& tile) {
    SetMode(Mode::Stair);
    const Rect lower = Part(tile, 1, 0.5f), upper{lower.min + Vec2(0, lower.size.y), lower.size};
    // These follow the order of blockStair, one for each quad, and have the quads' proportions:
    // the tall side is half as wide as the block and of full height, so it takes half a tile's
    // width.
    const Rect parts[] = {Part(tile, 0.5f, 1), Part(tile, 0.5f, 0.5f), upper, lower, lower, lower};
    for (size_t index = 0; index < blockStair.size(); ++index) blockStair[index]->SetUvRect(parts[index]);
}

}  // namespace UIExtensions
