// The bar of the day's or the week's points, with the four chests along it. Chests are counted from 1.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

class UIListItem;
struct MilestoneGift;

class QuestMilestoneUI : public Component {
public:
    static constexpr int kChests = 4;

    struct Chest {
        Ref<ui::ButtonWidget> claimButton;
        Ref<Object> disableObj, activeObj;  // its looks when claimed, and when ready
        Ref<Component> bounce;
    };

    // Set by the template.
    Ref<ui::BarWidget> progressBar;
    Ref<ui::Text> pointsText;
    std::array<Chest, kChests> chests;
    Ref<UIListItem> listItem;  // the preview; anchored as the chests are, with its pivot on its left

    void Initialized(bool dailyQuest, bool isFillBar);
    // With `isFillBar` it glides to its new length.
    void UpdateFillBar(bool isFillBar);
    void SetButtonState();
    // Previews a chest's gift, unless a tap would claim it.
    void VisibleReward(int index, bool isVisible);
    void ClickClaim(int index);

private:
    int Points() const;
    bool IsReached(int index) const;
    bool IsReady(int index) const;
    const MilestoneGift& Gift(int index) const;

    bool isDailyQuest_ = true;
    Tween fill_;
};
