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

    void AtCreation() override;
    void EachFrame() override;
    void Arrange();
    void ShowTime();
    float Duration() const { return options_.kind == Kind::Rewarded ? kRewardedSeconds : kUsualSeconds; }

    const Options options_;
    float age_ = 0;
};

}  // namespace desktop
