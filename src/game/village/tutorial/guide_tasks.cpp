#include "game/village/tutorial/guide_tasks.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/element.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/city/npc_manager.h"
#include "game/creatures/eggs/ui_hatching_animal.h"
#include "game/creatures/player/player.h"
#include "game/creatures/player/player_controller.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/screens/hud/ui_tutorial.h"
#include "game/startup/pages/popup_manager.h"
#include "game/village/building_screens/building_detail.h"
#include "game/village/building_screens/ui_building.h"
#include "game/village/building_screens/ui_building_node.h"
#include "game/village/buildings/building_manager.h"
#include "game/village/stock/equip.h"
#include "game/world/editing/cube_selector.h"
#include "game/world/editing/input_controllor.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/game_utils.h"
#include "game/world/item.h"

namespace {

// Places on the village green.
constexpr Vec3 kEggOffset{2.5f, 0, 0.5f};  // from the player
// The egg itself within its cell, above the wider foot that it stands on.
constexpr Vec3 kEggRise{0, 0.1f, 0}, kEggSize{0.7f, 0.8f, 0.7f};
constexpr float kGreenHeight = 27.5f;
constexpr Vector3i kWorkshopFrom{439, 28, 595}, kWorkshopTo{444, 33, 601};
constexpr int kWorkshopRotation = 180;
constexpr Vec3 kWellSpot{429, 29, 603};

constexpr float kLookAtWorkshopSeconds = 1;
// The catalogue opens on this entry, so that choosing the well is a change.
constexpr size_t kFirstShownEntry = 3;

void SetPlayerFree(bool free) {
    if (PersonCamera::Instance) PersonCamera::Instance->fixedRotation = !free;
    NpcManager::interactEnable = free;
}

void SetHudFree(bool free) {
    if (!UIInGame::Instance) return;
    UIInGame::Instance->SetControlState(free);
    UIInGame::Instance->SetFunctionButtonState(free);
}

void HideHint() {
    if (const Ref<UITutorial> hint = PopupManager::FindOpen<UITutorial>()) hint->Hide();
}

bool IsHatchingPopupOpen() { return PopupManager::HasPopup<UIHatchingAnimal>(); }

bool IsCatalogueOpen() { return PopupManager::HasPopup<UIBuilding>(); }

// Keeps the hand on a thing in the world and the card below it, clear of it and of the label above it, while the
// camera turns towards it.
void FollowOnScreen(const Bounds& thing) {
    const Ref<UITutorial> hint = PopupManager::FindOpen<UITutorial>();
    const Ref<Camera> camera = Camera::Main();
    if (!hint || !camera) return;
    const ui::Element& space = ui::Element::Of(hint->object);
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? thing.max.x : thing.min.x, corner & 2 ? thing.max.y : thing.min.y,
                         corner & 4 ? thing.max.z : thing.min.z);
        const Vec3 onScreen = camera->WorldToScreen(point);
        const std::optional<Vec2> local = space.ScreenToLocal(Vec2(onScreen));
        if (onScreen.z <= 0 || !local) return;
        const Vec2 fromMiddle = *local - space.LocalRect().Center();
        low = glm::min(low, fromMiddle);
        high = glm::max(high, fromMiddle);
    }
    const Rect around{low, high - low};
    // The fingertip on its upper half sends the card below it.
    hint->PointAt({around.Center().x, around.Center().y + around.size.y * 0.15f}, around);
}

}  // namespace

// ---- The egg

void PlaceRemoveBlockTask::Play() {
    GuideTask::Play();
    added_ = false;
    SetHudFree(false);
    UIInGame::Instance->SetBackState(false);
    SetPlayerFree(false);
    CubeSelector::BlockAdded.Add(this, &PlaceRemoveBlockTask::OnBlockAdded);
    Start(CheckPlaceAndRemove());
}

Routine PlaceRemoveBlockTask::CheckPlaceAndRemove() {
    target->SetActive(true);
    CubeSelector::EnableClick = true;
    co_await NextFrame();

    const Vec3 feet = GameUtils::ObjectToWorld(Player::Instance->object.Position());
    const Vec3 ground = WithY(feet + kEggOffset, kGreenHeight), egg = ground + kUp;
    PointAt(ground, "<color=#FF9900>Set</color> a egg here!", {0, 80});
    co_await WatchTargetUntil([this] { return added_; });
    HideHint();

    Player::Instance->Equip->Set(0, Item::FromString("1"));
    PointAt(egg, "<color=#FF9900>Check</color> a egg here!", {0, -25});
    // A long press puts the egg back into the bag, and then there is nothing left to tap.
    const auto isEggGone = [egg] { return !VantrelEnvironment::instance->GetVoxel(egg).hasContent; };
    co_await WatchTargetUntil([egg, isEggGone] {
        FollowOnScreen(Bounds::Around(GameUtils::ToBlockCenter(GameUtils::ObjectToWorld(egg)) + kEggRise, kEggSize));
        return IsHatchingPopupOpen() || isEggGone();
    });
    HideHint();
    co_await WatchTargetUntil([] { return !IsHatchingPopupOpen(); });
    Finish();
}

