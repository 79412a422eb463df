#include "game/world/editing/float_notify.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets/control.h"
#include "game/screens/sounds.h"

namespace {

constexpr float kFadeInSeconds = 0.075f;
constexpr float kMoveSeconds = 0.35f;
constexpr float kShownSeconds = 0.65f;

constexpr float kLargeText = 50, kSmallText = 35;
// It rises no higher than the top of the screen leaves free on a tablet, under its banner and buttons.
constexpr float kStartHeight = 20, kEndHeight = 100, kRiseDelay = 0.3f;
constexpr float kBackgroundMargin = 35, kBackgroundHeight = 55;
constexpr float kStep = 8;

// What the player can press, in pixels.
std::vector<Rect> ButtonPlaces() {
    std::vector<Rect> places;
    for (const ui::Sighting& seen : ui::Tappables()) {
        const Ref<ui::Control> control = seen.object ? seen.object->Get<ui::Control>() : nullptr;
        if (control && control->Answers()) places.push_back(seen.place);
    }
    return places;
}

// The place nearest to the wanted one, straight above or below it, where the notice hides no button: a refusal of a
// tap that missed a button must not cover the buttons beside it. Where there is none, the wanted place.
Vec2 ClearOfButtons(const ui::Element& screen, Vec2 wanted, Vec2 size, Vec2 reach) {
    const std::vector<Rect> buttons = ButtonPlaces();
    const auto isClear = [&](Vec2 place) {
        const Vec2 from = screen.LocalToScreen(place - size * 0.5f), to = screen.LocalToScreen(place + size * 0.5f);
        const Rect notice{glm::min(from, to), glm::abs(to - from)};
        return std::ranges::none_of(buttons,
                                    [&](const Rect& button) { return !button.Intersection(notice).IsEmpty(); });
    };
    if (isClear(wanted)) return wanted;
    for (float shift = kStep; shift <= 2 * reach.y; shift += kStep) {
        for (const float way : {1.0f, -1.0f}) {
            const Vec2 place(wanted.x, wanted.y + way * shift);
            if (std::abs(place.y) <= reach.y && isClear(place)) return place;
        }
    }
    return wanted;
}

}  // namespace

void FloatNotify::AtCreation() {
    SingletonScript::AtCreation();
    canvasGroup->object.SetActive(false);
}

void FloatNotify::ShowNotify(std::string_view context) {
    const Ref<FloatNotify> self = Instance();
    if (!self) return;
    Object& notice = self->canvasGroup->object;
    ui::Element::Of(notice).SetOffset({0, kStartHeight});
    self->fotifyContext->SetFontSize(kLargeText);
    self->fotifyContext->SetText(std::string(context));
    if (!self->Appear(0.15f)) return;
    self->background->SetEnabled(false);
    TweenOffset(notice, ui::Vertical, kEndHeight, kMoveSeconds).WithDelay(kRiseDelay);
}

void FloatNotify::ShowNotify(std::string_view context, Vec2 target) {
    const Ref<FloatNotify> self = Instance();
    if (!self) return;
    self->fotifyContext->SetFontSize(kSmallText);
    self->fotifyContext->SetText(std::string(context));
    const Vec2 size(self->fotifyContext->PreferredWidth() + kBackgroundMargin, kBackgroundHeight);
    self->background->element.SetSize(size);

    // Near an edge it moves inwards, so that all of it can be read.
    const ui::Element& screen = ui::Element::Of(self->object);
    const Vec2 reach = glm::max((screen.Size() - size) * 0.5f, 0.0f);
    const Vec2 place = glm::clamp(screen.ScreenToLocal(target).value_or(Vec2()), -reach, reach);
    ui::Element::Of(self->canvasGroup->object).SetOffset(ClearOfButtons(screen, place, size, reach));
    if (self->Appear(0.25f)) self->background->SetEnabled(true);
    Sounds::PlayOneShot("ui_refuse", 0.7f);
}

bool FloatNotify::Appear(float fadeOutSeconds) {
    Object& notice = canvasGroup->object;
    if (notice.IsActiveSelf()) return false;
    notice.SetActive(true);
    notice.SetLocalScale(0);
    canvasGroup->SetAlpha(0);
    TweenAlpha(*canvasGroup, 1, kFadeInSeconds).WithEase(Ease::OutSine);
    TweenScale(notice, 1.0f, kMoveSeconds).WithEase(Ease::OutBack);
    TweenAlpha(*canvasGroup, 0, fadeOutSeconds).WithEase(Ease::OutSine).WithDelay(kShownSeconds).OnComplete([&notice] {
        notice.SetActive(false);
    });
    return true;
}
