// A highlight over the interface: it darkens everything around one rectangle, can point at it with hands or a swipe,
// and shows a hint. The hands are the templates "Tutorial/ClickTuto" and "Tutorial/SwipeTuto".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

namespace runner {

class LocalizedTextField;

enum class HintTextPosition { Inside, Top, Bottom, Middle, Relative };

class TutorialMask : public Component {
public:
    static constexpr float kHoleMargin = 10;
    static constexpr float kHandUpright = 0;
    static constexpr float kHandTurned = 115;

    // Set by the template.
    Ref<ui::Element> topPanel, bottomPanel, leftPanel, rightPanel, maskedPanel;
    Ref<Object> clickTutoAnchor, swipeTutoAnchor;
    Ref<LocalizedTextField> hintText, floatingHintText;

    bool MaskEnabled() const { return maskEnabled_; }
    bool IsActive() const;
    Color PanelsColor() const;
    void SetPanelsColor(Color color);
    Vec2 CanvasSize() const { return {}; }

    // Moves the hole over the target and fades the rest to black at `fadeAlpha`; `delay` is in real time.
    TutorialMask& ShowTutoMask(ui::Element& maskTransform, bool showClick, bool showSwipe, const std::string& hint,
                               HintTextPosition hintPos, float yHintRelativePos, float delay, float fadeDuration,
                               float fadeAlpha, Vec2 clickRelPos);
    TutorialMask& ShowTutoMaskWithClick(ui::Element& maskTransform, const std::string& hint, Vec2 clickRelPos,
                                        HintTextPosition hintPos, float yHintRelativePos, float delay,
                                        float fadeDuration, float fadeAlpha);
    TutorialMask& ShowTutoMaskWithSwipe(ui::Element& maskTransform, const std::string& hint, HintTextPosition hintPos,
                                        float yHintRelativePos, float delay, float fadeDuration, float fadeAlpha);
    TutorialMask& ShowSimpleTutorialMask(ui::Element& maskTransform, const std::string& hint, HintTextPosition hintPos,
                                         float yHintRelativePos, float delay, float fadeDuration, float fadeAlpha);
    // Nothing when no mask shows.
    void HideMask(float fadeDuration, float delay);

    // ---- Hands and hints
    Object& AddHand(Vec2 position, Vec3 scale, const Ref<Object>& parent = {});
    Object& AddTutoWidget(std::string_view resourcePath, Vec2 position, Vec3 scale, const Ref<Object>& parent = {});
    void MoveHand(Vec2 newPos, const Ref<Object>& targetHand = {});
    void DeleteAllHands();
    void EnableSwipeTuto(bool state, bool directionRight);
    // The last hand for an index past the end; none when there is no hand.
    Ref<Object> GetClickHand(int p) const;
    const std::vector<Ref<Object>>& Hands() const { return clickTutoGO_; }
    void EnableHintText(bool enable);
    void SetHintText(const std::string& text, HintTextPosition position, float relativePos);
    void SetPanelsActive(bool active);
    void UpdateSidePanels();

    void FadeAfterDelay(Color start, Color end, float fadeDuration, bool fadeOut, float delay);
    void FadeFromTo(Color colorStart, Color colorEnd, float duration, bool fadeOut, float delay);

private:
    void AtStart() override;
    void LoadReferences();
    std::array<ui::Element*, 5> Panels() const;
    std::array<ui::Image*, 5> Images() const;
    void SetColor(Color color);

    Template clickHandTemplate_;
    Ref<Object> swipeTutoGO_;
    std::vector<Ref<Object>> clickTutoGO_;
    bool maskEnabled_ = false, showClick_ = false, showSwipe_ = false;
    Vec2 clickRelativePos_;
    Tween fade_, delayed_;
};

// The mask, hidden, filling its parent.
TutorialMask& AddTutorialMask(Object& parent);

}  // namespace runner
