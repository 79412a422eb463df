#include "game/screens/hud/ui_tutorial.h"

#include "engine/animation/animation_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"

namespace {

// Right above the dark background.
constexpr int kLiftedIndex = 1;

}  // namespace

void UITutorial::Initialized(std::string desc, Object& target, bool isFlip, bool isDrag, bool showDark) {
    PutTargetBack();
    Say(std::move(desc));
    // The target may have appeared in this very frame.
    ui::UpdateLayouts();
    const ui::Element* element = ui::Element::Find(target);
    hand->object.SetPosition(element ? target.ToWorld(Vec3(element->LocalRect().Center(), 0)) : target.Position());
    hand->object.SetLocalScale({isFlip ? -1 : 1, 1, 1});
    ani->Play(isDrag ? kDragClip : kTapClip);
    darkBg->object.SetActive(showDark);
    if (!showDark) return;

    tar_ = target;
    tarParent_ = target.Parent();
    tarIndex_ = target.SiblingIndex();
    target.SetParent(object);
    target.SetSiblingIndex(kLiftedIndex);
}

void UITutorial::Initialized(std::string desc, Vec2 point) {
    Say(std::move(desc));
    hand->SetOffset(point);
}

void UITutorial::Say(std::string desc) {
    descText->object.Parent()->SetActive(!desc.empty());
    descText->SetText(std::move(desc));
}

void UITutorial::PutTargetBack() {
    if (tar_ && tarParent_) {
        tar_->SetParent(tarParent_);
        tar_->SetSiblingIndex(tarIndex_);
    }
    tarParent_ = nullptr;
}

void UITutorial::Hide() {
    PutTargetBack();
    BasePopup::Hide();
}
