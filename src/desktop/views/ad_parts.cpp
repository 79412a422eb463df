#include "desktop/views/ad_parts.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/time.h"

namespace desktop {
namespace {

// Moves on unscaled time, since the game's time stands still under an ad.
class Showpiece : public ui::ElementComponent {
public:
    Ref<ui::Element> rays, product;

private:
    static constexpr float kRayDegreesPerSecond = 9;
    static constexpr float kBobRadiansPerSecond = 2.2f;
    static constexpr float kBobShare = 0.02f;
    static constexpr float kSwayDegrees = 2.5f;

    void EachFrame() override {
        age_ += Time::UnscaledDelta();
        const float phase = age_ * kBobRadiansPerSecond;
        rays->object.SetLocalEuler({0, 0, -age_ * kRayDegreesPerSecond});
        product->SetOffset({0, std::sin(phase) * kBobShare * element.Height()});
        product->object.SetLocalEuler({0, 0, std::sin(phase / 2) * kSwayDegrees});
    }

    float age_ = 0;
};

struct Sparkle {
    Vec2 place;
    float share;
};
constexpr Sparkle kSparkles[] = {
    {{0.02f, 0.8f}, 0.11f}, {{0.96f, 0.9f}, 0.07f}, {{1, 0.25f}, 0.1f}, {{0.06f, 0.14f}, 0.06f}};

}  // namespace

ui::Built<ui::Image> AddBackdrop(ui::Parent parent, const TestProduct& product) {
    auto backdrop = ui::Picture(parent, "Backdrop", product.Picture("_backdrop")).Fill();
    backdrop->blocksPointer = true;
    return backdrop;
}

ui::Built<ui::Element> AddShowpiece(ui::Parent parent, const TestProduct& product, float side) {
    auto box = ui::Box(parent, "Showpiece").Size(side);
    auto& showpiece = box.GetObject().Add<Showpiece>();
    showpiece.rays = ui::Icon(box, "Rays", "rays", side * 2.2f).Pin(ui::Center).Tint(kWhite.WithAlpha(0.4f));
    ui::Icon(box, "Glow", "glow", side * 1.4f).Pin(ui::Center).Tint(kWhite.WithAlpha(0.6f));
    showpiece.product = ui::Icon(box, "Product", product.Picture(), side).Pin(ui::Center);
    for (const Sparkle& sparkle : kSparkles)
        ui::Icon(box, "Sparkle", "sparkle", side * sparkle.share).Pin(sparkle.place);
    return box;
}

ui::Built<ui::LineLayout> AddPill(ui::Parent parent, std::string name, float textSize) {
    auto pill = ui::Panel(parent, std::move(name), {"rounded_small"}).Tint(theme::Dusk.WithAlpha(0.8f));
    return ui::Row(ui::On(pill), {.gap = textSize / 2, .padding = {textSize * 0.6f, textSize / 5}});
}

ui::Built<ui::LineLayout> AddTestMark(ui::Parent parent, std::string_view network, float textSize) {
    auto row = AddPill(parent, "TestMark", textSize);
    ui::Label(row, "Mark", {.size = textSize, .color = theme::Gold}, "Test ad");
    ui::Label(row, "Network", {.size = textSize}, std::string(network));
    return row;
}

ui::Built<ui::LineLayout> AddRating(ui::Parent parent, const TestProduct& product, const ui::TextStyle& style) {
    constexpr int kStars = 5;
    auto row = ui::Row(parent, {.gap = 4});
    for (int star = 0; star < kStars; ++star) ui::Icon(row, "Star", "star", style.size * 1.25f);
    ui::Space(row, 4);
    ui::Label(row, "Rating", style, fmt::format("{:.1f}", product.rating));
    return row;
}

}  // namespace desktop
