#include "game/village/map/map_touch.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "game/creatures/player/player.h"
#include "game/world/editing/block_ray.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

// A tap lasts longer than this, and moves fewer pixels than that.
constexpr double kMinClickTime = 0.01;
constexpr float kClickDistThreshold = 40;

constexpr float kMostDragPixels = 20;
constexpr float kMostReleasePixels = 125;
constexpr float kZoomPerPixel = 0.5f;

constexpr float kExtraCameraDistance = 50;
constexpr Vec3 kHalfChunk{VoxelConfig::ChunkX / 2, 0, VoxelConfig::ChunkZ / 2};
constexpr float kRayRange = 100000;
constexpr int kMarkerHeight = 10;
// Screen pixels between the travel card and the screen's side, at the least.
constexpr float kCardMargin = 8;

// Every loaded column has ground at y 1.
bool CheckVisible(Vec3 position) { return VantrelEnvironment::VoxelAt(WithY(position, 1)).hasContent; }

}  // namespace

void MapTouch::Initialized() {
    target_ = WithY(Player::Instance->object.Position(), 0);
    SetCamera();
}

void MapTouch::SetCamera() {
    const Vec2 angles = cameraOffset * 0.5f * kDegreesToRadians;
    const Vec3 direction(std::sin(angles.y) * std::cos(angles.x), -std::cos(angles.y),
                         -std::sin(angles.y) * std::sin(angles.x));
    mapCamera->orthographicSize = viewDistance;
    mapCamera->object.SetPosition(target_ + direction * (viewDistance + kExtraCameraDistance) + kHalfChunk);
}

void MapTouch::MoveTarget(Vec3 axis) {
    const Vec3 ahead = Normalized(WithY(mapCamera->object.Forward(), 0));
    target_ += ahead * axis.z + Vec3(ahead.z, 0, -ahead.x) * axis.x;
    SetCamera();
}

void MapTouch::Pan(Vec2 delta, float mostPixels) {
    const Vec2 step = speed * glm::clamp(delta, -mostPixels, mostPixels);
    target_ += Vec3(-step.x, 0, step.y);
}

void MapTouch::OnPointerDown(ui::PointerEvent& pointer) {
    pressedTime_ = Time::RealNow();
    deltaValue_ = {};
    pointerEvent_.emplace_back(pointer);
}

void MapTouch::OnDrag(ui::PointerEvent& pointer) {
    if (pointerEvent_.size() == 1) {
        Pan(pointer.delta, kMostDragPixels);
    } else {
        CheckZoomAble();
    }
    deltaValue_ += pointer.delta;
    wasPinch_ |= pointerEvent_.size() > 1;
}

void MapTouch::CheckZoomAble() {
    if (pointerEvent_.size() != 2) return lastDis_.reset();
    const float spread = Distance(pointerEvent_[0]->position, pointerEvent_[1]->position);
    if (lastDis_) viewDistance = Clamp(viewDistance - (spread - *lastDis_) * kZoomPerPixel, minDist, maxDist);
    lastDis_ = spread;
}

void MapTouch::OnPointerUp(ui::PointerEvent& pointer) {
    std::erase(pointerEvent_, &pointer);
    // The next pinch must not be measured against where this one ended.
    lastDis_.reset();
    if (pointerEvent_.size() == 1) Pan(pointer.delta, kMostReleasePixels);

    const bool isTap = Time::RealNow() - pressedTime_ > kMinClickTime && Length(deltaValue_) < kClickDistThreshold;
    if (isTap && !wasPinch_) DropMarker(pointer.position);
    if (pointerEvent_.empty()) wasPinch_ = false;
}

void MapTouch::DropMarker(Vec2 screenPoint) {
    Vector3i block;
    if (!BlockRay::Raycast(mapCamera->ScreenRay(screenPoint), block, kRayRange)) return;
    hint->SetPosition((block + Vector3i::Up * kMarkerHeight).Center());
    bubble_ = true;
}

void MapTouch::HideBubble() {
    bubble_ = false;
    hint->SetActive(false);
    hintUI->object.SetActive(false);
}

void MapTouch::UpdateHintPoint() {
    PlaceMarker(*hintUI, hint->Position(), bubble_);
    if (hintUI->object.IsActiveSelf()) KeepCardOnScreen();
    hint->SetActive(hintUI->object.IsActiveSelf());
    PlaceMarker(*playerUI, Player::Instance->object.Position(), true);
}

void MapTouch::PlaceMarker(ui::Element& marker, Vec3 place, bool wanted) const {
    marker.object.SetActive(wanted && CheckVisible(place));
    marker.MoveToScreenPoint(mapCamera->WorldToScreen(place));
}

// A spot near the side of the screen would push half the card, and its close button, off it. The card slides
// sideways as far as it must, and the pin stays over the spot. Near the top, or under a banner there, the card hangs
// below the pin instead.
void MapTouch::KeepCardOnScreen() {
    const Ref<Object> cardObject = hintUI->object.FindChild("Card"), pinObject = hintUI->object.FindChild("Pin");
    if (!cardObject || !pinObject) return;
    ui::Element& card = ui::Element::Of(*cardObject);
    if (!cardAbove_) cardAbove_ = card.Offset().y;
    card.SetOffset({0, *cardAbove_});
    const Rect box = card.ScreenRect();
    if (box.size.x <= 0 || card.Width() <= 0) return;
    const float pixelsPerUnit = box.size.x / card.Width();
    const float room = Display::Width() - 2 * kCardMargin;
    float shift = 0;
    if (box.size.x > room) {
        shift = Display::Width() / 2.0f - box.Center().x;
    } else if (box.min.x < kCardMargin) {
        shift = kCardMargin - box.min.x;
    } else if (box.Max().x > Display::Width() - kCardMargin) {
        shift = Display::Width() - kCardMargin - box.Max().x;
    }
    // Below, it mirrors its place above about the pin; on a spot under the banner, it comes down as far as it must.
    const float top = Display::Height() - ui::Canvas::CoveredEdges().top - kCardMargin;
    float lift = *cardAbove_;
    if (box.Max().y > top) {
        const float below = 2 * ui::Element::Of(*pinObject).Offset().y - *cardAbove_;
        const float stillOver = box.Max().y - (*cardAbove_ - below) * pixelsPerUnit - top;
        lift = below - std::max(stillOver, 0.0f) / pixelsPerUnit;
    }
    card.SetOffset({shift / pixelsPerUnit, lift});
}

Vec3 MapTouch::GetHintPoint() const { return hint->Position(); }

float MapTouch::GetCostDistance() const {
    const Vector3i spot(GetHintPoint()), player = Player::Instance->lastPos;
    return Vector2i::Distance({spot.x, spot.z}, {player.x, player.z});
}
