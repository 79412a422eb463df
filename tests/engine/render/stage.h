// A small screen, and a camera that shows the units from -10 to 10 across it, and from -5 to 5 up it, on black.
#pragma once

#include <gmock/gmock.h>

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/drawing.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

inline void PrintTo(Color32 color, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

MATCHER_P(IsColor, expected, "is about " + testing::PrintToString(Color32::From(expected))) {
    // The bound holds for each of the four channels, alpha included: 6 steps of 255 are 0.0235 and
    // pass, 7 are 0.0275 and fail.
    Vec4 difference = glm::abs(arg.ToColor().ToVec4() - Color(expected).ToVec4());
    return glm::all(glm::lessThan(difference, Vec4(0.025f)));
}

MATCHER_P(IsNear, expected, "") { return Distance(arg, expected) < 0.002f; }

class Stage : public EngineTest {
protected:
    // These settings are static and outlive a test, so each test sets them again before it makes
    // its camera.
    void SetUp() override {
        Display::SetOrientation(Orientation::Landscape);
        // Twenty units across 200 pixels make ten pixels a unit, so a point at (0.5, -0.5) lies 5
        // pixels right of the middle and 5 below it.
        Display::SetWindowSize({200, 100});
        Display::SetRenderScale(1);
        Drawing::SetEnabled(false);
        Atmosphere::fog = {};
        Atmosphere::sun = {};
        Atmosphere::shadows = {};
        camera = AddCamera();
    }

    static Camera& AddCamera() {
        Camera& added = Object::CreateRoot("Camera").Add<Camera>();
        added.orthographic = true;
        added.backdrop = Backdrop::Color;
        added.backgroundColor = kBlack;
        return added;
    }

    static Ref<Material> Flat(Color color, Pass pass = Pass::Opaque) {
        return Material::Create({.shader = "unlit", .pass = pass, .color = color});
    }

    static MeshRenderer& Show(Mesh& mesh, Ref<Material> material, Vec3 position, Vec3 scale = Vec3(2)) {
        Object& object = Object::CreateRoot("Shape");
        object.SetPosition(position);
        object.SetLocalScale(scale);
        return object.Add<MeshRenderer>(mesh, material);
    }

    static MeshRenderer& Square(Ref<Material> material, Vec3 position = {0, 0, 5}) {
        return Show(Primitives::Quad(), material, position);
    }

    // Four pixels: red and green below, blue and clear above.
    static Ref<Texture> Quarters() {
        // Row 0 is the lowest. The pixel at (1, 1) is left as the new bitmap has it.
        Bitmap pixels({2, 2});
        pixels.At(0, 0) = Color32::From(kRed);
        pixels.At(1, 0) = Color32::From(kGreen);
        pixels.At(0, 1) = Color32::From(kBlue);
        return Texture::Create(pixels, {.pixelated = true});
    }

    // What the screen shows where the camera has this point.
    Color32 At(Vec3 point) const {
        Int2 pixel = camera->WorldToScreen(point);
        // The screen is read anew on each call, so a test sees a change to the scene at its next
        // look, without a Step between.
        return Drawing::ReadScreen().At(pixel.x, pixel.y);
    }
    // The camera is orthographic, so the depth given here does not move the pixel, and things at
    // other depths can be checked with the same two numbers.
    Color32 At(float x, float y) const { return At({x, y, 5}); }

    Ref<Camera> camera;
};
