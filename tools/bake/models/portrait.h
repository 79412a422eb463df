// Pictures of models, drawn without a graphics card: for icons and contact sheets.
#pragma once

#include <string>

#include "engine/render/model_data.h"

namespace bake {

struct View {
    Int2 size;
    float yaw = 30;     // 0 shows the front; more turns it towards the picture's left
    float pitch = 18;   // from above
    std::string focus;  // when given, only this node and those below it show
};

// The model fills the picture, on a clear ground.
Bitmap Portrait(const ModelData& model, const View& view);

ModelData CubeOf(const Bitmap& side, const Bitmap& top);

}  // namespace bake
