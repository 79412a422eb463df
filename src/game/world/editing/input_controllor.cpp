#include "game/world/editing/input_controllor.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "game/ads_ingame/boards/ad_board_template.h"
#include "game/ads_ingame/boards/ad_canvas_helper.h"
#include "game/creatures/camera/lens_clearance.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/city/npc_manager.h"
#include "game/creatures/player/player.h"
#include "game/creatures/player/player_controller.h"
#include "game/village/buildings/building_block.h"
#include "game/village/buildings/building_manager.h"
#include "game/village/stock/equip.h"
#include "game/world/block_world.h"
#include "game/world/blocks/block_ids.h"
#include "game/world/editing/block_ray.h"
#include "game/world/editing/city_rule.h"
#include "game/world/editing/cube_selector.h"
#include "game/world/editing/float_notify.h"
#include "game/world/editing/interact_able.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/item.h"
#include "game/world/items/world_item.h"

namespace {

constexpr float kMinClickTime = 0.01f;
constexpr float kClickDistThreshold = 40;  // pixels
constexpr Vec2 kNeverATap{1000, 1000};
constexpr float kCursorMargin = 0.05f;
constexpr float kCarpetHeight = 0.05f;

template <class T>
Ref<T> ComponentOf(const RayHit& hit) {
    return hit.collider ? hit.collider->object.Get<T>() : Ref<T>();
}

// The model on a building site only shows what is to come.
Ref<Vantrel::Item> ItemOf(const RayHit& hit) {
    const Ref<Vantrel::Item> item = ComponentOf<Vantrel::Item>(hit);
    const bool isOnSite = item && VantrelEnvironment::VoxelAt(Vector3i::Floor(item->object.Position())).type().state ==
                                      BlockState::Building;
    return isOnSite ? nullptr : item;
}

bool PlayerCanTouchWorld() {
    return BlockWorld::initialized && !PlayerController::Instance->isInCar && !NpcManager::IsTalking();
}

struct CursorBox {
    Vec3 center;  // from the middle of the cell
    Vec3 scale{1};
    Quat rotation;
};

void Fit(CubeSelector& cursor, Vector3i cell, const CursorBox& box) {
    cursor.center = box.center;
    cursor.scale = box.scale;
    cursor.object.SetRotation(box.rotation);
    cursor.SetPosition(cell);
}

CursorBox BoxOfBlock(const VoxelDefinition& type) {
    if (type.renderType == RenderType::BlockStep) return {{0, type.offset == 1 ? 0.25f : -0.25f, 0}, {1, 0.5f, 1}};
    if (BlockDef::Get(type.DefId).type == PlaneType::Carpet) return {{0, -0.5f, 0}, {1, kCarpetHeight, 1}};
    return {};
}

CursorBox BoxOfItem(const Vantrel::Item& item, const MeshRenderer& model) {
    const Vec3 origin = item.object.Position();
    if (item.isTorch) {
        const Bounds& stick = model.mesh->GetBounds();
        return {model.object.ToWorld(stick.Center()) - origin, stick.Size() + kCursorMargin, model.object.Rotation()};
    }
    if (Vec3 center; item.GetCenter(center))
        return {center, glm::abs(item.object.Rotation() * item.size) + kCursorMargin};
    const Bounds room = model.WorldBounds();
    return {room.Center() - origin, room.Size() + kCursorMargin};
}

// The side of the grid that is nearest to a normal, which a leaning torch's box does not give exactly.
Vector3i FaceOf(Vec3 normal) { return Vector3i(normal * 1.001f); }

// How far along the ray lies an ad board that takes taps, within the boards' own reach.
float BoardDistance(const Ray& ray) {
    const Ref<AdCanvasHelper>& boards = AdCanvasHelper::Instance;
    if (!boards || !boards->isEnableClick) return Physics::kEndless;
    const auto hit = Physics::Raycast(ray, boards->lenghtRayClick, LayerMask{Layer(kAdCanvasLayer)});
    return hit ? hit->distance : Physics::kEndless;
}

}  // namespace

// ---- The press

void InputControllor::OnPointerDown(ui::PointerEvent& event, bool isCurrent) {
    pressedTime_ = Time::RealNow();
    handled = false;
    pointerEvent_ = event;
    deltaValue_ = isCurrent ? Vec2() : kNeverATap;
    if (isCurrent && PlayerCanTouchWorld()) RestartRaycast(event);
}

void InputControllor::OnDrag(ui::PointerEvent& event) { deltaValue_ += event.delta; }

