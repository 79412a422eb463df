// What fighters pick up by walking into it: coins that knocked-out bots and broken crates scatter, runes of speed and
// shield, and keys. Coins and runes come from the arena's pool and go back to it.
#pragma once

#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Renderer;

namespace brawlix {

class BaseCharacter;
class IconDirectBot;

enum class Rune_Type { Speed, Shield };

class ItemCoin : public Component {
public:
    static constexpr float kThrow = 2.5f;

    bool isBeEat = false;

    // A coin from the pool, thrown outward from the point towards the angle, in degrees from +x towards -z. The parent
    // and the point's height play no part: it lands on the arena's floor.
    static ItemCoin& Drop(Vec3 posBegin, float angleMove);
    void init(Object& transfParent, Vec3 posBegin, float angleMove);
    void freeObj();
    // False when it was taken already.
    bool BeEat();

private:
    void AtTriggerBegin(Collider& other) override;
};

class ItemPower : public Component {
public:
    // Set by the template.
    Ref<Object> objShield, objSpeed;
    std::vector<Ref<Renderer>> arrRender;

    bool isBeEat = false;
    Rune_Type typeRune = Rune_Type::Speed;
    Ref<IconDirectBot> directRune;

    // A rune from the pool, bobbing over the floor at the point.
    static ItemPower& Drop(Rune_Type type, Vec3 posBegin);
    void init(Rune_Type type, Vec3 posBegin);
    // Points its arrow from the player, in the arena's space; true when the arrow shows because the rune is out of
    // sight.
    bool setDirectVsMain(Vec3 posMainLocal);
    void freeObj();
    bool BeEat();
    bool checkInCamView() const;

private:
    void AtTriggerBegin(Collider& other) override;
};

// Nothing in a match drops one. Keys are not pooled: a taken key is destroyed.
class ItemKey : public Component {
public:
    bool isBeEat = false;

    void init(Object& transfParent, Vec3 posBegin, float angleMove);
    bool BeEat();

private:
    void AtTriggerBegin(Collider& other) override;

    Tween action;  // the endless spin
};

// The living fighter whose body the collider is, when it is on the fighters' layer.
Ref<BaseCharacter> LivingFighterOf(const Collider& other);

}  // namespace brawlix
