// Effects that rewrite the vertices of a picture or a text: a shear, a bend along a curve, and a gradient from left to
// right.
#pragma once

#include <vector>

#include "base/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace runner {

class ShearImage : public ui::Image {
public:
    float ShearX = 0.25f;
    float ShearY = 0.25f;

protected:
    void FillVertices(ui::VertexBuffer& buffer) override;

private:
    void EachFrame() override;

    float prevX_ = -666, prevY_ = -666;
};

// A curve through keys, straight between them and level beyond the ends.
struct TextCurve {
    std::vector<Vec2> keys{{0, 0}, {1, 10}};  // time and value, in order of time
    float Evaluate(float time) const;
};

class CurvedText : public ui::VertexModifier {
public:
    TextCurve curveForText;
    float curveMultiplier = 1;

    void Modify(ui::VertexBuffer& buffer) override;

private:
    void AtCreation() override { FitCurve(); }
    void AtEnable() override;
    void EachFrame() override;
    // Its last key goes to the width of the rectangle.
    void FitCurve();

    float fittedWidth_ = -1;
};

class Gradient : public ui::VertexModifier {
public:
    Color vertex1 = kWhite;  // the left edge of each quad
    Color vertex2 = kBlack;  // the right edge

    void Modify(ui::VertexBuffer& buffer) override;
};

}  // namespace runner
