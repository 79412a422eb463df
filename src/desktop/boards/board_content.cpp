#include "desktop/boards/board_content.h"

#include <fmt/format.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"

namespace desktop {
namespace {

int nextTurn = 0;

}  // namespace

BoardContent& BoardContent::Fill(Object& surface, platform::BoardFormat format) {
    BoardContent& content = surface.GetOrAdd<BoardContent>();
    content.productTurn = nextTurn++;
    content.isVideo = format == platform::BoardFormat::Video4x3;
    content.frame_ = 0;
    content.Paint();
    return content;
}

const TestProduct& BoardContent::ProductOn(const Object& surface) {
    const Ref<BoardContent> content = surface.Get<BoardContent>();
    return TestProduct::InTurn(content ? content->productTurn : 0);
}

void BoardContent::EachFrame() {
    if (!isVideo) return;
    clock_ += Time::UnscaledDelta();
    if (clock_ < kFrameSeconds) return;
    clock_ -= kFrameSeconds;
    frame_ = (frame_ + 1) % kFrames;
    Paint();
}

void BoardContent::Paint() {
    const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
    if (!renderer) return;
    const std::string picture =
        isVideo ? fmt::format("desktop/ads/reel_{}", frame_) : TestProduct::InTurn(productTurn).Picture("_board");
    renderer->OwnMaterial().texture = Resources::Load<Texture>(picture);
}

}  // namespace desktop
