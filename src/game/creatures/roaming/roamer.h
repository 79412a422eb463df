// What animals, villagers and city people share: feelers for what lies ahead, the choice of a place to walk to, a
// voice, hits and coins, and the way back from below the world. Each kind adds its own mind.
#pragma once

#include <string>
#include <unordered_set>

#include "base/geometry.h"
#include "engine/kits/behaviour_tree.h"
#include "game/creatures/actors/creature.h"
#include "game/creatures/weapons/bullet.h"

class AudioClip;

class Roamer : public Creature, public Shootable {
public:
    static constexpr int MaxHealth = 5;
    // The game time before which nobody calls of their own accord. One voice sets it for all.
    static inline double timePlayAudio = 0;

    // Standing about.
    struct Idling {
        Vec2 TimeRange{1.6f, 5.5f};
        float RotSpeed = 8;
        // Each frame, a random value above these turns its head, or lets it call.
        float changeLookRate = 0.98f;
        float playSound = 0.999f;

        float time = 3;  // seconds left
        Vec3 LookDirect;
    };

    // Going somewhere.
    struct Walking {
        std::string Anim = "Walk";
        float Speed = 1.4f;
        float JumpSpeed = 5.4f;  // an impulse; this takes a mass of 1 up a block
        float RotSpeed = 7;

        Vec3 Target;
    };

    // Set by the template.
    Ref<AudioClip> Sound;
    Vec2 droppedQuantity{10, 50};  // of coins

    Idling Idle;
    Walking Walk;
    int health = MaxHealth;
    // What has touched the box ahead, and the box a block higher, since the last frame.
    std::unordered_set<const Collider*> FrontDetect, JumpDetect;

    void Init() override;
    // A tap by the player.
    virtual bool ClickAction(Object& go, Vec3 hitPoint) = 0;
    // A place up to `dist` away in a random direction, short of the first wall or hole.
    virtual Vec3 FindTargetInView(const Collider& collider, float dist) const;
    void GetDropItem();

protected:
    void AtStart() override;
    void EachFrame() override;
    void AtDisable() override;

    // Once a frame.
    virtual void Think() = 0;
    void ForgetContacts();

    // The steps of FindTargetInView. The ray starts in the middle of the cell of the feet.
    static Ray RandomHeading(const Collider& collider);
    static float ShortOfWall(const Ray& way, float dist);
    static float ShortOfHole(const Ray& way, float dist);
    // Level with the feet, in the middle of a block close to one that FindTargetInView gives.
    Vec3 PickBlockInView(float dist) const;

    void ResetIdle();
    void MaybeLookElsewhere();
    void TurnTowards(Vec3 direction, float rate);
    Vec3 WayToPlayer() const;
    // Fails when the feelers find the way blocked, which a flyer never heeds, or when the walker makes no headway.
    // Succeeds on arrival.
    BehaviourStatus StepAlong(Walking& walk, bool canBeBlocked = true);

    // True for the hit that kills, after which the health is whole again for the next life.
    bool LoseHealth();
    void Hop();

    void Speak();
    // Only when nobody has lately.
    void SpeakInTurn();

    // How the rescue from below the world is paced.
    int cellsPerRescueStep_ = 10;
    bool waitsAfterRescue_ = true;

private:
    bool IsStalled(const Walking& walk);
    void InitChecker();
    void StickStay(const Collider& other);
    Routine GoToTop();

    RoutineHandle topRoutine_;
    Vec3 lastStep_;
    float stalledSeconds_ = 0;
};
