/*
 * Fills in a fresh ParticleSettings for each effect and keeps no state, so a caller may alter the
 * result freely. Fields left out keep the defaults of the struct, and those named must follow the
 * order in which it declares them. For the looping effects, rate times lifetime tells how many
 * particles live at once; that number has to stay below the limit, 256 unless set, because births
 * beyond it are dropped.
 */
#include "engine/render/particle_presets.h"

namespace {

constexpr Color kPale = Color::Hex(0xFFF2B0);
constexpr Color kGold = Color::Hex(0xFFC233);
constexpr Color kOrange = Color::Hex(0xFF8A2B);
constexpr Color kRed = Color::Hex(0xE5484D);
constexpr Color kPink = Color::Hex(0xFF8FB8);
constexpr Color kBlue = Color::Hex(0x3AA0E8);

}  // namespace

// The strong drag makes it burst out and then hang: after 0.45 seconds a particle keeps about 13%
// of its first speed, exp(-4.5 * 0.45). The negative gravity then lifts what is left.
ParticleSettings ParticlePresets::Explosion() {
    return {.duration = 0.1f,
            .burst = 36,
            .box = Vec3(0.8f),
            .lifetime = {0.45f, 0.9f},
            .speed = {3, 11},
            .gravity = -3,
            .drag = 4.5f,
            .look = ParticleLook::Puff,
            .size = {0.9f, 1.7f},
            .endSize = 0.2f,
            .colors = {kGold, kGold, kOrange, kPale},
            .endTint = Color::Hex(0xFF8C70),
            .fade = 0.25f};
}

// A cone of 90 on a box without height sends the puffs out and up, none below the ground plane.
ParticleSettings ParticlePresets::Dust() {
    return {.duration = 0.1f,
            .burst = 10,
            .box = {0.7f, 0, 0.7f},
            .cone = 90,
            .lifetime = {0.35f, 0.6f},
            .speed = {1, 2.4f},
            .drag = 4,
            .look = ParticleLook::Puff,
            .size = {0.3f, 0.55f},
            .endSize = 0.3f,
            .colors = {kWhite, Color::Hex(0xF3E2B8)}};
}

// Needs no fade, since the stars shrink to nothing by the end of their lives.
ParticleSettings ParticlePresets::Hit(Color color) {
    return {.duration = 0.1f,
            .burst = 12,
            .lifetime = {0.25f, 0.45f},
            .speed = {4, 8},
            .drag = 6,
            .spin = {-360, 360},
            .look = ParticleLook::Star,
            .size = {0.4f, 0.75f},
            .endSize = 0,
            .colors = {color, color, kWhite},
            .fade = 0};
}

// A single ring that stands still and grows from 0.5 to 4 units across. Growth comes early: at
// half its life the factor is already 1 + 7 * 0.75 = 6.25.
ParticleSettings ParticlePresets::Shockwave(Color color) {
    return {.duration = 0.1f,
            .burst = 1,
            .lifetime = 0.45f,
            .speed = 0,
            .look = ParticleLook::Ring,
            .size = 0.5f,
            .endSize = 8,
            .colors = {color},
            .fade = 0.7f};
}

// Drops rise and fall back within their lives: one that leaves straight up at 6 units a second
// turns after 6 / 14 = 0.43 seconds.
ParticleSettings ParticlePresets::Splash() {
    return {.duration = 0.1f,
            .burst = 24,
            .box = {0.6f, 0, 0.6f},
            .cone = 32,
            .lifetime = {0.5f, 0.8f},
            .speed = {3, 6},
            .gravity = 14,
            .look = ParticleLook::Puff,
            .size = {0.14f, 0.3f},
            .endSize = 0.4f,
            .colors = {kWhite, Color::Hex(0x9ADCFF), kBlue}};
}

// Drag against gravity settles the fall at about 6 / 2.5 = 2.4 units a second, so the pieces
// flutter down after the quick start.
ParticleSettings ParticlePresets::Confetti() {
    return {.duration = 0.1f,
            .burst = 70,
            .cone = 45,
            .lifetime = {1.3f, 2.2f},
            .speed = {5, 11},
            .gravity = 6,
            .drag = 2.5f,
            .spin = {-540, 540},
            .look = ParticleLook::Square,
            .size = {0.12f, 0.22f},
            .colors = {kGold, kRed, kBlue, Color::Hex(0x5DBB46), kPink},
            .fade = 0.2f};
}

