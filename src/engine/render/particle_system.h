// Emits small pictures that fly, fade and die. They leave along the object's +y, and all take one draw call.
// particle_presets.h has settings to start from.
#pragma once

#include <functional>
#include <random>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/particle_looks.h"
#include "engine/render/renderer.h"

// Each particle picks its own value between the two.
struct Spread {
    constexpr Spread(float value) : low(value), high(value) {}
    constexpr Spread(float low, float high) : low(low), high(high) {}

    float low, high;
};

struct ParticleSettings {
    bool playsOnEnable = true;
    bool loops = false;
    float duration = 1;  // of emitting, or of one loop
    int burst = 0;       // particles at the start of each loop
    float rate = 0;      // particles a second
    int limit = 256;     // alive at once

    Vec3 box{0};           // the size of the space in which they are born
    float cone = 180;      // how far their direction may be from +y; 180 is all round
    bool follows = false;  // they move with the object, instead of staying behind in the world

    Spread lifetime = 1;
    Spread speed = 1;
    float gravity = 0;  // downward acceleration; a negative one lifts
    float drag = 0;     // the share of its speed that one loses, per second
    Spread spin = 0;    // degrees a second

    ParticleLook look = ParticleLook::Glow;
    Spread size = 0.3f;
    float endSize = 1;          // as a factor
    std::vector<Color> colors;  // each particle picks one; white when empty
    Color endTint = kWhite;     // what that is multiplied by at the end of its life
    float fade = 0.4f;          // the share of its life over which it fades out
    bool additive = false;
};

class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings initialSettings = {});

    ParticleSettings settings;  // may be changed while it plays
    bool emitting = true;       // switches rate and bursts off without stopping

    // These four take along the systems of the object's active descendants.
    // Starts emitting from the beginning; living particles stay.
    void Play();
    // Ends emitting; living particles live on.
    void Stop();
    void Clear();
    // Restarts, and runs for this long at once.
    void FastForward(float seconds);

    void Emit(int count);
    // While it emits or any particle lives.
    bool IsPlaying() const { return running_ || (startsSoon_ && settings.playsOnEnable) || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    Bounds WorldBounds() const override;
    void Collect(DrawList& list) override;

protected:
    void AtEnable() override;
    void AtDisable() override;
    void AfterFrame() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size, angle, spin;
        float age, lifetime;
    };

    void ForEachInTree(const std::function<void(ParticleSystem&)>& action);
    void Begin();
    void Advance(float seconds);
    void EmitOver(float seconds);
    void Spawn(Vec3 worldOffset);
    void MeasureExtent();
    float Pick(Spread spread);
    Vec3 PickDirection();
    Mat4 SpaceToWorld() const;
    float WorldSizeFactor() const;
    void AddQuad(MeshData& data, const Particle& particle, Vec3 center, Vec3 right, Vec3 up) const;

    std::vector<Particle> particles_;
    Bounds extent_;  // of the particles' positions, in their own space
    bool running_ = false;
    bool startsSoon_ = false;
    bool burstIsDue_ = false;
    float loopTime_ = 0;
    float owed_ = 0;  // the fraction of a particle that the rate has earned
    Vec3 lastPosition_;
    // Its own source, so that effects never change the course of the game.
    std::minstd_rand random_;
    Mesh quads_;
};
