/*
 * Builds the pooled bullet: a long trigger box, a model with a trail, and a hit effect that stays
 * hidden until Bullet::SetFlying shows it.
 */
#include "engine/kits/template_pool.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/render/particle_presets.h"
#include "engine/scene/object.h"
#include "game/creatures/weapons/bullet.h"

namespace {

// Longer than the way that a bullet can fly between two physics steps, so that it skips no wall.
constexpr float kLength = 1.2f;

void BuildBullet(Object& root) {
    root.SetLayer("Bullet");
    auto& bullet = root.Add<Bullet>();
    bullet.speed = 32;
    // The centre lies at 0.2 - 0.6 = -0.4, so the box reaches from 1.0 behind the origin to 0.2
    // ahead: the added length trails the bullet.
    bullet.col = root.Add<BoxCollider>(Vec3(0.3f, 0.3f, kLength), kForward * (0.2f - kLength / 2)).SetTrigger(true);

    bullet.trailFx = Model::Load("outfits/bullet")->AddTo(root, "Trail");
    ParticleSettings trail = ParticlePresets::Trail(Color::Hex(0xFFC233));
    trail.rate = 90;
    trail.size = 0.18f;
    trail.lifetime = 0.25f;
    bullet.trailFx->Add<ParticleSystem>(trail);

    bullet.hitFx = root.AddChild("Hit", kForward * -0.4f);
    bullet.hitFx->Add<ParticleSystem>(ParticlePresets::Hit());
    bullet.hitFx->SetActive(false);
}

const PooledTemplate kBullet(PoolId::Item, Bullet::kTemplate, BuildBullet);

}  // namespace
