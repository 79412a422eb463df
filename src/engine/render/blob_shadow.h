// A soft round shadow on the ground under a figure. It costs next to nothing, and shows while the sun casts no shadows.
#pragma once

#include <functional>
#include <optional>

#include "engine/render/renderer.h"

class BlobShadow : public Renderer {
public:
    float radius = 0.5f;  // follows the object's scale
    float darkness = 0.4f;

    // Gives the height of the ground under a point, or nothing when there is none near by. With it, a shadow stays on
    // the ground and fades as its figure rises. Without it, a shadow lies at its object's origin.
    static inline std::function<std::optional<float>(Vec3 point)> groundBelow;

    Bounds WorldBounds() const override;
    void Collect(DrawList& list) override;

private:
    float WorldRadius() const;
};
