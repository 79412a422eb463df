/*
 * Turns trigger contacts around a fighter into hits and into counts for a bot's driver.
 * setRangeByWeapon gives the sensing and the damage volume one mesh and one span of bearings,
 * against which InAngle then filters. A swing goes through checkEnemyInRange, which switches the
 * damage volume on for kDamageWindow seconds while its trigger events knock out fighters and break
 * objects. The sensing and proximity volumes report only to mBotAI, so for the player they count
 * nothing. Init comes first, as baseChar is empty until then.
 */
#include "game/brawler/fighter/attack_range.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/brawler/bots/enemy_character.h"
#include "game/brawler/companions/breakable_obj.h"
#include "game/brawler/fighter/arena_calls.h"
#include "game/brawler/fighter/base_character.h"

namespace brawlix {
namespace {

bool OnLayer(const Collider& collider, const char* layer) { return collider.object.GetLayer() == Layer(layer); }

// Another fighter's own body, or nothing.
Ref<BaseCharacter> OtherFighter(const Collider& other, const Ref<BaseCharacter>& self) {
    if (!OnLayer(other, Constant::layerPlayer)) return {};
    Ref<BaseCharacter> fighter = BaseCharacter::Of(other);
    return fighter == self ? Ref<BaseCharacter>() : fighter;
}

}  // namespace

// ---- The bearing test

float RangeVolume::AngleBetween(Vec3 fighter, Vec3 other, Vec3 volume) {
    // Both vectors point back towards the fighter, which leaves the angle between them unchanged.
    // With the fighter at the origin, the other at (1, 0, 0) and the volume at (0, 0, 1), the
    // result is 90 degrees.
    const Vec3 toOther = fighter - other;
    const Vec3 toVolume = fighter - volume;
    const float lengths = Length(toOther) * Length(toVolume);
    // A point that coincides with the fighter has no bearing; returning 0 avoids the division.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos gives NaN, and NaN would fail both
    // comparisons in InAngle.
    return kRadiansToDegrees * (std::acos(std::clamp(Dot(toOther, toVolume) / lengths, -1.0f, 1.0f)));
}

bool RangeVolume::InAngle(const Object& other) const {
    if (!isCheckAngle) return true;
    const float angle = AngleBetween(baseChar->object.Position(), other.Position(), object.Position());
    return angle >= minAngle && angle <= maxAngle;
}

void RangeVolume::TakeShape(const RangeInform& inform) {
    isCheckAngle = inform.isCheckAngle;
    minAngle = inform.minAngle;
    maxAngle = inform.maxAngle;
    // The collider and the drawn mesh take the same shape, so the reach on the ground matches what
    // is sensed.
    if (const Ref<MeshCollider> collider = object.Get<MeshCollider>()) collider->SetMesh(inform.meshRange);
    if (const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>()) renderer->mesh = inform.meshRange;
}

// ---- The damage volume

void DamageRange::Init(BaseCharacter& fighter) {
    baseChar = fighter;
    object.SetActive(false);
}

void DamageRange::setMesh(const RangeInform& inform) { TakeShape(inform); }

void DamageRange::AtTriggerBegin(Collider& other) {
    if (!baseChar || baseChar->IsDead()) return;
    if (OnLayer(other, Constant::layerPlayer)) {
        const Ref<BaseCharacter> victim = OtherFighter(other, baseChar);
        if (!victim || !InAngle(victim->object)) return;
        const Type_Job job = baseChar->Job();
        const bool knocksAway = job == Type_Job::Gunner || job == Type_Job::Swordman;
        // Two jobs pass their facing, which turns the body left behind; the rest pass kNoKnock. A
        // protected victim returns 0, and the attacker then gets neither the kill nor growth.
        const float points = victim->BeDamage(job, knocksAway ? baseChar->GetCurrAngle() : BaseCharacter::kNoKnock);
        if (points <= 0) return;
        if (baseChar->IsMainPlayer) arena::KilledByPlayer();
        baseChar->GrowUp(points, false);
    } else if (OnLayer(other, Constant::layerBreakableObj)) {
        if (const Ref<BreakableObj> crate = other.object.Get<BreakableObj>()) crate->BeBreak();
    }
}

// ---- The sensing volume

void AttackRange::Init(BaseCharacter& fighter) {
    baseChar = fighter;
    rangeDamage->Init(fighter);
}

void AttackRange::setRangeByWeapon(Type_Job job) {
    // Closed first, so that a swing still open cannot hit with the new weapon's shape.
    rangeDamage->object.SetActive(false);
    // Indexed by the value of Type_Job, so the order here must follow that enum; Bomberman and
    // None are turned away before the lookup.
    const Ref<Object> holders[] = {rangeAssasin, rangeClawer, rangeSword, rangeCaptian, rangeGunner, rangeHunter};
    if (job == Type_Job::Bomberman) {
        object.SetActive(false);
    } else if (job != Type_Job::None) {
        setTransformAndMesh(*holders[static_cast<int>(job)]);
    }
}

void AttackRange::setTransformAndMesh(const Object& holder) {
    object.SetLocalRotation(holder.LocalRotation());
    object.SetLocalPosition(holder.LocalPosition());
    object.SetLocalScale(holder.LocalScale());
    const Ref<RangeInform> inform = holder.Get<RangeInform>();
    TakeShape(*inform);
    rangeDamage->setMesh(*inform);
}

// (4, 1, 6) gives 6, but (2, 3, 5) gives 3: once the height exceeds the width, the depth is not
// looked at.
float AttackRange::RangeOfSize(Vec3 size) {
    size = glm::abs(size);
    return size.x < size.y ? size.y : std::max(size.x, size.z);
}

float AttackRange::getRange() const {
    const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
    return renderer ? RangeOfSize(renderer->WorldBounds().Size()) : 0;
}

bool AttackRange::Covers(const BaseCharacter& other) const {
    const Ref<MeshCollider> reach = object.Get<MeshCollider>();
    if (!reach || !reach->IsRunning() || !InAngle(other.object)) return false;
    // Triggers are skipped so that only a solid body counts, not the sensing volumes around it.
    for (const Ref<Collider>& touched : Physics::Overlap(*reach, {Constant::layerPlayer}, Triggers::Skip)) {
        if (&touched->object == &other.object) return true;
    }
    return false;
}

void AttackRange::checkEnemyInRange() {
    // With the sensing object off, as during a jump through a hole, a swing hits nothing.
    if (baseChar->IsDead() || !object.IsActiveSelf()) {
        rangeDamage->object.SetActive(false);
        return;
    }
    rangeDamage->object.SetActive(true);
    Start(CloseDamageWindow());
}

Routine AttackRange::CloseDamageWindow() {
    co_await Seconds(kDamageWindow);
    // If something else closed the volume during the wait, the swing was cut short and is not
    // rated. Otherwise the rating comes once, after the hits of the whole window.
    if (!rangeDamage->IsOpen()) co_return;
    rangeDamage->object.SetActive(false);
    if (baseChar->IsMainPlayer) arena::RatePlayerKills();
}

void AttackRange::resetDamageRange() { rangeDamage->object.SetActive(false); }

bool AttackRange::Senses() const {
    return baseChar && !baseChar->IsDead() && !baseChar->IsMainPlayer && baseChar->mBotAI;
}

void AttackRange::AtTriggerBegin(Collider& other) {
    if (!Senses()) return;
    if (const Ref<BaseCharacter> fighter = OtherFighter(other, baseChar)) {
        if (InAngle(fighter->object)) baseChar->mBotAI->IncreaseCharInAtkRange();
    } else if (OnLayer(other, Constant::layerBreakableObj)) {
        baseChar->mBotAI->checkObjInAtkRange();
    }
}

void AttackRange::AtTriggerEnd(Collider& other) {
    if (!Senses()) return;
    if (OtherFighter(other, baseChar)) baseChar->mBotAI->DecreaseCharInAtkRange();
}

// ---- The proximity volume

void NearRange::Init(BaseCharacter& fighter) {
    baseChar = fighter;
    if (mCollider) mCollider->SetTrigger(true);
}

void NearRange::setRadiusCollider(float radius) {
    if (mCollider) mCollider->SetRadius(radius);
}

bool NearRange::Counts(const Collider& other) const {
    return baseChar && !baseChar->IsDead() && !baseChar->IsMainPlayer && baseChar->mBotAI &&
           OtherFighter(other, baseChar);
}

void NearRange::AtTriggerBegin(Collider& other) {
    if (Counts(other)) baseChar->mBotAI->IncreaseCharNear();
}

void NearRange::AtTriggerEnd(Collider& other) {
    if (Counts(other)) baseChar->mBotAI->DecreaseCharNear();
}

}  // namespace brawlix
