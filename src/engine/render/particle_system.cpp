/*
 * Simulates particles and draws them as one mesh of quads, rebuilt for the camera at hand.
 * AfterFrame() starts a waiting system and calls Advance(), which moves the living, drops the dead
 * and lets EmitOver() add new ones through Spawn(); Collect() turns them into quads. Positions are
 * in the object's space when settings.follows is set and in the world otherwise, so drawing and
 * bounds go through SpaceToWorld(). Code that adds or moves particles has to finish with
 * MeasureExtent(), on which WorldBounds() relies.
 */
#include "engine/render/particle_system.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace {

constexpr float kFastForwardStep = 0.05f;
// Keeps the divisor in EmitOver() above zero when the duration is 0.
constexpr float kShortestLoop = 0.01f;
// Of its length, for a streak's width.
constexpr float kStreakWidth = 0.08f;
// An emitter that moved further in one frame was put there, and leaves nothing along the way.
constexpr float kLongestStride = 4;

// The source starts from its default seed, so systems made in the same order get the same seeds in
// every run.
unsigned NextSeed() {
    static std::mt19937 seeds;
    return seeds();
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings initialSettings)
    : settings(std::move(initialSettings)), random_(NextSeed()) {
    castsShadows = receivesShadows = false;
}

void ParticleSystem::AtEnable() {
    Renderer::AtEnable();
    // Whoever made or activated it may still move it and change its settings in this frame.
    startsSoon_ = true;
}

void ParticleSystem::AtDisable() {
    Renderer::AtDisable();
    running_ = startsSoon_ = false;
    particles_.clear();
}

void ParticleSystem::AfterFrame() {
    // The flag is used up even when playsOnEnable is off. An earlier Play() has cleared it, so the
    // system does not begin twice.
    if (std::exchange(startsSoon_, false) && settings.playsOnEnable) Begin();
    if (IsPlaying()) Advance(Time::Delta());
}

