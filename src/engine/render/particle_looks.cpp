/*
 * Paints every particle picture from a formula into its own square cell of one texture strip, and
 * makes the materials that draw from it. Sheet() walks the pixels, Paint() turns a point of a cell
 * into a color and alpha, and ParticleUv() finds the cell again. Both sides go by the numeric
 * order of ParticleLook, so the strip and the lookup change together when a look is added or
 * moved.
 */
#include "engine/render/particle_looks.h"

#include "engine/render/material.h"
#include "engine/render/shared_asset.h"
#include "engine/render/texture.h"

namespace {

constexpr int kCell = 64;
// Streak has to stay the last of the enum, or the strip comes out too short.
constexpr int kLooks = static_cast<int>(ParticleLook::Streak) + 1;

// From 0 outside an outline to 1 inside it, over about a pixel.
float Inside(float depth) { return Clamp01(depth * kCell / 2); }

// Joins a square standing on its corner with a circle around the middle of one side. Using |x|
// mirrors that into two lobes, and the greater depth unites the shapes.
float HeartDepth(Vec2 point) {
    constexpr float kLobe = 0.46f;
    Vec2 turned = Vec2(point.y + std::abs(point.x), point.y - std::abs(point.x)) * std::sqrt(0.5f) + 0.12f;
    float inSquare = kLobe - std::max(std::abs(turned.x), std::abs(turned.y));
    return std::max(inSquare, kLobe - Distance(turned, Vec2(kLobe, 0)));
}

// The point is in -1..1.
Color Paint(ParticleLook look, Vec2 point) {
    float radius = Length(point);
    Vec2 away = glm::abs(point);
    // Solid shapes are a little darker underneath, which makes them look round.
    Color solid = kWhite.Shaded(Lerp(0.88f, 1.0f, point.y + 0.7f));
    switch (look) {
        case ParticleLook::Glow: return kWhite.WithAlpha(SmoothStep(1, 0, radius));
        case ParticleLook::Puff: return solid.WithAlpha(Clamp01((0.95f - radius) * 6));
        case ParticleLook::Square: return kWhite.WithAlpha(Inside(0.9f - std::max(away.x, away.y)));
        case ParticleLook::Star:
            // Powers below 1 bend the sides inwards, which leaves four points on the axes.
            return kWhite.WithAlpha(Inside(0.97f - std::pow(away.x, 0.6f) - std::pow(away.y, 0.6f)));
        case ParticleLook::Heart: return solid.WithAlpha(Inside(HeartDepth(point)));
        // Alpha climbs from 0 at a radius of about 0.62 towards the sharp outer edge at 0.95.
        case ParticleLook::Ring: return kWhite.WithAlpha(Inside(0.95f - radius) * SmoothStep(0, 1, radius * 3 - 1.85f));
        case ParticleLook::Streak: return kWhite.WithAlpha(Clamp01((0.95f - radius) * 3));
    }
    return kClear;
}

Texture& Sheet() {
    return SharedAsset([] {
        Bitmap sheet({kCell * kLooks, kCell});
        for (int y = 0; y < sheet.Height(); ++y) {
            for (int x = 0; x < sheet.Width(); ++x) {
                Vec2 point = (Vec2(x % kCell, y) + 0.5f) * (2.0f / kCell) - 1.0f;
                sheet.At(x, y) = Color32::From(Paint(static_cast<ParticleLook>(x / kCell), point));
            }
        }
        return Texture::Create(std::move(sheet));
    });
}

Ref<Material> MakeMaterial(Pass pass) {
    return Material::Create({.shader = "unlit", .pass = pass, .texture = Sheet(), .sides = Sides::Both});
}

}  // namespace

Material& ParticleMaterial(bool additive) {
    if (additive) return SharedAsset([] { return MakeMaterial(Pass::Additive); });
    return SharedAsset([] { return MakeMaterial(Pass::Transparent); });
}

Rect ParticleUv(ParticleLook look) { return {{static_cast<float>(look) / kLooks, 0}, {1.0f / kLooks, 1}}; }