void InputControllor::OnPointerUp(ui::PointerEvent& event) {
    const bool isTap =
        IsHold() && !IsSecondButton() && Time::RealNow() - pressedTime_ > kMinClickTime && IsClickDistThreshold();
    if (isTap && PlayerCanTouchWorld()) {
        Click();
        cube->object.SetActive(false);
        RestartRaycast(event);
    }
    pointerEvent_ = {};
}

void InputControllor::OnWheel(ui::PointerEvent&, Vec2 notches) {
    wheel_ += notches.y;
    const int whole = static_cast<int>(wheel_);
    wheel_ -= static_cast<float>(whole);
    if (whole != 0) OnWheelNotches.Raise(whole);
}

bool InputControllor::IsClickDistThreshold() const { return Length(deltaValue_) < kClickDistThreshold; }

Vec2 InputControllor::inputPosition() const { return pointerEvent_ ? pointerEvent_->position : Vec2(); }

Vec2 InputControllor::dragDelta() const { return pointerEvent_ ? pointerEvent_->delta : Vec2(); }

Ref<Camera> InputControllor::pressEventCamera() const { return pointerEvent_ ? pointerEvent_->pressCamera : nullptr; }

// ---- The cursor

void InputControllor::SetSelectorPosition(Vec3 pos) { Fit(*cube, Vector3i::Floor(pos), {}); }

void InputControllor::ResetCursorBox() { Fit(*cube, cube->Position(), {}); }

void InputControllor::RestartRaycast(ui::PointerEvent& event) {
    clickRoutine_.Stop();
    clickRoutine_ = Start(Raycast(event));
}

Routine InputControllor::Raycast(Ref<ui::PointerEvent> eventData) {
    do {
        CastThrough(eventData->position);
        co_await EndOfFrame();
    } while (IsHold());
}

// The ray is cast before the cursor moves, so it meets the cursor where the last pass left it. That is how a tap
// reaches the cursor's own handler.
void InputControllor::CastThrough(Vec2 screenPoint) {
    const Ray ray = PersonCamera::Instance->mainCamera->ScreenRay(screenPoint);
    const bool holdsLiquid = block_id::IsLiquid(Player::Instance->Equip->OnHandItem()->Info.MetaInfo);
    BlockRay::RaycastAll(blockRaycastHits_, ray, RaycastDist, holdsLiquid);
    // The models of a building site stay in the list, as only it can lead to their being built.
    std::erase_if(blockRaycastHits_, [](Vector3i cell) {
        const VoxelDefinition& type = VantrelEnvironment::VoxelAt(cell).type();
        return type.sceneTemplate && type.state != BlockState::Building;
    });
    raycastHits_ = Physics::RaycastAll(ray, RaycastDist, Layers);
    std::erase_if(*raycastHits_, [](const RayHit& hit) { return LensClearance::Hides(hit.collider->object); });

    const float itemDistance = ObjectRayHit().value_or(Physics::kEndless);
    const float blockDistance =
        blockRaycastHits_.empty() ? Physics::kEndless : Distance(ray.origin, blockRaycastHits_.front().Center());
    boardInFront_ = BoardDistance(ray) < std::min(itemDistance, blockDistance);
    if (boardInFront_) {
        cube->object.SetActive(false);
        return OnObjectRayHit.Raise({});
    }
    const bool blockWins = !blockRaycastHits_.empty() && itemDistance > blockDistance;
    if (blockWins) BlockRayHit(ray);
    cube->object.SetActive(blockWins || !raycastHits_->empty());

    std::vector<RayHit> chosen = *raycastHits_;
    std::erase_if(chosen,
                  [&](const RayHit& hit) { return blockWins ? !ComponentOf<CubeSelector>(hit) : !ItemOf(hit); });
    OnObjectRayHit.Raise(chosen);
}

// Fits the cursor round the nearest item, and gives the distance to it.
std::optional<float> InputControllor::ObjectRayHit() {
    if (CubeSelector::FixedPosition) return {};
    for (const RayHit& hit : *raycastHits_) {
        const Ref<Vantrel::Item> item = ItemOf(hit);
        const Ref<MeshRenderer> model = item ? item->object.GetInChildren<MeshRenderer>() : nullptr;
        if (!model || !model->mesh) continue;
        Fit(*cube, Vector3i::Floor(item->object.Position()), BoxOfItem(*item, *model));
        return hit.distance;
    }
    if (!raycastHits_->empty()) ResetCursorBox();
    return {};
}

