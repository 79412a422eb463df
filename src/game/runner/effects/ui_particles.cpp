/*
 * Particles are spawned on a timer, animated wholly by tweens and used again. EachFrame takes a
 * finished particle from the pool or makes one from the next template, and Reset gives it a random
 * place and size and starts its tweens. When the rise ends, the particle is switched off and goes
 * back to the pool.
 */
#include "game/runner/effects/ui_particles.h"

#include "base/random.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/element.h"
#include "engine/ui/graphic.h"

namespace runner {
namespace {

// Particles draw from a sequence of their own, so that they leave the game's chance as it is.
RandomGenerator& ParticleChance() {
    static RandomGenerator chance(0x5BA4C);
    return chance;
}

}  // namespace

void UIParticles::EachFrame() {
    // The huge start value lets the first frame spawn at once. The wait also grows while emission
    // is off, so switching it on after a pause spawns without delay.
    if (lastSpawn_ > DelayBetweenParticles && IsEmitting && !ParticleObjects.empty()) {
        lastSpawn_ = 0;
        Ref<Object> particle;
        // Pooled objects may have been destroyed meanwhile; such empty references are dropped
        // until a live one turns up.
        while (!particle && !particles_.empty()) {
            particle = particles_.front();
            particles_.erase(particles_.begin());
        }
        if (!particle) {
            instanciateIdx = (instanciateIdx + 1) % static_cast<int>(ParticleObjects.size());
            particle = ParticleObjects[instanciateIdx].Instantiate({.parent = object});
            ++created_;
        }
        particle->SetActive(true);
        Reset(*particle);
    } else {
        lastSpawn_ += Time::Delta();
    }
}

void UIParticles::Reset(Object& particle) {
    // The rectangle as laid out, which a widget that stretches over its parent has too.
    Vec2 half{50, 50};
    if (Ref<ui::Element> element = object.Get<ui::Element>()) half = element->Size() / 2.0f;
    Tweens::Kill(particle);
    particle.SetLocalPosition({ParticleChance().Range(-half.x, half.x), ParticleChance().Range(-half.y, half.y), 0});
    particle.SetLocalScale({0.5f, 0.5f, 1});
    particle.SetLocalEuler({0, 0, ParticleChance().Range(0.0f, 3.14f)});
    const float size = ParticleChance().Range(0.8f, 1.5f);
    // With a life of 1 and a share of 0.1, colour and size reach their middle state at 0.1 s, and
    // the delayed tweens take the remaining 0.9 s.
    const float mid = ParticleLife * ParticleMidLife;
    const Ref<ui::Graphic> graphic = particle.Get<ui::Graphic>();
    if (graphic) {
        Tweens::Kill(*graphic);
        graphic->SetColor(Color1);
        TweenColor(*graphic, Color2, mid);
        TweenColor(*graphic, Color3, ParticleLife - mid).WithDelay(mid).WithEase(Ease::Linear);
    }
    TweenScale(particle, Vec3(size, size, 1), mid);
    TweenScale(particle, Vec3(0, 0, 1), ParticleLife - mid).WithDelay(mid).WithEase(Ease::Linear);
    const Ref<Object> done = particle;
    TweenMoveBy(particle, {0, ParticleRise, 0}, ParticleLife).WithEase(Ease::InQuad).OnComplete([this, done] {
        if (!done) return;
        done->SetActive(false);
        particles_.push_back(done);
    });
}

}  // namespace runner
