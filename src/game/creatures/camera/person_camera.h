// The player's camera. It orbits a point on the player: at no distance in first person, and from behind in third, where
// blocks in the way pull it closer. It can be lent to another target for a while.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

class Camera;
class TwoBoneAim;
class WaterReflection;

// What differs between the views for walking, shooting and talking.
struct CameraProfile {
    float thridPersonDistance = 5;
    float yMinLimit = -70;  // of the orbit's pitch
    float yMaxLimit = 50;
    float yOffset = 0;  // in the camera's own frame
    float xOffset = 0;
    float speedMove = 0.3f;  // the most that the distance changes in a frame
};

class PersonCamera : public Component {
public:
    static inline Ref<PersonCamera> Instance;

    // Set by the template.
    Ref<Camera> mainCamera;
    Ref<WaterReflection> fadeScene;
    Ref<Object> SelfBody;
    Ref<TwoBoneAim> ikTarget;  // the gun arm
    float yMinFire = 0;        // the local z of that arm's target at the lowest pitch, and at the highest
    float yMaxFire = 0;
    float xAngle = 30;  // added to the orbit's pitch
    float xSpeed = 250;
    float ySpeed = 120;
    float smoothSensitivity = 5;

    Ref<Object> target;  // without one, the camera turns to the building hint
    CameraProfile profile;
    bool fixedRotation = false;  // the camera is not updated at all
    float sensitivity = 0.5f;

    // The stored view, which shooting and talking override for a while.
    bool FirstPerson() const { return firstPerson_; }
    void SetFirstPerson(bool value);
    // Goes to the distance of the first or third person. The body and the reach of taps follow the stored view.
    void UpdateCameraState(bool value);
    // From the point followed: none in first person.
    float Distance() const { return distance_; }
    void SetUpCamera(const CameraProfile& value) { profile = value; }
    void SetVisible(bool visible);

    // Takes the orbit from the way that the object is turned.
    void InitRotation();
    void SetAngles(Vec3 angles);
    void LookAt(Vec3 point, bool isSmooth);
    // These glide over for at most `lDur` seconds. ResetTarget goes back to the player, if there is no target.
    void SetTarget(Object& tar, float lDur);
    void ResetTarget(float lDur);
    void OnFillBlockChange();
    void ShakeCamera();

    // The way that the body faces while it fires.
    Vec3 ShootingStance() const;

    void UpdateCamera(bool smooth);
    // The smoothed drag over the world.
    Vec2 GetInput();
    static float ClampAngle(float angle, float min, float max);

    void ActiveReflectionCamera(bool active);
    void OnFadeReflectionCamera(float start, float end, float duration);
    void OnFadeBlackPanelCamera(float start, float end, float duration);

private:
    void AtCreation() override { Instance = this; }
    void AtStart() override;
    void AfterFrame() override;

    void TurnToHint();
    Quat HintLook() const;
    void Orbit(Vec2 input, bool clamps);
    float FreeDistance(Quat rotation) const;
    void MoveTo(Vec3 position);
    void AimArm();
    void ShowBodyWhenFar();

    bool firstPerson_ = true;
    bool started_ = false;
    bool isShake_ = false;
    float yaw_ = 0;
    float pitch_ = 0;  // without xAngle
    float distance_ = 0;
    float currentDist_ = 0;  // on its way to distance_
    float lerpDur_ = 0;      // the seconds left of a glide
    Vec2 input_;
};
