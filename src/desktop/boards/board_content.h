// What the stand-in networks draw on a board surface: a poster of a test product, or its looping film.
#pragma once

#include <string>

#include "desktop/ads/test_product.h"
#include "engine/scene/component.h"
#include "platform/board_ads.h"

namespace desktop {

class BoardContent : public Component {
public:
    static constexpr float kFrameSeconds = 0.12f;
    static constexpr int kFrames = 8;

    int productTurn = 0;
    bool isVideo = false;

    // Paints the surface of `object` for the next product in turn.
    static BoardContent& Fill(Object& surface, platform::BoardFormat format);
    // Asks ahead for the pictures that the next fills of this format will paint, so that a board filling in view
    // costs its frame no decode.
    static void PrepareNext(platform::BoardFormat format);
    // The product on a surface; the first one for a surface that was never filled.
    static const TestProduct& ProductOn(const Object& surface);

private:
    void EachFrame() override;
    void Paint();
    static std::string PictureOf(bool isVideo, int turn, int frame);

    float clock_ = 0;
    int frame_ = 0;
};

}  // namespace desktop
