// The run's orthographic camera. It keeps pace with the hero along the track's diagonal, and eases sideways, up and
// down and in and out, segment by segment, towards the stretch a little ahead.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/transform_tweens.h"

class Camera;

namespace runner {

class Track;

class FollowCamera : public Component {
public:
    static constexpr float kBaseSize = 17;

    // Set by the template. `Cam` is moved to its poses; `Camera_` zooms and tells what is on screen. They may be one.
    Ref<Object> CameraRig, CameraShakeRoot;
    Ref<::Camera> Cam, Camera_;
    Ref<Track> track;
    float aspect = 1;  // how much longer the screen is than 16:9

    // A fresh track: a wide, turned view of the start.
    void BuildPose(Vec3 heroPosition, int heroSegment);
    // The run starts: it swings round behind the hero.
    void PlayPose();
    // The hero is back on the track, on this segment.
    void PutBack(Vec3 heroPosition, int heroSegment);

    void UpdateCamObjective(int heroSegment);
    void UpdateCameraPos(Vec3 pos, int heroSegment);
    // The follow's easing in and out, on a share that it does not clamp.
    static float easeInOutCubic(float t);

    void Shake(const Shake& shake);
    // Viewport coordinates of a point local to the run.
    Vec3 ToViewport(Vec3 local) const;

private:
    void AtCreation() override;
    // A banner along the bottom would hide the track ahead, which runs down the screen: the picture rises by the
    // banner's height, and the track behind the hero passes out at the top sooner.
    void EachFrame() override;

    Vec3 camYAxis_, camXAxis_;
    float camY_ = 0;
    float camInterpStartX_ = 0, camInterpEndX_ = 0;
    float camInterpStartY_ = 0, camInterpEndY_ = 0;
    float camInterpStartZ_ = 0, camInterpEndZ_ = 0;
    float camStartSize_ = kBaseSize, camEndSize_ = kBaseSize;
    Tween shakeTween_;
};

}  // namespace runner
