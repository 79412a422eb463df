// Plays the clips of a fighter's body, or of the shop's preview, and relays the clips' events to its owner.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/brawler/fighter/character_anim.h"

class Animator;

namespace brawlix {

class BaseCharacter;
class DemoCharacter;

class AnimationCharacter : public Component {
public:
    Ref<Animator> animatorChar;

    AnimationCharacter();

    // Exactly one of these is called.
    void Init(BaseCharacter& fighter);
    void SetDemo(DemoCharacter& preview);

    void setSpeedRun(float value);
    void PlayAnim(Character_Anim anim);

private:
    // The body's, and the skin model's when one is worn.
    std::vector<Ref<Animator>> Animators() const;

    Ref<BaseCharacter> baseChar;
    Ref<DemoCharacter> demoChar;
};

}  // namespace brawlix
