/*
 * Paints board surfaces with test products and runs the films. Fill gives a surface the next turn,
 * paints it, and has the pictures for the following fills prepared. For a film, EachFrame then
 * moves through the frames and paints again.
 */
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

// One counter for all surfaces and both formats: a poster, a film and a poster take turns 0, 1 and
// 2.
int nextTurn = 0;
// Posters asked for ahead of each fill: a few boards often come into reach together.
constexpr int kPostersAhead = 2;

}  // namespace

BoardContent& BoardContent::Fill(Object& surface, platform::BoardFormat format) {
    BoardContent& content = surface.GetOrAdd<BoardContent>();
    content.productTurn = nextTurn++;
    content.isVideo = format == platform::BoardFormat::Video4x3;
    content.frame_ = 0;
    content.Paint();
    PrepareNext(format);
    return content;
}

void BoardContent::PrepareNext(platform::BoardFormat format) {
    const bool isVideo = format == platform::BoardFormat::Video4x3;
    // One picture is enough for a film, since its name depends on the frame and not on the turn.
    // For posters, after turn 4 is filled, those of turns 5 and 6 are prepared.
    for (int ahead = 0; ahead < (isVideo ? 1 : kPostersAhead); ++ahead) {
        Resources::Load<Texture>(PictureOf(isVideo, nextTurn + ahead, 0))->Prepare();
    }
}

const TestProduct& BoardContent::ProductOn(const Object& surface) {
    const Ref<BoardContent> content = surface.Get<BoardContent>();
    return TestProduct::InTurn(content ? content->productTurn : 0);
}

void BoardContent::EachFrame() {
    if (!isVideo) return;
    clock_ += Time::UnscaledDelta();
    if (clock_ < kFrameSeconds) return;
    // Keeps the remainder, so the film does not fall behind: at 0.13 seconds, 0.01 carries over.
    // One call advances at most one frame.
    clock_ -= kFrameSeconds;
    frame_ = (frame_ + 1) % kFrames;
    Paint();
}

std::string BoardContent::PictureOf(bool isVideo, int turn, int frame) {
    return isVideo ? fmt::format("desktop/ads/reel_{}", frame) : TestProduct::InTurn(turn).Picture("_board");
}

void BoardContent::Paint() {
    const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
    if (!renderer) return;
    renderer->OwnMaterial().texture = Resources::Load<Texture>(PictureOf(isVideo, productTurn, frame_));
    // The film's next frame, before it is due.
    if (isVideo) Resources::Load<Texture>(PictureOf(true, productTurn, (frame_ + 1) % kFrames))->Prepare();
}

}  // namespace desktop
