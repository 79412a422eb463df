// 3D models inside the interface. The renderers on its object and beneath it are drawn in the interface's order,
// clipped by its masks and under a light of its own, and no camera sees them. A unit of the canvas is a unit of the
// model's space, and z grows away from the viewer.
#pragma once

#include <vector>

#include "engine/ui/graphic.h"

class Mesh;
class Renderer;
struct DrawList;

namespace ui {

class ModelView : public Graphic {
public:
    // From the front right and a little above, for a model that faces +z.
    static constexpr Vec2 kThreeQuarterView{-20, 150};

    float spin = 0;  // degrees a second, for what Show made

    ModelView();

    // These replace what was shown before, and keep the new model as large as fits in the rectangle.
    Object& Show(const Template& model);
    Object& Show(std::string_view modelPath);  // a packaged box model at rest, in one piece
    Object& Show(Ref<Mesh> mesh, std::vector<Ref<Material>> materials);
    void Clear();
    Ref<Object> Shown() const { return shown_; }

    // Pitch and yaw of what Show made, in degrees.
    Vec2 Turn() const { return turn_; }
    void SetTurn(Vec2 turn);

    // For the drawing code.
    struct Dressing {
        Color tint;
        Mat4 displacement;  // by effects, in the world
        std::optional<Rect> clip;
        Rect area;  // of the rectangle, in pixels
    };
    void Collect(DrawList& list, const Dressing& dressing) const;

protected:
    void FillVertices(VertexBuffer&) override {}
    void AfterFrame() override;

private:
    Object& ClearedStand();
    void AdoptRenderers();
    void Measure();
    void Pose();

    Ref<Object> stand_, shown_;
    std::vector<Ref<Renderer>> renderers_;
    Bounds bounds_;
    Vec2 turn_ = kThreeQuarterView;
};

}  // namespace ui
