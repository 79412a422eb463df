#include "desktop/views/ad_screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/render/display.h"
#include "engine/ui/ui.h"

namespace desktop {

AdScreen::AdScreen(const Options& options) : options_(options) { HoldGame(); }

void AdScreen::AtCreation() {
    Display::sizeChanged.Add(this, &AdScreen::Arrange);
    Arrange();
    ShowTime();
}

void AdScreen::EachFrame() {
    age_ += Time::UnscaledDelta();
    ShowTime();
    if (age_ < Duration()) return;
    if (closeButton->IsActive())
        Input::IgnorePressesFor(kReactionSeconds, closeButton->Get<ui::Element>()->ScreenRect());
    End();
}

void AdScreen::End() {
    object.Destroy();
    CallOnce(ended);
}

float AdScreen::Duration() const {
    if (options_.kind == Kind::Rewarded) return kRewardedSeconds;
    return std::max(kUsualSeconds, options_.closeButtonSeconds + kClosableSeconds);
}

void AdScreen::Arrange() {
    if (Display::Aspect() > 1) {
        picture->SetAnchors({0, 0}, {0.5f, 1});
        pitch->SetAnchors({0.5f, 0}, {1, 1});
    } else {
        picture->SetAnchors({0, 0.48f}, {1, 1});
        pitch->SetAnchors({0, 0}, {1, 0.48f});
    }
}

void AdScreen::ShowTime() {
    const bool isRewarded = options_.kind == Kind::Rewarded;
    const bool closable = !isRewarded && age_ >= options_.closeButtonSeconds;
    const float secondsToWait = isRewarded ? Duration() : std::min(Duration(), options_.closeButtonSeconds);
    const int secondsLeft = std::max(1, static_cast<int>(std::ceil(secondsToWait - age_)));

    closeButton->SetActive(closable);
    countdown->object.Parent()->SetActive(!closable);
    countdown->SetText(fmt::format("{} in {}", isRewarded ? "Reward" : "Close", secondsLeft));
    progress->SetAnchors({0, 0}, {Clamp01(age_ / Duration()), 1});
}

}  // namespace desktop
