// The tutorial's pointing hand and its line of advice. It has no backdrop, and lets every tap through.
#pragma once

#include <string>

#include "base/geometry.h"
#include "base/math.h"
#include "game/startup/pages/popup_manager.h"

class UITutorial : public SingletonPopup<UITutorial> {
public:
    static constexpr const char* kTapClip = "HandTutTap";
    static constexpr const char* kDragClip = "HandTutDrag";

    // Set by the template.
    Ref<ui::Element> advice;  // the card that holds descText
    Ref<ui::Text> descText;
    Ref<ui::Element> hand;  // its pivot is the fingertip
    Ref<AnimationPlayer> ani;
    Ref<ui::Image> darkBg;

    // Points at a piece of the interface. With `showDark`, that is lifted above a dark background until Hide.
    void Initialized(std::string desc, Object& target, bool isFlip = false, bool isDrag = false, bool showDark = false);
    // Points at a place, counted from the middle of the screen.
    void Initialized(std::string desc, Vec2 point);
    // Moves the hand to a place, counted from the middle of the screen, and the card out of the way of `around`, a
    // box in the same space: for a thing in the world that moves on the screen as the camera turns.
    void PointAt(Vec2 point, Rect around);
    void Hide() override;

private:
    // A dialog may still shrink or move in the frame after the hand was put on its part: the hand, and the card with
    // it, keep to the target.
    void AfterFrame() override;
    void Say(std::string desc);
    // Sets the card beside the hand, on the side with room, so that it hides neither the target nor what is
    // around the screen's edges.
    void PlaceAdvice(Rect target);
    void PutTargetBack();

    Ref<Object> tar_, tarParent_;
    int tarIndex_ = 0;
    Ref<Object> pointed_;  // the target that the hand follows
    Vec3 pointedAt_;       // where its middle was, in the world
};
