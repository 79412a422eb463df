// The mind of animals and villagers: greet when tapped, else stand about for a while, then stroll to a place near by.
#pragma once

#include <string>
#include <vector>

#include "game/creatures/roaming/roamer.h"

class AnimationController;

class Wanderer : public Roamer {
public:
    // Set by the template.
    Ref<AnimationController> anim;
    std::vector<std::string> greetings;  // clips that play once
    // Each frame, a random value above it makes an idler look at a player who is near.
    float lookAtOtherRate = 0.76f;

    bool NeedInteract = false;  // a tap is waiting

    bool ClickAction(Object& go, Vec3 hitPoint) override;
    void OnTakeDame() override;
    // Draws the next idle time and the walk that follows it.
    void BuildTree();

protected:
    void AtEnable() override;
    void AtStart() override;
    void Think() override;

    virtual Vec3 ChooseTarget() const = 0;
    virtual bool CanBeBlocked() const { return true; }
    virtual void OnGreeting() = 0;
    virtual void CallWhileIdle() = 0;
    virtual void OnKilled() = 0;

    float fadeSeconds_ = 0.3f;

private:
    // Ends the present rest and stroll.
    void CancelTasks();
    BehaviourStatus Interact();
    BehaviourStatus Rest(float seconds);
    BehaviourStatus Stroll();

    BehaviourTree tree_;
    bool isNewlyPlaced_ = true;  // then its target lies wherever it was before
};
