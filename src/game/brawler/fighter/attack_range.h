// The volumes round a fighter: what it senses within reach of its weapon, what its swing hurts, and how near the other
// fighters are to a bot. Each job gives the first two the shape of one of the holders beside them.
#pragma once

#include "base/math.h"
#include "engine/scene/object.h"
#include "game/brawler/type_job.h"

class CapsuleCollider;
class Mesh;
class MeshCollider;
class MeshRenderer;

namespace brawlix {

class BaseCharacter;

// On a holder: the shape of a job's reach, and the bearings within which it counts.
class RangeInform : public Component {
public:
    Ref<Mesh> meshRange;
    bool isCheckAngle = false;
    float minAngle = 0, maxAngle = 180;

    const Ref<Mesh>& getRangeMesh() const { return meshRange; }
};

// What the volumes share: the bearing test. The angle is that between the ways from the fighter to the other and to
// the volume's own origin.
class RangeVolume : public Component {
public:
    bool isCheckAngle = false;
    float minAngle = 0, maxAngle = 180;

    bool InAngle(const Object& other) const;
    static float AngleBetween(Vec3 fighter, Vec3 other, Vec3 volume);

protected:
    void TakeShape(const RangeInform& inform);

    Ref<BaseCharacter> baseChar;
};

// Open for a moment at each swing: whatever it touches then is hit.
class DamageRange : public RangeVolume {
public:
    void Init(BaseCharacter& fighter);
    void setMesh(const RangeInform& inform);
    bool IsOpen() const { return object.IsActiveSelf(); }

private:
    void AtTriggerBegin(Collider& other) override;
};

// Also drawn, as the translucent shape on the ground.
class AttackRange : public RangeVolume {
public:
    static constexpr float kDamageWindow = 0.05f;

    // Set by the template.
    Ref<DamageRange> rangeDamage;
    Ref<Object> rangeCaptian, rangeSword, rangeAssasin, rangeClawer, rangeGunner, rangeHunter;

    void Init(BaseCharacter& fighter);
    void setRangeByWeapon(Type_Job job);
    void setTransformAndMesh(const Object& holder);
    // The widest of the shape's width and depth; its height where that is larger than its width.
    float getRange() const;
    // Whether a swing now would reach the other fighter's body.
    bool Covers(const BaseCharacter& other) const;
    // Opens the damage volume for a moment.
    void checkEnemyInRange();
    void resetDamageRange();

    static float RangeOfSize(Vec3 size);

private:
    void AtTriggerBegin(Collider& other) override;
    void AtTriggerEnd(Collider& other) override;
    bool Senses() const;
    Routine CloseDamageWindow();
};

// A bot's: how many fighters are close by.
class NearRange : public Component {
public:
    Ref<CapsuleCollider> mCollider;

    void Init(BaseCharacter& fighter);
    void setEnable(bool on) { object.SetActive(on); }
    void setRadiusCollider(float radius);

private:
    void AtTriggerBegin(Collider& other) override;
    void AtTriggerEnd(Collider& other) override;
    bool Counts(const Collider& other) const;

    Ref<BaseCharacter> baseChar;
};

}  // namespace brawlix
