/*
 * Runs the placement of one building, from choosing its spot to opening the site. SetBuilding must
 * come first: it stores the catalogue key and the price and lends the view to this screen's
 * camera. From then on the joystick moves a position that is kept within reach and copied to the
 * displayer, which judges whether the spot will do. Both build buttons ask the displayer, go
 * through Build and end in Hide, which gives the view back unless a finished building's popup has
 * it.
 */
#include "game/village/building_screens/ui_building_map.h"

#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/creatures/player/game_joystick.h"
#include "game/creatures/player/player.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/screens/screen_actions.h"
#include "game/screens/sounds.h"
#include "game/screens/ui_notification.h"
#include "game/startup/pages/popup_manager.h"
#include "game/startup/pages/screen_manager.h"
#include "game/startup/util/sdk_util.h"
#include "game/village/building_screens/map_building_displayer.h"
#include "game/village/buildings/building_manager.h"
#include "game/village/quests/quest_events.h"
#include "game/village/views/world_stage.h"

namespace {

constexpr float kShortestStep = 0.1f;
constexpr float kReachPerChunk = 35;
constexpr float kFewestChunks = 2.5f;
constexpr double kSecondsBetweenBuilds = 0.05;

}  // namespace

void UIBuildingMap::SetBuilding(const BuildingInfo& building) {
    key_ = building.GetName();
    buildingPos_ = Player::Instance->lastPos;
    displayer->rotation = 0;
    displayer->position = buildingPos_;
    displayer->UpdateBuilding(building.Data->Blocks);

    cost_ = free ? Cost() : Cost{building.CostGold + building.FastBuildCost(), building.CostGem};
    fastBuildPrice->SetText(SdkUtil::convertMoneyToString(cost_.Coin));

    isResetCamera_ = true;
    WorldStage::TakeView(*camera);
}

void UIBuildingMap::EachFrame() {
    if (key_.empty()) return;
    // The stick's x and y become x and z on the ground. At a speed of 0.25, a stick at 0.3 gives a
    // step of 0.075, which moves the ghost without an update, while 0.5 gives 0.125 and passes
    // kShortestStep.
    const Vec3 step = Vec3(joystick->axis().x, 0, joystick->axis().y) * speed;
    buildingPos_ = WithinReach(buildingPos_ + step);
    // The height stays as the displayer has it; the joystick decides x and z.
    displayer->position = WithY(buildingPos_, displayer->position.y);
    if (Length(step) > kShortestStep) displayer->UpdatePosition(/*force=*/false);
}

Vec3 UIBuildingMap::WithinReach(Vec3 wanted) const {
    const float area = Player::Instance->area;
    // The reach in blocks: with an area of 6 and a param of 2 it is 4 * 35 = 140. With an area of
    // 3 the difference of 1 is raised to 2.5, which gives 87.5.
    const float reach = Clamp(area - param, kFewestChunks, area) * kReachPerChunk;
    const Vec3 center = WithY(Player::Instance->object.Position(), 0);
    if (Distance(wanted, center) > reach) wanted = center + Normalized(wanted - center) * reach;
    return bounds ? bounds->ClosestPoint(wanted) : wanted;
}

void UIBuildingMap::Rotation() {
    displayer->rotation = (displayer->rotation + 90) % 360;
    displayer->UpdatePosition(/*force=*/true);
}

bool UIBuildingMap::CheckBuildingAvailable() const {
    if (displayer->CanBuild()) return true;
    PopupManager::ShowPopup<UINotification>().SetNotification(
        "Cannot place building here. Find a flat and unoccupied land by dragging the screen", "Yes");
    return false;
}

BuildingPtr UIBuildingMap::Build(bool isFree, bool isFinish) {
    // A second call within 0.05 seconds gets null. The time is noted before the checks below, so a
    // refused attempt also starts the wait.
    if (Time::RealNow() - lastBuild_ < kSecondsBetweenBuilds) return nullptr;
    lastBuild_ = Time::RealNow();

    const BuildingInfo& building = *BuildingManager::Entry(key_);
    const Cost price{building.CostGold, building.CostGem};
    // Short steps move the ghost without an update, so the spot is judged afresh here. The answer
    // that CheckBuildingAvailable got may be older, hence the second CanBuild.
    displayer->UpdatePosition(/*force=*/true);
    if (!displayer->CanBuild() || !CanAfford(price)) return nullptr;

    // With isFree the caller settles the price: OnClickFastBuild takes cost_ once the building
    // stands.
    if (!isFree) Pay(price);
    if (!isFinish) Sounds::PlayOneShot("put_stone");
    const Bounds& box = displayer->bounds();
    return BuildingManager::Instance->Add(Vector3i::Floor(box.min), Vector3i::Floor(box.max), displayer->rotation,
                                          building, isFinish);
}

void UIBuildingMap::OnClickBuild() {
    if (!CheckBuildingAvailable()) return;
    Build(/*isFree=*/false, /*isFinish=*/false);
    Hide();
}

void UIBuildingMap::OnClickFastBuild() {
    if (!CheckBuildingAvailable()) return;
    // Exactly the price in gold is not enough here.
    if (!CanAfford({cost_.Coin + 1, cost_.Gem})) return OpenMoneyPage(/*overlay=*/true);

    if (Build(/*isFree=*/true, /*isFinish=*/true)) {
        isResetCamera_ = false;  // the popup of the finished building has the view now
        free = false;
        Pay(cost_);
        ReportQuestEvent(QuestEvent::QuickBuilt);
    }
    Hide();
}

void UIBuildingMap::Hide() {
    if (!isCallShow) return;
    if (isResetCamera_) WorldStage::GiveViewBack();
    SingletonScreen::Hide();
    ScreenManager::ShowScreen<UIInGame>();
}
