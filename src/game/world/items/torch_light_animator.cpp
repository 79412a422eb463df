/*
 * Lets a fixed set of sparks rise in a spiral from a torch and shrink on the way. AtStart makes
 * them all, EachFrame moves them, and Restart sends a spent one back to the bottom, so none is
 * created or destroyed while the torch burns.
 */
#include "game/world/items/torch_light_animator.h"

#include "base/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/object.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/terrain/world_definition.h"

namespace {

// Sparks move in a space of their own, this much smaller than the torch's.
constexpr float kSparkSpace = 0.1f;
// In the sparks' own space, so a fresh spark measures 0.1 * 0.4 = 0.04 of the torch's unit.
constexpr float kSparkSize = 0.4f;
constexpr float kStartRadius = 0.5f, kHighestStart = 4;
constexpr float kSlowest = 0.3f, kFastest = 4;
// Added once a frame, whatever the frame's length: a lift time of 5 lasts about 50 frames.
constexpr float kTimeStep = 0.1f;
constexpr float kLeastAttenuation = 0.2f;

void BuildSpark(Object& root) {
    // Made with the first spark and shared by all later ones.
    static Ref<Material> glow;
    if (!glow) glow = Material::Create({.shader = "unlit", .color = Color::Hex(0xFFC233)});
    root.Add<MeshRenderer>(Primitives::Cube(), glow);
}

}  // namespace

void TorchLightAnimator::AtStart() {
    if (!sparkTemplate) sparkTemplate = Template("Spark", BuildSpark);
    for (int count = 0; count < sparksCount; ++count) {
        Spark& spark = sparks_.emplace_back(Spark{sparkTemplate.Instantiate({.parent = object})});
        Restart(spark);
        // After Restart, which sets the time to 0. Without different ages all the sparks would
        // rise and vanish together.
        spark.time = Random::Range(0.0f, sparkLiftTime);
    }
    if (const Ref<Renderer> renderer = object.Get<Renderer>()) {
        renderer->seenChanged.Add(this, [this](bool isSeen) { SetEnabled(isSeen); });
    }
}

void TorchLightAnimator::EachFrame() {
    const Ref<VantrelEnvironment>& env = VantrelEnvironment::instance;
    // When the attenuation is below the limit the sparks stay visible, but stand still.
    const bool moves = isShowSpark && env && env->world && env->world->lightTorchAttenuation >= kLeastAttenuation;
    for (Spark& spark : sparks_) {
        spark.object->SetActive(isShowSpark);
        if (!moves) continue;
        // Keeps the time within the lift time, so the scale below runs from full size to zero and
        // never turns negative. Halfway up it is 0.02.
        if ((spark.time += kTimeStep) > sparkLiftTime) Restart(spark);
        const float angle = sparkRibbonSpeed * spark.time;
        // Sine and cosine give the direction of this frame's step, not the position, so the path
        // curls round as the time grows.
        const Vec3 step(std::sin(angle) * sparkSpread, spark.verticalSpeed, std::cos(angle) * sparkSpread);
        spark.object->SetLocalPosition(spark.object->LocalPosition() + step);
        spark.object->SetLocalScale(kSparkSpace * kSparkSize * (1 - spark.time / sparkLiftTime));
    }
}

void TorchLightAnimator::Restart(Spark& spark) const {
    // Only the sideways part of the random point is used. Its height is drawn separately, from 0
    // to 4, which is up to 0.4 in the torch's space.
    const Vec3 start = WithY(Random::InsideUnitSphere() * kStartRadius, Random::Range(0.0f, kHighestStart));
    spark.object->SetLocalPosition(start * kSparkSpace);
    spark.object->SetLocalScale(kSparkSpace * kSparkSize);
    spark.verticalSpeed = sparkVerticalSpeed * Random::Range(kSlowest, kFastest);
    spark.time = 0;
}
