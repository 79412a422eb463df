/*
 * Darkens the screen around a target with four side panels and a hole picture that share one
 * colour. Showing the mask measures the target, places the hole, writes the hint and fits the side
 * panels to the hole; then, at once or after a delay, it adds the hand or swipe and fades in.
 * Hiding removes the hands, fades out from the present colour and ends by turning the mask's own
 * object off. The order matters, since the side panels and some hint positions are worked out from
 * the hole.
 */
#include "game/runner/screens/tutorial_mask.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/ui.h"
#include "game/runner_platform/localization/localized_texts.h"

namespace runner {

namespace {

constexpr auto kClickHand = "Tutorial/ClickTuto";
constexpr auto kSwipeHand = "Tutorial/SwipeTuto";
// Compared with a scale's squared length, so a scale counts as none when it is shorter than
// 0.00001.
constexpr float kNoScale = 1e-10f;

// Places a child of the mask by its corner, in the mask's space, which starts at the bottom left.
void PlaceBox(ui::Element& element, Vec2 min, Vec2 size) {
    // With anchor and pivot both at the bottom left, the offset is the box's low corner. A hole
    // that reaches past the screen's edge would give a side panel a negative size, which is cut to
    // zero.
    element.SetAnchor(ui::BottomLeft);
    element.SetPivot(ui::BottomLeft);
    element.SetOffset(min);
    element.SetExtraSize(glm::max(size, Vec2(0)));
}

ui::Element& Box(Object& node) { return ui::Element::Of(node); }

}  // namespace

// The hints start hidden in the template: turning them off here would hide those of a mask shown before its first
// frame.
void TutorialMask::AtStart() { LoadReferences(); }

void TutorialMask::LoadReferences() {
    // Loads once. AddHand and SetPanelsColor call this too, because they can run before AtStart.
    if (clickHandTemplate_) return;
    clickHandTemplate_ = Template::Load(kClickHand);
}

std::array<ui::Element*, 5> TutorialMask::Panels() const {
    // The hole stays last: PanelsColor reads it as index 4 of Images, which keeps this order.
    return {topPanel.Get(), bottomPanel.Get(), leftPanel.Get(), rightPanel.Get(), maskedPanel.Get()};
}

std::array<ui::Image*, 5> TutorialMask::Images() const {
    std::array<ui::Image*, 5> images{};
    const auto panels = Panels();
    for (size_t each = 0; each < panels.size(); ++each) {
        images[each] = panels[each] ? panels[each]->object.Get<ui::Image>().Get() : nullptr;
    }
    return images;
}

// Looks at the hole's own switch, which stays on during a fade-out, while MaskEnabled is already
// false by then.
bool TutorialMask::IsActive() const { return maskedPanel && maskedPanel->object.IsActiveSelf(); }

Color TutorialMask::PanelsColor() const {
    // SetColor gives the panels one colour, so the hole's stands for them all.
    const ui::Image* hole = Images()[4];
    return hole ? hole->GetColor() : kClear;
}

void TutorialMask::SetPanelsColor(Color color) {
    LoadReferences();
    SetColor(color);
}

void TutorialMask::SetColor(Color color) {
    for (ui::Image* image : Images()) {
        if (image) image->SetColor(color);
    }
}

void TutorialMask::SetPanelsActive(bool active) {
    for (ui::Element* panel : Panels()) {
        if (panel) panel->object.SetActive(active);
    }
}

// ---- Showing and hiding

TutorialMask& TutorialMask::ShowTutoMask(ui::Element& maskTransform, bool showClick, bool showSwipe,
                                         const std::string& hint, HintTextPosition hintPos, float yHintRelativePos,
                                         float delay, float fadeDuration, float fadeAlpha, Vec2 clickRelPos) {
    // The panels stay off during a delay; FadeFromTo turns them on when the fade begins.
    SetPanelsActive(false);
    object.SetActive(true);
    showClick_ = showClick;
    showSwipe_ = showSwipe;
    clickRelativePos_ = clickRelPos;
    maskEnabled_ = true;
    DeleteAllHands();

    // The hole takes the target's place on the screen, a little larger.
    ui::UpdateLayouts();
    // The target may sit elsewhere in the interface, so its corners go through screen space into
    // the mask's. Taking off the local rect's low corner makes them count from the mask's bottom
    // left, as PlaceBox expects.
    ui::Element& self = Box(object);
    const Rect screen = maskTransform.ScreenRect();
    const Vec2 low = self.ScreenToLocal(screen.min).value_or(Vec2()) - self.LocalRect().min;
    const Vec2 high = self.ScreenToLocal(screen.Max()).value_or(Vec2()) - self.LocalRect().min;
    // The margin is shared by the two sides, 5 on each. A target from (100, 200) to (300, 260)
    // gives a size of 210 by 70 around the centre (200, 230), so the hole's low corner is (95,
    // 195).
    const Vec2 size = glm::abs(high - low) + Vec2(kHoleMargin);
    PlaceBox(*maskedPanel, (low + high) * 0.5f - size * 0.5f, size);

    // Must follow the placing of the hole, because a Relative hint is measured from it.
    SetHintText(hint, hintPos, yHintRelativePos);
    UpdateSidePanels();
    const Color start(0, 0, 0, 0);
    const Color end(0, 0, 0, fadeAlpha);
    // A show that still waits is dropped, or it would fade in later with its own colours and time.
    delayed_.Kill();
    // Without a delay the hand is there when this returns. With one, GetClickHand gives nothing
    // until the delay has passed.
    if (delay == 0) {
        FadeAfterDelay(start, end, fadeDuration, false, 0);
    } else {
        delayed_ = Tween::DelayedCall(this, delay, [this, start, end, fadeDuration] {
                       FadeAfterDelay(start, end, fadeDuration, false, 0);
                   }).Unscaled();
    }
    return *this;
}

TutorialMask& TutorialMask::ShowTutoMaskWithClick(ui::Element& maskTransform, const std::string& hint, Vec2 clickRelPos,
                                                  HintTextPosition hintPos, float yHintRelativePos, float delay,
                                                  float fadeDuration, float fadeAlpha) {
    return ShowTutoMask(maskTransform, true, false, hint, hintPos, yHintRelativePos, delay, fadeDuration, fadeAlpha,
                        clickRelPos);
}

TutorialMask& TutorialMask::ShowTutoMaskWithSwipe(ui::Element& maskTransform, const std::string& hint,
                                                  HintTextPosition hintPos, float yHintRelativePos, float delay,
                                                  float fadeDuration, float fadeAlpha) {
    return ShowTutoMask(maskTransform, false, true, hint, hintPos, yHintRelativePos, delay, fadeDuration, fadeAlpha,
                        {});
}

TutorialMask& TutorialMask::ShowSimpleTutorialMask(ui::Element& maskTransform, const std::string& hint,
                                                   HintTextPosition hintPos, float yHintRelativePos, float delay,
                                                   float fadeDuration, float fadeAlpha) {
    return ShowTutoMask(maskTransform, false, false, hint, hintPos, yHintRelativePos, delay, fadeDuration, fadeAlpha,
                        {});
}

void TutorialMask::HideMask(float fadeDuration, float delay) {
    // The flag drops at once, not when the fade ends, so a second call during the fade-out does
    // not start it over.
    if (!maskEnabled_) return;
    DeleteAllHands();
    EnableSwipeTuto(false, false);
    maskEnabled_ = false;
    // Starting from the present colour lets a mask hide in the middle of its fade-in without a
    // jump.
    FadeFromTo(PanelsColor(), Color(0, 0, 0, 0), fadeDuration, true, delay);
}

void TutorialMask::FadeAfterDelay(Color start, Color end, float fadeDuration, bool fadeOut, float /*delay*/) {
    // A click hand wins when both a click and a swipe are asked for. The zero scale stands for
    // full size, which AddTutoWidget puts in its place.
    if (showClick_) {
        AddHand(clickRelativePos_, Vec3(0));
    } else if (showSwipe_) {
        EnableSwipeTuto(true, false);
    }
    EnableHintText(true);
    FadeFromTo(start, end, fadeDuration, fadeOut, 0);
}

void TutorialMask::FadeFromTo(Color colorStart, Color colorEnd, float duration, bool fadeOut, float delay) {
    // The start colour is set before the panels come on, so they do not show the colour of an
    // earlier fade.
    SetColor(colorStart);
    SetPanelsActive(true);
    fade_.Kill();
    fade_ = Tween(this, duration,
                  [this, colorStart, colorEnd] {
                      return [this, colorStart, colorEnd](float progress) {
                          SetColor(Lerp(colorStart, colorEnd, progress));
                      };
                  })
                .WithEase(Ease::Linear)
                .WithDelay(delay)
                .Unscaled()
                .OnComplete([this, colorEnd, fadeOut] {
                    SetColor(colorEnd);
                    if (!fadeOut) return;
                    // After a fade-out the panels and the whole mask go off, and ShowTutoMask
                    // turns the object on again.
                    SetPanelsActive(false);
                    object.SetActive(false);
                });
}

// Left and right take the full height, while top and bottom only fill the hole's width between
// them, so the see-through panels never overlap and darken twice. On a 720 by 1280 canvas, a hole
// from (95, 195) to (305, 265) leaves 95 on the left, 415 on the right, 195 below and 1015 above.
// Call it again after moving the hole.
void TutorialMask::UpdateSidePanels() {
    if (!maskedPanel) return;
    const Vec2 canvas = Box(object).Size();
    const Vec2 low = maskedPanel->Offset() - maskedPanel->ExtraSize() * maskedPanel->Pivot();
    const Vec2 high = low + maskedPanel->ExtraSize();
    if (leftPanel) PlaceBox(*leftPanel, {0, 0}, {low.x, canvas.y});
    if (rightPanel) PlaceBox(*rightPanel, {high.x, 0}, {canvas.x - high.x, canvas.y});
    if (topPanel) PlaceBox(*topPanel, {low.x, high.y}, {high.x - low.x, canvas.y - high.y});
    if (bottomPanel) PlaceBox(*bottomPanel, {low.x, 0}, {high.x - low.x, low.y});
}

// ---- Hands

Object& TutorialMask::AddHand(Vec2 position, Vec3 scale, const Ref<Object>& parent) {
    LoadReferences();
    return AddTutoWidget(kClickHand, position, scale, parent);
}

Object& TutorialMask::AddTutoWidget(std::string_view resourcePath, Vec2 position, Vec3 scale,
                                    const Ref<Object>& parent) {
    if (glm::dot(scale, scale) < kNoScale) scale = Vec3(1);
    // DeleteAllHands turns the anchor off, and a hand under it would stay hidden.
    clickTutoAnchor->SetActive(true);
    const Template widget = resourcePath == kClickHand ? clickHandTemplate_ : Template::Load(resourcePath);
    Object& hand = widget.Instantiate({.parent = parent ? parent : clickTutoAnchor});
    // The list also keeps hands placed under another parent, so DeleteAllHands removes those too.
    clickTutoGO_.push_back(hand);
    MoveHand(position, hand);
    // Comes after MoveHand, which sets the scale back to 1.
    hand.SetLocalScale(scale);
    return hand;
}

void TutorialMask::MoveHand(Vec2 newPos, const Ref<Object>& targetHand) {
    ui::Element& anchor = Box(*clickTutoAnchor);
    anchor.SetAnchor(ui::Center);
    anchor.SetOffset({});
    // Without a hand the anchor itself moves, and takes the hands under it along. With one, the
    // anchor goes back to the centre and only that hand gets the offset.
    if (!targetHand) {
        anchor.SetOffset(newPos);
        return;
    }
    ui::Element& hand = Box(*targetHand);
    hand.SetOffset(newPos);
    targetHand->SetLocalScale(1);
    // A hand near the bottom of the screen points up at its target; elsewhere it is turned to point down.
    const float handHeight = clickHandTemplate_ ? hand.Size().y : 0;
    const bool pointsUp = newPos.y + maskedPanel->Offset().y - handHeight * clickTutoAnchor->LocalScale().y > 0;
    targetHand->SetLocalEuler({0, 0, pointsUp ? kHandUpright : kHandTurned});
}

void TutorialMask::DeleteAllHands() {
    for (const Ref<Object>& hand : clickTutoGO_) {
        if (hand) hand->Destroy();
    }
    clickTutoGO_.clear();
    if (clickTutoAnchor) clickTutoAnchor->SetActive(false);
}

void TutorialMask::EnableSwipeTuto(bool state, bool /*directionRight*/) {
    if (swipeTutoAnchor) swipeTutoAnchor->SetActive(state);
    if (state) {
        // One swipe hand at a time: a repeated call keeps the one that is there, and turning it
        // off destroys it, so the next show makes a new one.
        if (!swipeTutoGO_) swipeTutoGO_ = Template::Load(kSwipeHand).Instantiate({.parent = swipeTutoAnchor});
    } else if (swipeTutoGO_) {
        swipeTutoGO_->Destroy();
        swipeTutoGO_ = nullptr;
    }
}

Ref<Object> TutorialMask::GetClickHand(int p) const {
    // Checked first, since the size less one would wrap around on an empty list. With two hands, 5
    // gives the second and -3 the first.
    if (clickTutoGO_.empty()) return {};
    return clickTutoGO_[std::min<size_t>(std::max(p, 0), clickTutoGO_.size() - 1)];
}

// ---- Hints

void TutorialMask::EnableHintText(bool enable) {
    const auto shown = [](const Ref<LocalizedTextField>& hint) {
        return hint && !hint->object.Get<ui::Text>()->GetText().empty();
    };
    // At most one hint shows, the inside one first, and a hint without text stays hidden.
    const bool inside = enable && shown(hintText);
    if (hintText) hintText->object.SetActive(inside);
    if (floatingHintText) floatingHintText->object.SetActive(enable && !inside && shown(floatingHintText));
}

// Both hints are emptied and hidden first, so that EnableHintText, which chooses by which one has
// text, cannot pick up an old one. This only prepares the hint and does not show it.
void TutorialMask::SetHintText(const std::string& text, HintTextPosition position, float relativePos) {
    for (const Ref<LocalizedTextField>& hint : {hintText, floatingHintText}) {
        if (!hint) continue;
        hint->object.SetActive(false);
        hint->object.Get<ui::Text>()->SetText({});
    }
    if (position == HintTextPosition::Inside) {
        if (hintText && !text.empty()) hintText->SetLocalizedText(text);
        return;
    }
    if (!floatingHintText || text.empty()) return;
    floatingHintText->SetLocalizedText(text);
    ui::Element& hint = Box(floatingHintText->object);
    const Vec2 canvas = Box(object).Size();
    const float height = hint.Size().y;
    float y = 0;
    // On a canvas 1280 high with a hint 120 high and a relative position of -40, Top gives 1120,
    // Middle 600 and Bottom 20. Relative counts from the hole's low edge.
    switch (position) {
        case HintTextPosition::Top: y = canvas.y - height + relativePos; break;
        case HintTextPosition::Bottom: y = height * 0.5f + relativePos; break;
        case HintTextPosition::Middle: y = canvas.y * 0.5f + relativePos; break;
        case HintTextPosition::Relative: y = maskedPanel->Offset().y + relativePos; break;
        case HintTextPosition::Inside: break;
    }
    hint.SetAnchor(ui::BottomLeft);
    hint.SetOffset({canvas.x * 0.5f, y});
}

// ---- Looks

namespace {

void BuildHand(Object& root, std::string_view clip) {
    auto icon = ui::Icon(ui::On(root), {}, "hand", 120);
    auto& animator = root.Add<Animator>("Clips/Runner/Screens");
    // The hand keeps moving while game time is slowed or stopped, as the mask's fades do.
    animator.unscaledTime = true;
    animator.AddLayer().States({std::string(clip)});
    (void)icon;
}

const TemplateRegistration kClickTuto(kClickHand, [](Object& root) { BuildHand(root, "HandTap"); });
const TemplateRegistration kSwipeTuto(kSwipeHand, [](Object& root) { BuildHand(root, "HandSwipe"); });

}  // namespace

TutorialMask& AddTutorialMask(Object& parent) {
    Object& root = ui::Box(parent, "TutorialMask").Fill();
    // The hole and the side panels are placed from the bottom left, and the root's pivot is set to
    // match.
    ui::Element::Of(root).SetPivot(ui::BottomLeft);
    auto& mask = root.Add<TutorialMask>();
    const auto panel = [&](std::string name) -> Ref<ui::Element> {
        auto image = ui::Shade(root, std::move(name), Color(0, 0, 0, 0));
        image.GetObject().SetActive(false);
        return image.GetElement();
    };
    mask.topPanel = panel("Top");
    mask.bottomPanel = panel("Bottom");
    mask.leftPanel = panel("Left");
    mask.rightPanel = panel("Right");
    auto hole = ui::Picture(root, "Hole", "rounded");
    // Lets a press in the hole reach the target beneath it.
    hole->blocksPointer = false;
    hole.GetObject().SetActive(false);
    mask.maskedPanel = hole.GetElement();
    // This hint is a child of the hole, so it also disappears whenever the hole is turned off.
    mask.hintText = ui::Label(hole, "Hint", theme::Outlined.Sized(30)).Hidden()->object.Add<LocalizedTextField>();
    auto floating = ui::Label(root, "FloatingHint", theme::Outlined.Sized(34)).Size(640, 120).Hidden();
    mask.floatingHintText = floating->object.Add<LocalizedTextField>();
    mask.clickTutoAnchor = ui::Box(root, "Hands").Size(10, 10);
    mask.swipeTutoAnchor = ui::Box(root, "Swipe").Pin(ui::Center).Size(10, 10).Hidden();
    root.SetActive(false);
    return mask;
}

}  // namespace runner
