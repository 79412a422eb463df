// The strip along the top: the player's level, experience and name, their gold and gems, and an ad for free gems.
#pragma once

#include <string>

#include "engine/ui/element.h"

class UITopBar : public ui::ElementComponent {
public:
    // Set by the template.
    Ref<ui::ButtonWidget> freeGemButton, addCoinButton, addGemButton;
    Ref<ui::BarWidget> expProgress;
    Ref<ui::Text> levelText, nameText;
    Ref<Object> portrait;  // the card that holds level, experience and name

    // Along the top of the parent, with room for the banner in the middle and for a close button on its left.
    static UITopBar& AddTo(Object& parent);
    // What the bar needs on each side of the banner; with less, it goes under the banner (ClearOfBanner).
    static constexpr float kBannerSideRoom = 370;
    static constexpr float kHeight = 88;

    // Makes the coin and gem buttons deaf, or lets them hear again.
    void SetControlState(bool state);

private:
    void AtStart() override;
    void ShowExp(int exp);
    void ShowLevel(int level);
    void ShowName(const std::string& name);
    void OnClickFreeGems();
};
