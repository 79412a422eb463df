// Boards on the city's anchors: a few times a second, every free anchor within 100 units in the quarter ahead of
// the camera gets a board, and a board whose anchor has fallen 100 units or more away goes back.
#pragma once

#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

class BaseAdCanvasObject;
class Camera;
class Object;

class GroupAdcanvasCity : public Component {
public:
    static constexpr float kStartDelay = -3.2f;
    static constexpr float kCheckSeconds = 0.2f;
    static constexpr float kReach = 100;       // units, horizontally
    static constexpr float kLeastMove = 2;     // units, along x or z
    static constexpr float kLeastTurn = 12;    // degrees
    static constexpr float kAnchorHeight = 2;  // above the board's foot

    struct Adgend {
        Ref<Object> pos;
        Ref<BaseAdCanvasObject> ad;
    };

    static inline Ref<GroupAdcanvasCity> Instance;

    Ref<Camera> mca;  // set by the template, or the player's camera at start
    std::vector<Ref<Object>> listPosFree;
    std::vector<Adgend> listPosUse;
    float delTimeUpdateAd = kStartDelay;
    Vec3 memposCheck{0};
    float memrot = 0;
    Vec2 p1{-1, 1}, p2{1, 1};
    int flagadcanvas = 1;

    // Whether p lies in the angle between v1 and v2, edges included.
    static bool isPointIn2Vector(Vec2 p, Vec2 v1, Vec2 v2);
    static bool isPointSameSide(Vec2 p1, Vec2 p2, Vec2 d);
    // Squared, horizontally.
    static float getDis(Vec3 tg, Vec3 ad);

    // The world map asks for one where the pointer was let go; the city has anchors enough.
    void createPosAd(Vec3 /*pos*/) {}
    void checkAds();

private:
    void AtStart() override;
    void AtEnable() override;
    void EachFrame() override;
    void AtDestruction() override;

    static float YawOf(const Object& camera);
};
