// What the stand-in audio ads draw: Odeeo's round icon over the game's anchor, and Audiomob's banner with its skip
// button. Each plays its jingle while it shows, and shows how far the ad has got.
#pragma once

#include <functional>

#include "base/color.h"
#include "desktop/ads/test_product.h"
#include "engine/scene/component.h"

class Object;

namespace desktop {

class AudioAdView : public Component {
public:
    float seconds = 1;  // the ad's length
    float skippableAfter = -1;
    Ref<Object> progress;  // grows along the bottom
    Ref<Object> skip;      // appears once the ad may be skipped

    // A tap on the icon calls `tapped`; the icon takes no other input.
    static AudioAdView& AddIcon(Object& anchor, const TestProduct& product, Color progressColor, float seconds,
                                int jingle, std::function<void()> tapped);
    static AudioAdView& AddBanner(Object& area, const TestProduct& product, float seconds, float skippableAfter,
                                  int jingle, std::function<void()> skipped);

private:
    void EachFrame() override;
    float played_ = 0;
};

}  // namespace desktop