void InputControllor::BlockRayHit(const Ray& ray) {
    if (CubeSelector::FixedPosition) return ResetCursorBox();
    if (blockRaycastHits_.size() > 1 && PassesSlab(ray)) blockRaycastHits_.erase(blockRaycastHits_.begin());
    const Vector3i cell = blockRaycastHits_.front();
    Fit(*cube, cell, BoxOfBlock(VantrelEnvironment::VoxelAt(cell).type()));
}

// Whether the first block is a slab, and the ray only goes through its empty half.
bool InputControllor::PassesSlab(const Ray& ray) const {
    const Vector3i cell = blockRaycastHits_.front();
    const VoxelDefinition& type = VantrelEnvironment::VoxelAt(cell).type();
    if (type.renderType != RenderType::BlockStep) return false;
    const CursorBox slab = BoxOfBlock(type);
    return !Bounds::Around(cell.Center() + slab.center, slab.scale).Hit(ray);
}

// ---- The tap

void InputControllor::Click() {
    if (handled || !raycastHits_ || boardInFront_) return;
    const std::vector<RayHit> hits = *raycastHits_;
    for (const RayHit& hit : hits) {
        const Ref<Vantrel::Item> item = ItemOf(hit);
        if (item && item->OnClickItem()) return OnClickItem.Raise();
    }

    if (BuildHintedCellBehind()) return;

    // A site's marker builds its block itself, and the ray must not build a second one behind it. The arrow is drawn
    // over the blocks, so a tap on it is the arrow's alone: the hand's block does not go onto the face that the cursor
    // is on, which comes first where the arrow points up from below, on the blocks under the cell.
    const bool onMarker =
        std::ranges::any_of(hits, [](const RayHit& hit) { return ComponentOf<BuildingBlock>(hit) != nullptr; });
    bool consumed = false, siteMarker = false;
    Ref<CubeSelector> cursor;
    for (const RayHit& hit : hits) {
        siteMarker = siteMarker || ComponentOf<BuildingBlock>(hit);
        if (onMarker && ComponentOf<CubeSelector>(hit)) continue;
        if (ComponentOf<CubeSelector>(hit)) {
            cursor = cube;
            cursor->Direct = FaceOf(hit.normal);
            cursor->RayOffset = hit.point - cursor->object.Position();
        }
        const Ref<InteractAble> target = ComponentOf<InteractAble>(hit);
        consumed = target && target->ClickAction(Player::Instance->object, hit.point);
        if (consumed) break;
    }
    if (siteMarker || BuildBuildingBlock() || consumed) return;

    const auto refusal = cursor ? city_rule::Refusal(cursor->object.Position()) : std::nullopt;
    FloatNotify::ShowNotify(refusal.value_or("Too far"), inputPosition());
}

// The next cell of a site shows through the site's blocks built in front of it, and a tap on it builds that cell alone:
// no block from the hand goes onto the face of the block in front, and the hint's arrow, should the ray also pass it,
// builds nothing more. The hint moves on only in the next frame, so the cell must still be waiting to be built.
bool InputControllor::BuildHintedCellBehind() {
    BuildingManager& buildings = *BuildingManager::Instance;
    if (BlockWorld::IsVisiting() || !buildings.Hint || !buildings.Hint->IsActive()) return false;
    const Vector3i next = Vector3i::Floor(buildings.Hint->Position());
    const auto behind = std::ranges::find(blockRaycastHits_, next);
    if (behind == blockRaycastHits_.begin() || behind == blockRaycastHits_.end()) return false;
    if (VantrelEnvironment::VoxelAt(next).type().state != BlockState::Building) return false;
    const BuildingPtr site = buildings.Find(next);
    const auto ofSite = [&](Vector3i cell) { return buildings.Find(cell) == site; };
    if (!site || site->Finish() || !std::all_of(blockRaycastHits_.begin(), behind, ofSite)) return false;
    buildings.PlaceBuildingBlock(next, site);  // which plays its put sound
    return true;
}

// Whether the ray met a building site. The building's manager may still have refused, and then says why itself.
bool InputControllor::BuildBuildingBlock() {
    if (BlockWorld::IsVisiting()) return false;
    const auto site = std::ranges::find_if(blockRaycastHits_, [](Vector3i cell) {
        return VantrelEnvironment::VoxelAt(cell).type().state == BlockState::Building;
    });
    if (site == blockRaycastHits_.end()) return false;

    const Vector3i cell = *site;
    BuildingManager& buildings = *BuildingManager::Instance;
    if (const int built = buildings.PlaceBuildingBlock(cell, buildings.Find(cell))) BlockDef::Get(built).PlayPutSound();
    return true;
}
