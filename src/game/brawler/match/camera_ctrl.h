// The camera rig. It follows the player from further off while they run and as they grow, and swings between the menu,
// fight and victory views. The camera is its child, so that it can shake, and so that it can look down a little where a
// banner covers the bottom of the screen: the rig's point of aim stays in the middle of what the banner leaves.
#pragma once

#include "base/math.h"
#include "game/startup/util/singletons.h"

class Camera;

namespace brawlix {

class CameraCtrl : public SingletonBehaviour<CameraCtrl> {
public:
    Ref<Camera> cameraMain;
    float SmoothTime = 0.1f;
    bool IsMove = false;  // the player is running

    void setMoveFirst(const Object& mark);
    void setMoveFollow(const Object& mark, Vec3 playerPosition, Action done);
    void setMoveTele(Vec3 delta, Action done);
    void setMoveWin(const Object& mark);

    // One physics step of following.
    void followMain(Vec3 playerPosition);
    // A value of 1 widens the view by a tenth of the first offset.
    void increaseOffset(float value, bool useTween);
    void ShakeCamera(Action done = {});

private:
    void EachFrame() override;

    Vec3 offsetMain, offsetOrigin;
    float offsetDelta = 1;  // up to about 1.3 while the player runs
    Vec3 velocity;
};

}  // namespace brawlix