Routine PlaceRemoveBlockTask::WatchTargetUntil(std::function<bool()> done) {
    while (!done()) {
        Player::Instance->LookAt(target->Position(), /*isSmooth=*/true);
        co_await NextFrame();
    }
}

void PlaceRemoveBlockTask::PointAt(Vec3 point, const std::string& desc, Vec2 hand) {
    InputControllor::Instance->SetSelectorPosition(point);
    target->SetPosition(point);
    PopupManager::ShowPopup<UITutorial>({}, {}, /*overlay=*/true).Initialized(desc, hand);
}

void PlaceRemoveBlockTask::OnBlockAdded() {
    added_ = true;
    CubeSelector::EnableClick = false;
    CubeSelector::EnableHold = true;
    CubeSelector::EnableSecondButtonHold = false;  // only a finger's long press takes the egg back
    CubeSelector::BlockAdded.Remove(this);
}

void PlaceRemoveBlockTask::Kill() {
    CubeSelector::FixedPosition = false;
    CubeSelector::EnableClick = CubeSelector::EnableHold = CubeSelector::EnableSecondButtonHold = true;
    CubeSelector::BlockAdded.Remove(this);
    SetPlayerFree(true);
}

void PlaceRemoveBlockTask::Finish() {
    target->SetActive(false);
    Kill();
    SetHudFree(true);
    UIInGame::Instance->SetBackState(true);

    const BuildingPtr site = BuildingManager::Instance->Add(kWorkshopFrom, kWorkshopTo, kWorkshopRotation,
                                                            *BuildingManager::Entry("WorkShop"),
                                                            /*isFinish=*/false, /*callStart=*/false);
    // The hint then starts at the corner that is nearest to the player.
    std::ranges::reverse(site->BuildingCubes);
    // Halfway to that corner, which a narrow screen would otherwise show under the stick.
    const Vec3 middle = (kWorkshopFrom + kWorkshopTo) / 2;
    Start(LockAt(site->BuildingCubes.empty() ? middle : Lerp(middle, site->BuildingCubes.front().Center(), 0.5f)));
    GuideTask::Finish();
}

Routine PlaceRemoveBlockTask::LockAt(Vec3 point) {
    for (float seconds = 0; seconds < kLookAtWorkshopSeconds; seconds += Time::Delta()) {
        Player::Instance->LookAt(point, /*isSmooth=*/true);
        co_await NextFrame();
    }
}

// ---- The build button

void ClickBuildingTask::Play() {
    GuideTask::Play();
    SetHudFree(false);
    SetPlayerFree(false);
    PlayerController::Instance->UnInteraction();
    Start(Lead());
}

Routine ClickBuildingTask::Lead() {
    co_await NextFrame();
    UIInGame::Instance->ShowBuildTutorial("<color=#FF9900>Click</color> build button!");
    co_await Until(IsCatalogueOpen);

    const BuildingInfo& first = BuildingManager::Instance->Repertory.Buildings.at(kFirstShownEntry);
    BuildingManager::MarkSeen(first);
    BuildingDetail::Instance->SetBuilding(first, /*force=*/false);
    UIBuildingNode::clickBuildingEvent.Raise(first);
    Player::Instance->object.SetPosition(kWellSpot);
    UIBuilding::Instance->ShowSetWellTutorial("<color=#FF9900>Select</color> well house!");

    // The catalogue's build button ends the task at any time, also when it only opens the shop.
    const auto isOver = [this] { return !IsPlaying() || !IsCatalogueOpen(); };
    const auto showsWell = [] { return BuildingDetail::Instance->Shown()->GetName() == UIBuildingNode::kWell; };
    co_await Until([=] { return isOver() || showsWell(); });
    if (!isOver()) BuildingDetail::Instance->ShowClickBuildTutorial("<color=#FF9900>Click</color> building a house!");
    co_await Until(isOver);

    UIBuilding::Instance->SetTutorialControl(true);
    HideHint();
    Finish();
}

void ClickBuildingTask::Finish() {
    SetHudFree(true);
    SetPlayerFree(true);
    GuideTask::Finish();
}
