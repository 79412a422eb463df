// Looks along its object's +z, and draws what it sees to the screen or into a target while it is enabled.
#pragma once

#include <optional>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "engine/render/atmosphere.h"
#include "engine/render/bitmap.h"
#include "engine/render/frustum.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

class RenderTarget;

// What a camera puts behind the things that it draws. With None, the cameras of lower depth show through.
enum class Backdrop { Sky, Color, None };

class Camera : public Component {
public:
    static constexpr const char* kMainTag = "MainCamera";

    float fieldOfView = 60;  // from bottom to top
    bool orthographic = false;
    float orthographicSize = 5;  // half the height of the view
    float nearPlane = 0.3f;      // may be negative when orthographic
    float farPlane = 1000;

    Backdrop backdrop = Backdrop::Sky;
    Color backgroundColor = Color::Hex(0xCDE9FB);
    float depth = 0;  // a higher one draws later
    LayerMask layers = LayerMask::All();
    Rect viewport{{0, 0}, {1, 1}};  // its share of the screen or target
    // Moves the picture by this share of the viewport's size without turning the camera, as a shifted lens does:
    // with (0, 0.1) what lies straight ahead shows a tenth of the height above the middle.
    Vec2 lensShift{0, 0};
    Ref<RenderTarget> target;  // the screen when empty
    bool showsFog = true;
    // Shown in place of the atmosphere's fog, whether that is on or not: for a mode whose scenery fades into its own
    // sky while the world's air stays clear.
    std::optional<Fog> ownFog;
    bool showsShadows = true;
    bool sharp = false;  // draws at full resolution whatever the render scale, as the interface's cameras should

    // The first enabled camera whose object has kMainTag; empty when there is none.
    static Ref<Camera> Main();
    // The enabled cameras, in the order of drawing.
    static std::vector<Ref<Camera>> All();

    // The viewport in pixels of the screen or target.
    Rect PixelRect() const;
    float Aspect() const;
    // The object's scale plays no part.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const { return ProjectionMatrix(Aspect()); }
    Mat4 ProjectionMatrix(float aspect) const;
    Frustum GetFrustum() const { return Frustum(ProjectionMatrix() * ViewMatrix()); }

    // Viewport points run from 0 to 1 and screen points are pixels, both from the bottom left. Their z is the distance
    // in front of the camera, and is negative behind it.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    // These start on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const;

    // Draws into `target` now. These two work while the camera is disabled, and while drawing is off.
    void Render();
    // What it sees now, at any size and without the interface.
    Bitmap TakePicture(Int2 size);

protected:
    void AtEnable() override;
    void AtDisable() override;

private:
    Vec2 HalfViewAt(float distance) const;
    Vec2 ScreenToViewport(Vec2 point) const;
};
