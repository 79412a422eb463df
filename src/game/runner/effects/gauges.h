// A bar whose length follows a value, and a round gauge that fills like a pie.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

class Texture;

namespace runner {

class ProgressBar : public Component {
public:
    float FullWidth = 100;
    Ref<Object> DentsTransform;  // optional: a row of dents, each 64 wide, stretched over the bar

    float Value() const { return value_; }
    void SetValue(float value);
    float NumDents() const { return numDents_; }
    // Positive.
    void SetNumDents(float dents);

private:
    void Redraw();

    float numDents_ = 5;
    float value_ = -1;
};

class PieGauge : public ui::Graphic {
public:
    static constexpr int sides = 16;

    float Value = 1;  // the share of the circle, 0 to 1
    float Radius = 100;
    float UVScale = 1;
    bool ReverseX = true;  // from the top, turning counter-clockwise
    bool forceUpdate = false;
    Ref<Texture> Texture_;

    Ref<::Texture> MainTexture() const override { return Texture_; }
    int TriangleCount() const { return triangles_; }

private:
    void AtCreation() override;
    void EachFrame() override;
    void FillVertices(ui::VertexBuffer& buffer) override;
    void AtDisable() override;

    float value_ = -666, radius_ = -666, uvScale_ = -666;
    int triangles_ = 0;
    bool cleared_ = false;
};

}  // namespace runner
