// A test ad over the whole screen. It holds the game while it lasts, and runs on unscaled time.
#pragma once

#include <string_view>

#include "desktop/views/overlay.h"
#include "engine/ui/fwd.h"

namespace desktop {

struct TestProduct;

class AdScreen : public Modal {
public:
    enum class Kind { Interstitial, Rewarded, Native };

    struct Options {
        Kind kind = Kind::Interstitial;
        float closeButtonSeconds = 2;  // a rewarded ad never gets one
        bool showsIcon = true;         // of a native ad, beside its picture
    };

    Action clicked;
    Action ended;

    // Set by the template
    Ref<ui::Element> picture, pitch;  // side by side in landscape, one above the other in portrait
    Ref<ui::Element> progress;
    Ref<ui::Text> countdown;
    Ref<Object> closeButton;

    static AdScreen& Open(const TestProduct& product, std::string_view network, const Options& options);

    explicit AdScreen(const Options& options);
    void End();

private:
    static constexpr float kRewardedSeconds = 5;
    static constexpr float kUsualSeconds = 6;
    // The least time that the close button shows before the ad ends by itself: a person who has waited for it
    // needs a moment to reach it, or the tap falls on the game beneath.
    static constexpr float kClosableSeconds = 3;
    // When it ends by itself, a tap that a person aimed at its close button may still be on its way: it lands up to
    // this long after the button was last seen, and must not fall on what lies beneath.
    static constexpr float kReactionSeconds = 0.4f;

    void AtCreation() override;
    void EachFrame() override;
    void Arrange();
    void ShowTime();
    float Duration() const;

    const Options options_;
    float age_ = 0;
};

}  // namespace desktop
