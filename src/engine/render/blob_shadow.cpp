/*
 * Draws a flat, tinted plane under an object, unless the camera shows the sun's shadows. Collect
 * looks up the ground and turns the height above it into a strength, which sets both the width and
 * the darkness. WorldBounds reaches down as far as Collect would still draw.
 */
#include "engine/render/blob_shadow.h"

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/shared_asset.h"
#include "engine/scene/object.h"

namespace {

constexpr float kVanishingHeight = 5;
// Keeps it from flickering against the ground.
constexpr float kLift = 0.02f;
constexpr Color kShade = Color::Hex(0x101C38);

Material& BlobMaterial() {
    return SharedAsset([] {
        Ref<Material> material = Material::Create({.shader = "blob", .pass = Pass::Transparent});
        // It belongs to the ground, so everything else that is blended goes over it.
        material->order = -1000;
        return material;
    });
}

}  // namespace

float BlobShadow::WorldRadius() const { return radius * std::abs(object.WorldScale().x); }

Bounds BlobShadow::WorldBounds() const {
    Vec3 reach(WorldRadius(), kLift, WorldRadius());
    // With a ground lookup the shadow may lie up to 5 below the object; without one it stays at
    // the object's height.
    return {object.Position() - WithY(reach, groundBelow ? kVanishingHeight : 0), object.Position() + reach};
}

void BlobShadow::Collect(DrawList& list) {
    if (!list.camera || (Atmosphere::shadows.on && list.camera->showsShadows)) return;
    Vec3 feet = object.Position();
    std::optional<float> ground = groundBelow ? groundBelow(feet) : feet.y;
    if (!ground) return;
    // At 2 above the ground the strength is 0.6, which gives a width of 1.6 radii and, with the
    // default darkness, an alpha of 0.24.
    float strength = 1 - Clamp01((feet.y - *ground) / kVanishingHeight);
    if (strength <= 0) return;
    float width = WorldRadius() * (1 + strength);
    list.Add({.mesh = &Primitives::Plane(),
              .material = &BlobMaterial(),
              .transform = ComposeMatrix(WithY(feet, *ground + kLift), Quat(), Vec3(width)),
              .tint = kShade.WithAlpha(darkness * strength)});
}
