/*
 * Bursts a crate once: its own collider goes off, and the pieces gathered at creation turn from
 * kinematic parts into flying bodies. Coins and perhaps a rune drop at the same moment, while a
 * routine shrinks the pieces later and switches the crate off. A flag that is never cleared makes
 * further hits do nothing.
 */
#include "game/brawler/companions/breakable_obj.h"

#include "base/random.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "game/brawler/constant.h"
#include "game/brawler/fighter/arena_calls.h"

namespace brawlix {
namespace {

constexpr float kPieceDrag = 1.5f;

}  // namespace

void BreakableObj::AtCreation() { arrPhysic = object.GetAllInChildren<PhysicsBody>(Inactive::Include); }

void BreakableObj::BeBreak() {
    if (broken_) return;
    broken_ = true;
    if (const Ref<AudioSource> sound = object.Get<AudioSource>(); sound && arena::EffectsOn()) sound->Play();
    object.SetLayer(Constant::layerBrokenPieces);
    if (const Ref<Collider> own = object.Get<Collider>()) own->SetEnabled(false);
    for (const Ref<PhysicsBody>& piece : arrPhysic) {
        // A kinematic body is not moved by physics, so this has to come before the launch
        // velocity.
        piece->SetKinematic(false);
        piece->drag = kPieceDrag;
        piece->SetVelocity(Vec3(Random::Range(-10, 10), Random::Range(15, 30), Random::Range(-10, 10)));
        if (const Ref<Collider> collider = piece->object.Get<Collider>()) collider->SetEnabled(true);
        piece->object.SetLayer(Constant::layerBrokenPieces);
    }
    Start(Vanish());

    const Vec3 position = object.Position();
    if (object.Parent()) arena::DropCoins(*object.Parent(), position, Random::Range(4, 8));
    arena::MaybeDropRune(position);
}

// The waits add up: shrinking starts 2 seconds after the burst and fits its 0.25 into the next 3,
// so the crate goes inactive after about 5.
Routine BreakableObj::Vanish() {
    co_await Seconds(kSecondsWhole);
    const Ref<Collider> first = arrPhysic.empty() ? nullptr : arrPhysic.front()->object.Get<Collider>();
    if (first && first->IsEnabled()) {
        for (const Ref<PhysicsBody>& piece : arrPhysic) {
            TweenScale(piece->object, 0.0f, kSecondsShrinking).WithEase(Ease::OutBack);
        }
    }
    co_await Seconds(kSecondsGone);
    object.SetActive(false);
}

}  // namespace brawlix
