// A text in the world, in its object's xy plane and readable from -z. The style's size is in world units, and its
// alignment tells which point of the text lies at the object.
#pragma once

#include <string>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/ui/text/text_style.h"

namespace ui {

class WorldText : public Renderer {
public:
    bool facesCamera = false;        // instead of turning with its object
    bool showsThroughWalls = false;  //

    // For example: Add<ui::WorldText>(theme::Outlined.Sized(0.3f), "Bob").
    explicit WorldText(const TextStyle& style, std::string text = {});

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    const TextStyle& Style() const { return style_; }
    // In world units, before the object's scale.
    Vec2 TextSize() const { return size_; }
    void SetStyle(const TextStyle& style);
    Color GetColor() const { return style_.color; }
    void SetColor(Color color) { SetStyle(style_.Colored(color)); }

    Bounds WorldBounds() const override;
    void Collect(DrawList& list) override;

private:
    void Measure();
    void FillMesh();

    std::string text_;
    TextStyle style_;
    Vec2 size_;
    Mesh mesh_;
    int meshEdition_ = -1;  // of the glyph atlas; -1 after a change
};

}  // namespace ui