// One run gives 9 hearts: 2 at once, and 7 whole ones from 1.5 seconds at 5 a second.
ParticleSettings ParticlePresets::Hearts() {
    return {.duration = 1.5f,
            .burst = 2,
            .rate = 5,
            .box = {0.9f, 0.3f, 0.9f},
            .cone = 25,
            .lifetime = {1.1f, 1.6f},
            .speed = {0.7f, 1.3f},
            .look = ParticleLook::Heart,
            .size = {0.22f, 0.32f},
            .endSize = 1.8f,
            .colors = {kRed, kPink}};
}

ParticleSettings ParticlePresets::Sparkles(Color color) {
    return {.loops = true,
            .rate = 12,
            .box = Vec3(1.3f),
            .cone = 40,
            .follows = true,
            .lifetime = {0.6f, 1.1f},
            .speed = {0.2f, 0.7f},
            .spin = {-90, 90},
            .look = ParticleLook::Star,
            .size = {0.25f, 0.5f},
            .endSize = 0,
            .colors = {color, color, kWhite},
            .fade = 0};
}

// Does not follow its object, so a moving flame leaves its upper part behind. About 19 puffs live
// at once, 30 * 0.625.
ParticleSettings ParticlePresets::Fire() {
    return {.loops = true,
            .rate = 30,
            .box = {0.4f, 0.1f, 0.4f},
            .cone = 12,
            .lifetime = {0.45f, 0.8f},
            .speed = {0.6f, 1.4f},
            .gravity = -2,
            .look = ParticleLook::Puff,
            .size = {0.3f, 0.55f},
            .endSize = 0,
            .colors = {kGold, kOrange, kPale},
            .endTint = Color::Hex(0xFF4020),
            .fade = 0.2f};
}

ParticleSettings ParticlePresets::Smoke() {
    return {.loops = true,
            .rate = 5,
            .box = {0.2f, 0, 0.2f},
            .cone = 14,
            .lifetime = {1.8f, 2.6f},
            .speed = {0.7f, 1.1f},
            .look = ParticleLook::Puff,
            .size = {0.3f, 0.45f},
            .endSize = 2.6f,
            .colors = {Color::Hex(0xF2F2F5, 0.8f), Color::Hex(0xCFD2DA, 0.8f)},
            .fade = 0.7f};
}

ParticleSettings ParticlePresets::Trail(Color color) {
    return {.loops = true,
            .rate = 120,
            .lifetime = 0.3f,
            .speed = {0, 0.3f},
            .size = {0.35f, 0.5f},
            .endSize = 0,
            .colors = {color},
            .fade = 0.8f};
}

// The negative speed turns directions picked around +y into a fall. 600 * 1.2 = 720 drops live at
// once, hence the raised limit. The slowest fall about 18 units before they vanish, which without
// a fade should happen below the ground.
ParticleSettings ParticlePresets::Rain() {
    return {.loops = true,
            .rate = 600,
            .limit = 900,
            .box = {40, 0, 40},
            .cone = 2,
            .lifetime = 1.2f,
            .speed = {-18, -15},
            .look = ParticleLook::Streak,
            .size = {0.6f, 0.9f},
            .colors = {Color::Hex(0xC4DCFF, 0.6f)},
            .fade = 0};
}

// Falls by a negative speed, as the rain does. 70 * 9 = 630 flakes live at once, so a longer life
// or a higher rate needs a higher limit too.
ParticleSettings ParticlePresets::Snow() {
    return {.loops = true,
            .rate = 70,
            .limit = 700,
            .box = {40, 0, 40},
            .cone = 20,
            .lifetime = 9,
            .speed = {-2.6f, -1.6f},
            .look = ParticleLook::Puff,
            .size = {0.12f, 0.26f},
            .fade = 0.1f};
}
