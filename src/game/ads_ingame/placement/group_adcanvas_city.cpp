/*
 * Collects the child anchors whose names begin with "Ad" at start, and from then on moves each
 * anchor between a free list and a used one, where it is paired with its board. The frame step
 * only keeps time and calls checkAds. That does nothing until the camera has moved or turned
 * enough, and then gives back far boards before it asks for new ones.
 */
#include "game/ads_ingame/placement/group_adcanvas_city.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/storage/settings.h"
#include "game/ads_ingame/boards/ad_canvas_helper.h"
#include "game/ads_ingame/boards/base_ad_canvas.h"
#include "game/creatures/camera/person_camera.h"

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

// Each product asks whether p is on the same side of one edge as the other edge is. With v1 (-1,
// 1) and v2 (1, 1), p (0, 1) gives 2 and 2 and passes, while (0, -1) gives -2 and fails.
bool GroupAdcanvasCity::isPointIn2Vector(Vec2 p, Vec2 v1, Vec2 v2) {
    return Cross(p, v2) * Cross(v1, v2) >= 0 && Cross(p, v1) * Cross(v2, v1) >= 0;
}

bool GroupAdcanvasCity::isPointSameSide(Vec2 a, Vec2 b, Vec2 d) {
    const float first = glm::dot(a, d), second = glm::dot(b, d);
    return first * second >= 0;
}

float GroupAdcanvasCity::getDis(Vec3 tg, Vec3 ad) {
    const float dx = tg.x - ad.x, dz = tg.z - ad.z;
    return dx * dx + dz * dz;
}

float GroupAdcanvasCity::YawOf(const Object& camera) {
    // fmod keeps the sign, so -30 is still negative here and becomes 330 below.
    const float yaw = std::fmod(camera.Euler().y, 360.0f);
    return yaw < 0 ? yaw + 360 : yaw;
}

void GroupAdcanvasCity::AtStart() {
    Instance = this;
    if (!mca && PersonCamera::Instance) mca = PersonCamera::Instance->mainCamera;
    if (!mca) mca = Camera::Main();
    listPosFree.clear();
    listPosUse.clear();
    if (mca) {
        memposCheck = mca->object.Position();
        memrot = YawOf(mca->object);
    }
    delTimeUpdateAd = kStartDelay;
    for (const Ref<Object>& child : object.Children()) {
        if (child->name.starts_with("Ad")) listPosFree.push_back(child);
    }
}

void GroupAdcanvasCity::AtEnable() { flagadcanvas = Settings::GetInt("cf_flag_adcv_city", 1); }

void GroupAdcanvasCity::EachFrame() {
    delTimeUpdateAd += Time::Delta();
    if (delTimeUpdateAd < kCheckSeconds || flagadcanvas < 1) return;
    // Subtracting carries the overshoot into the next check. From a start of -3.2, the first check
    // comes after about 3.4 seconds.
    delTimeUpdateAd -= kCheckSeconds;
    checkAds();
}

void GroupAdcanvasCity::AtDestruction() {
    if (Instance.Get() == this) Instance = nullptr;
}

void GroupAdcanvasCity::checkAds() {
    if (!mca) return;
    const Vec3 camera = mca->object.Position();
    const float yaw = YawOf(mca->object);
    // No wrapping at 360: a turn from 359 to 1 degrees counts as one.
    if (std::abs(camera.x - memposCheck.x) <= kLeastMove && std::abs(camera.z - memposCheck.z) <= kLeastMove &&
        std::abs(yaw - memrot) < kLeastTurn) {
        return;
    }
    memposCheck = camera;
    memrot = yaw;
    std::erase_if(listPosUse, [&](const Adgend& used) {
        if (!used.pos) return true;
        if (getDis(used.pos->Position(), camera) < kReach * kReach) return false;
        listPosFree.push_back(used.pos);
        AdCanvasHelper::FreeAd(used.ad);
        return true;
    });
    bool wedgeReady = false;
    std::erase_if(listPosFree, [&](const Ref<Object>& anchor) {
        if (!anchor) return true;
        const Vec3 place = anchor->Position();
        if (getDis(place, camera) >= kReach * kReach) return false;
        if (!wedgeReady) {
            // At yaw 0 the edges are (-1, 1) and (1, 1), a quarter round +z; at yaw 90 they are
            // (1, 1) and (1, -1), round +x.
            const float angle = glm::radians(-yaw), c = std::cos(angle), s = std::sin(angle);
            p1 = {-c - s, c - s};
            p2 = {c - s, s + c};
            wedgeReady = true;
        }
        if (!isPointIn2Vector({place.x - camera.x, place.z - camera.z}, p1, p2)) return false;
        const Ref<BaseAdCanvasObject> board =
            AdCanvasHelper::GenAd("incity", Size6x5, place - Vec3(0, kAnchorHeight, 0), false, Vec3(0), &mca->object,
                                  kLookAtEachFrame, false, -1);
        // Without a board the anchor stays free, and is tried again at a later check that gets
        // past the movement test.
        if (!board) return false;
        listPosUse.push_back({anchor, board});
        return true;
    });
}
