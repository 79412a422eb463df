// Ready-made effects, sized for figures about two units tall. Change whatever does not fit.
#pragma once

#include "engine/render/particle_system.h"

class ParticlePresets {
public:
    // Played once.
    static ParticleSettings Explosion();
    static ParticleSettings Dust();
    static ParticleSettings Hit(Color color = Color::Hex(0xFFE27A));
    static ParticleSettings Shockwave(Color color = kWhite);
    static ParticleSettings Splash();
    static ParticleSettings Confetti();
    static ParticleSettings Hearts();

    // Looping.
    static ParticleSettings Sparkles(Color color = Color::Hex(0xFFE27A));
    static ParticleSettings Fire();
    static ParticleSettings Smoke();
    // Left behind by something that moves.
    static ParticleSettings Trail(Color color = kWhite);
    // These fall from a wide, flat box, which belongs some 15 units above the ground.
    static ParticleSettings Rain();
    static ParticleSettings Snow();
};
