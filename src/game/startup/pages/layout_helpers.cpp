/*
 * Independent components that fit a panel to the safe area, arrange a layout again after a delay,
 * switch sprites and show the frame time. ImageChange passes its indices through Held before it
 * reads the list, and FPSController builds its own canvas and rewrites its label as frames pass.
 */
#include "game/startup/pages/layout_helpers.h"

#include <algorithm>

#include "base/text.h"
#include "engine/render/display.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/startup/pages/canvas_order.h"
#include "platform/java.h"

void CanvasPropertyOverrider::UpdateCanvasProperty() {
    if (!isSafeCanvas) return;
    ui::Element& element = ui::Element::Of(object);
    // Anchors are shares of the parent: a safe area that ends at 1900 on a screen 2000 high gives
    // 0.95. The lower anchor stays as the template set it.
    element.SetAnchors(element.AnchorMin(), {1, Display::SafeArea().Max().y / Display::Height()});
}

void CanvasPropertyOverrider::GetNavigationBarHeight() {
    const auto resources = platform::CurrentActivity().Call<platform::JavaObject>("getResources");
    const int id = resources.Call<int>("getIdentifier", "navigation_bar_height", "dimen", "android");
    // Android answers 0 for a resource it does not have; the earlier height is then kept.
    if (id > 0) navigationBarHeight = resources.Call<int>("getDimensionPixelSize", id);
}

void CanvasPropertyOverrider::RunOnAndroidUiThread(Action target) {
    // Held in a member because runOnUiThread may return before the target has run.
    runnable_ = std::make_shared<platform::JavaProxy>("java.lang.Runnable");
    runnable_->On("run", std::move(target));
    platform::CurrentActivity().Call("runOnUiThread", *runnable_);
}

void RefreshLayoutGroup::AtEnable() {
    if (refreshOnEnable) Start(Refresh());
}

Routine RefreshLayoutGroup::Refresh() {
    co_await Seconds(delay);
    ui::Element::Of(object).MarkLayoutDirty();
    ui::UpdateLayouts();
}

void ImageChange::AtCreation() {
    if (!mSpriteRenderer) mSpriteRenderer = object.Get<SpriteRenderer>();
    if (!tmp) tmp = object.Get<ui::Image>();
}

// With three sprites, index 5 becomes 2 and index 1 stays. The list must not be empty: that gives
// -1, for which at() throws.
int ImageChange::Held(int index) const { return std::min(index, static_cast<int>(listSprite.size()) - 1); }

void ImageChange::ChangeImage(int index) {
    if (!mSpriteRenderer) return;
    mSpriteRenderer->sprite = listSprite.at(Held(index));
    // The callback gets the index that was really used, not the one asked for.
    Call(changeCallBack, Held(index));
}

void ImageChange::ChangeImageUI(int ind) {
    if (!tmp) return;
    tmp->SetSprite(listSprite.at(Held(ind)));
    Call(changeCallBack, Held(ind));
}

void ImageChange::ChangeAll(int index, bool UI) {
    // Each component holds the index to its own list and runs its own callback. Inactive ones are
    // switched too, so they are right when they appear.
    for (const Ref<ImageChange>& each : object.GetAllInChildren<ImageChange>(Inactive::Include)) {
        UI ? each->ChangeImageUI(index) : each->ChangeImage(index);
    }
}

void ImageChange::SetColorAll(Color color) {
    for (const auto& renderer : object.GetAllInChildren<SpriteRenderer>(Inactive::Include)) renderer->color = color;
}

void ImageChange::Blink(int index) {
    constexpr float kBlinkSeconds = 0.3f;
    ChangeImage(index);
    // 1 - index swaps 0 and 1, so only these two may be passed in. Each call books the next, until
    // StopFade cancels it.
    After(kBlinkSeconds, [this, index] { Blink(1 - index); });
}

void FPSController::AtCreation() {
    constexpr ui::TextStyle kStyle{
        .size = ui::Canvas::kLandscape.y * 5 / 110, .color = {1, 0.937f, 0}, .align = ui::TopLeft};
    auto canvas = ui::MakeCanvas(object.AddChild("FrameTime"), {.order = canvas_order::kReadouts, .match = 1});
    // yShow counts from the top but anchors count from the bottom: a yShow of 0.2 puts the label's
    // upper edge at 0.8.
    label_ = ui::Label(canvas, "Readout", kStyle).Fill({}, {{xShow, 0}, {1, 1 - yShow}});
}

void FPSController::EachFrame() {
    constexpr float kSmoothing = 0.1f;
    // Moves a tenth of the way to the newest frame time. From 0, steady frames of 20 ms give 2,
    // then 3.8, so the readout climbs to the true value over many frames.
    deltaTime_ += (Time::Delta() - deltaTime_) * kSmoothing;
    if (deltaTime_ > 0) label_->SetText(Format("{0:0.0} ms ({1:0} fps)", deltaTime_ * 1000, 1 / deltaTime_));
}
