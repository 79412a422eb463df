/*
 * Shows a card in an overlay of its own: Show builds it and points current_ at the newest toast,
 * then EachFrame moves it until its age runs out.
 */
#include "desktop/views/toast.h"

#include "desktop/views/overlay.h"
#include "engine/ui/ui.h"

namespace desktop {
namespace {

constexpr float kSeconds = 4;
constexpr float kSlideSeconds = 0.3f;
constexpr Vec2 kSize{600, 112};
constexpr float kMargin = 24;

}  // namespace

void Toast::Show(const std::string& title, const std::string& message) {
    CreateOverlay("Toast", Depth::Toast, [&](Object& root) {
        auto card = ui::Panel(root, "Card", theme::Card).Size(kSize.x, kSize.y).At(ui::Top, 0, -kSize.y);
        card->blocksPointer = false;
        ui::Icon(card, "Icon", "bell", 64).At(ui::Left, 24);
        ui::Label(card, "Title", theme::Heading.Sized(26).Aligned(ui::Left), title).Fill({108, 60, 24, 12});
        ui::Label(card, "Message", theme::Body.Sized(22).Aligned(ui::TopLeft), message).Fill({108, 8, 24, 54});
        current_ = root.Add<Toast>();
        current_->card_ = card;
    });
}

void Toast::EachFrame() {
    age_ += Time::UnscaledDelta();
    // Age 0.15 gives hidden 0.5, squared 0.25, and so an offset of 10, between -24 at rest and 112
    // when away. Taking the smaller of age and time left makes one curve serve both ends.
    const float hidden = 1 - Clamp01(std::min(age_, kSeconds - age_) / kSlideSeconds);
    card_->SetOffset({0, Lerp(-kMargin, kSize.y, hidden * hidden)});
    if (age_ >= kSeconds) object.Destroy();
}

}  // namespace desktop
