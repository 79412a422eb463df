// The picture of an item in a cell. A block is put together from quads that are cut from the block atlas; other things
// show a sprite or their model.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/ui/kit/built.h"

class Item;
class UIMeshRenderer;
struct BlockTemplate;

namespace UIExtensions {

class AtlasImage;
class UITexture;

class UIItemContainer : public Component {
public:
    enum class Mode { Nothing, Cube, Vegetation, Stair, Glass, Sprite, Mesh };

    // The cube on the screen, in units of the canvas.
    static constexpr Vec2 kTopPlace{0, 25.8f};
    static constexpr float kSideHeight = 53.7f;
    static constexpr float kTopHalfDepth = 21.9f;

    // Set by the template. The cube's sides are pivoted at the foot of their shared edge.
    Ref<UITexture> leftSprite, topSprite, rightSprite;
    std::array<Ref<UITexture>, 3> vegetation;  // the plant, then the two halves of the plane that crosses it
    std::array<Ref<UITexture>, 6> blockStair;  // the tall and the low side, the upper tread, then risers and tread
    std::array<Ref<UITexture>, 3> blockGlass;  // two edges, then the pane
    Ref<AtlasImage> centerSprite;
    Ref<UIMeshRenderer> meshRenderer;

    const std::shared_ptr<Item>& Current() const { return current_; }
    // A kind that has no picture, such as a plant by name, leaves the last one showing.
    void SetCurrent(std::shared_ptr<Item> item);
    Mode GetMode() const { return mode_; }

private:
    void AtCreation() override;
    std::vector<Ref<UITexture>> QuadsOf(Mode mode) const;
    void SetMode(Mode mode);

    void ShowBlock(int id);
    void ShowSprite(std::string name);
    void ShowTile(std::string_view tile);
    void ShowCube(const Rect& top, const Rect& left, const Rect& right);
    void Squeeze(Vec2 topPlace, float width, float height);
    void ShowVegetation(const Rect& tile);
    void ShowPane(const Rect& tile);
    void ShowStair(const Rect& tile);

    std::shared_ptr<Item> current_;
    Mode mode_ = Mode::Nothing;
};

}  // namespace UIExtensions

using UIExtensions::UIItemContainer;

// In the middle of its parent, and about `size` across.
ui::Built<UIItemContainer> ItemPicture(ui::Parent parent, float size);