void ParticleSystem::ForEachInTree(const std::function<void(ParticleSystem&)>& action) {
    if (!object.IsActive()) return action(*this);
    for (const Ref<ParticleSystem>& system : object.GetAllInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Play() {
    ForEachInTree([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    ForEachInTree([](ParticleSystem& system) { system.running_ = system.startsSoon_ = false; });
}

void ParticleSystem::Clear() {
    ForEachInTree([](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::FastForward(float seconds) {
    ForEachInTree([seconds](ParticleSystem& system) {
        system.particles_.clear();
        system.Begin();
        // Small steps keep the motion and the times of birth close to those of normal play; 0.12
        // seconds become 0.05, 0.05 and 0.02.
        for (float left = seconds; left > 0; left -= kFastForwardStep) system.Advance(std::min(left, kFastForwardStep));
    });
}

// Works whether or not the system is running, and ignores `emitting`; only the limit holds it
// back.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn({});
    MeasureExtent();
}

void ParticleSystem::Begin() {
    running_ = burstIsDue_ = true;
    startsSoon_ = false;
    loopTime_ = owed_ = 0;
    // Without this, the first stride would reach back to where the object was when it last
    // emitted.
    lastPosition_ = object.Position();
}

void ParticleSystem::Advance(float seconds) {
    // An exponential makes drag independent of the frame rate: two steps of 0.05 seconds keep as
    // much speed as one of 0.1.
    float keptSpeed = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        // For particles that follow, this is the object's own up, not the world's.
        particle.velocity = particle.velocity * keptSpeed - kUp * (settings.gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Goes before emitting, so that the dead make room under the limit and the newborn are first
    // drawn at age 0.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (running_) EmitOver(seconds);
    MeasureExtent();
}

void ParticleSystem::EmitOver(float seconds) {
    // Old position minus new, so it points back along the way. With 4 births they sit at 0, 1/4,
    // 1/2 and 3/4 of it.
    Vec3 stride = std::exchange(lastPosition_, object.Position()) - object.Position();
    if (Length(stride) > kLongestStride) stride = {};
    int burst = std::exchange(burstIsDue_, false) ? settings.burst : 0;
    // Without loops, only what remains of the duration earns particles: at 0.09 of 0.1 seconds, a
    // frame of 0.016 counts as 0.01.
    owed_ += settings.rate * (settings.loops ? seconds : Clamp(settings.duration - loopTime_, 0, seconds));
    int steady = FloorToInt(owed_);
    // Taken off even while `emitting` is false, so switching it on again releases no backlog.
    owed_ -= steady;
    if (emitting) {
        for (int i = 0; i < burst; ++i) Spawn({});
        // Spread along the way that the emitter came, so that a fast one leaves a line and not clumps.
        for (int i = 0; i < steady; ++i) Spawn(stride * (static_cast<float>(i) / steady));
    }

    loopTime_ += seconds;
    if (loopTime_ < settings.duration) return;
    // Carries the overrun into the next loop. A frame that spans several loops still makes only
    // one burst due.
    loopTime_ = Repeat(loopTime_, std::max(settings.duration, kShortestLoop));
    running_ = burstIsDue_ = settings.loops;
}

void ParticleSystem::Spawn(Vec3 worldOffset) {
    if (ParticleCount() >= settings.limit) return;
    const std::vector<Color>& colors = settings.colors;
    Particle particle{.position = settings.box * Vec3{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
                      .velocity = PickDirection() * Pick(settings.speed),
                      .color = colors.empty() ? kWhite : colors[random_() % colors.size()],
                      .size = Pick(settings.size),
                      .spin = Pick(settings.spin),
                      .lifetime = Pick(settings.lifetime)};
    particle.angle = particle.spin != 0 ? Pick({0, 360}) : 0;
    // Particles that stay behind are moved into the world at birth, scaled and turned as the
    // object is now; its later movement does not touch them.
    if (!settings.follows) {
        particle.position = object.ToWorld(particle.position) + worldOffset;
        particle.velocity = object.Rotation() * particle.velocity * WorldSizeFactor();
    }
    particles_.push_back(particle);
}

float ParticleSystem::Pick(Spread spread) {
    return LerpUnclamped(spread.low, spread.high, std::generate_canonical<float, 24>(random_));
}

Vec3 ParticleSystem::PickDirection() {
    // Equal ranges of height cover equal areas of a sphere, so picking the height evenly spreads
    // directions without crowding them near the axis. A cone of 90 gives heights from 0 to 1.
    float height = Pick({std::cos(settings.cone * kDegreesToRadians), 1});
    float across = std::sqrt(std::max(1 - height * height, 0.0f));
    float turn = Pick({0, 2 * kPi});
    return {across * std::cos(turn), height, across * std::sin(turn)};
}

void ParticleSystem::MeasureExtent() {
    if (particles_.empty()) return;
    // Starts from a particle rather than from zero, which would stretch the box to the origin.
    extent_ = {particles_[0].position, particles_[0].position};
    for (const Particle& particle : particles_) extent_.Include(particle.position);
}

Mat4 ParticleSystem::SpaceToWorld() const { return settings.follows ? object.WorldMatrix() : Mat4(1); }

float ParticleSystem::WorldSizeFactor() const { return std::abs(object.WorldScale().x); }

Bounds ParticleSystem::WorldBounds() const {
    if (particles_.empty()) return {object.Position(), object.Position()};
    Bounds bounds = extent_.Transformed(SpaceToWorld());
    // A turned square's corner lies about 0.71 of its size from the middle, so one whole size
    // covers any angle.
    float margin = settings.size.high * std::max(settings.endSize, 1.0f) * WorldSizeFactor();
    return {bounds.min - margin, bounds.max + margin};
}

void ParticleSystem::Collect(DrawList& list) {
    if (particles_.empty() || !list.camera) return;
    Mat4 toWorld = SpaceToWorld();
    glm::mat3 view = glm::mat3_cast(list.camera->object.Rotation());
    float sizeFactor = WorldSizeFactor();
    MeshData& data = quads_.Edit();
    data.Clear();
    for (const Particle& particle : particles_) {
        float angle = particle.angle * kDegreesToRadians;
        // The columns of `view` are the camera's axes in the world; at 90 degrees, up points to
        // the camera's left.
        Vec3 up = view[1] * std::cos(angle) - view[0] * std::sin(angle);
        float width = 1;
        if (settings.look == ParticleLook::Streak) {
            up = Normalized(glm::mat3(toWorld) * particle.velocity);
            width = kStreakWidth;
        }
        // At right angles to both up and the camera's axis, so a streak shows as much of its width
        // as its flight allows.
        Vec3 right = Normalized(Cross(up, view[2])) * width;
        AddQuad(data, particle, TransformPoint(toWorld, particle.position), right * sizeFactor, up * sizeFactor);
    }
    list.Add({.mesh = &quads_, .material = &ParticleMaterial(settings.additive)});
}

void ParticleSystem::AddQuad(MeshData& data, const Particle& particle, Vec3 center, Vec3 right, Vec3 up) const {
    float life = particle.age / particle.lifetime;
    // Most of a change in size comes early when growing, and late when shrinking.
    float change = settings.endSize > 1 ? life * (2 - life) : life * life;
    float half = particle.size * Lerp(1.0f, settings.endSize, change) / 2;
    Color color = particle.color * Lerp(kWhite, settings.endTint, life);
    // With a fade of 0.25, alpha is at 0.4 when 0.9 of the life is over. The check avoids dividing
    // by zero.
    if (settings.fade > 0) color.a *= Clamp01((1 - life) / settings.fade);
    Vec3 x = right * half;
    Vec3 y = up * half;
    data.AddQuad({.corners = {center - x - y, center - x + y, center + x + y, center + x - y},
                  .uv = ParticleUv(settings.look),
                  .color = Color32::From(color)});
}
