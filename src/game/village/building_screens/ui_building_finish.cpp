/*
 * Presents a finished building and pays its gains once. SetUpData comes first: it stores the
 * building on which camera and payment rest, and marks the gains as owed. Closing, a rewarded ad
 * and quitting all lead to Grant, which clears that mark as it pays, so the first of them pays and
 * the others find nothing owed. OnShowFinish takes the view and hides the game's interface; Hide
 * gives both back.
 */
#include "game/village/building_screens/ui_building_finish.h"

#include <utility>

#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/ads/ads_helper.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/screens/prefs_utils.h"
#include "game/startup/modes/application_manager.h"
#include "game/village/building_screens/building_displayer.h"
#include "game/village/buildings/building_manager.h"
#include "game/village/quests/quest_events.h"
#include "game/village/tutorial/guide.h"
#include "game/village/views/amount.h"
#include "game/village/views/world_stage.h"

namespace {

constexpr Color kModelTint{0.75f, 0.75f, 0.75f, 1};
constexpr float kWidestOrbit = 45;
constexpr float kLowestOrbit = 5;

}  // namespace

void UIBuildingFinish::SetUpData(BuildingPtr building) {
    buildingInstance_ = std::move(building);
    const BuildingInfo& info = *BuildingManager::Entry(buildingInstance_->Name);
    displayer->SetBuilding(info);
    OnDisplayerFinishLoading(info);
    showTime_ = Time::RealNow();
    isShowFull_ = true;
    isOwed_ = true;
}

// The model stands over the real building, grey, and the finished building counts for the quests.
void UIBuildingFinish::OnDisplayerFinishLoading(const BuildingInfo& info) {
    // The displayer centres its model on its object, so the middle of the bounds makes the two
    // coincide.
    displayer->object.SetPosition(buildingInstance_->Bounds().Center());
    displayer->object.SetEuler({0, buildingInstance_->Rotation, 0});
    // Must follow SetBuilding, which scales the model by sizeDelta. The template leaves that at 0,
    // so the model would have no size; at 1 its blocks are as large as the real ones.
    displayer->object.SetLocalScale(1);
    PlaceCamera();

    buildingName->SetText(info.BuildingName);
    ShowGain(*earnCoin, info.GainGold);
    ShowGain(*earnGem, info.GainGem);
    ShowGain(*earnXp, info.GainExp);
    displayer->SetColor(kModelTint);
    x2btn->object.SetActive(info.GainGold > 0 || info.GainGem > 0 || info.GainExp > 0);

    ReportQuestEvent(QuestEvent::BuildingFinished);
}

void UIBuildingFinish::OnShowFinish() {
    if (UIInGame::Instance) UIInGame::Instance->SetVisible(false);
    WorldStage::TakeView(*finishCamera);
    SingletonPopup::OnShowFinish();
}

void UIBuildingFinish::EachFrame() {
    rotation_ += speed * Time::Delta();
    // Before SetUpData there is no building to circle, and PlaceCamera would follow an empty
    // reference.
    if (buildingInstance_) PlaceCamera();
}

void UIBuildingFinish::PlaceCamera() {
    const Bounds box = buildingInstance_->Bounds();
    // With the template's values, a half width of 12 gives a radius of min(60, 45) = 45. The
    // height would be 240 below the building's middle, so the lower bound of 5 applies.
    const float halfWidth = box.HalfSize().x;
    WorldStage::Orbit(*finishCamera, box,
                      {.angle = rotation_,
                       .radius = std::min(halfWidth * dist, kWidestOrbit),
                       .height = std::max(box.Center().y + halfWidth * height, kLowestOrbit)});
}

void UIBuildingFinish::OnCloseClick() {
    // A tap after 0.4 seconds does nothing and leaves the gains owed; one after a full second pays
    // and closes.
    if (Time::RealNow() - showTime_ >= timeThreshold) GrantAndHide(1);
}

void UIBuildingFinish::OnclickX2() {
    AdsHelper::Instance->showGift("x2_build_complete", kAnyAdLevel, Bind(this, &UIBuildingFinish::OnAdState));
}

void UIBuildingFinish::OnAdState(AD_State state) {
    // Cleared for whatever state the ad reports, and before GrantAndHide, because Hide reads it to
    // decide on the interstitial. Without a reward the popup stays open and can still be closed
    // for the single gains.
    isShowFull_ = false;
    if (state == AD_REWARD_OK) GrantAndHide(2);
}

void UIBuildingFinish::AtQuit() {
    if (isShowed) Grant(1);
}

void UIBuildingFinish::GrantAndHide(int factor) {
    Grant(factor);
    Hide();
}

void UIBuildingFinish::Grant(int factor) {
    // The flag falls before the payment, so quitting after a claim, or a second claim, pays
    // nothing more.
    if (std::exchange(isOwed_, false))
        BuildingManager::PayGains(*BuildingManager::Entry(buildingInstance_->Name), factor);
}

void UIBuildingFinish::Hide() {
    // A repeated call must not give the view back twice or ask for another interstitial.
    if (!isShowed) return;
    // While this is still unset, the guide's next step takes the place of the interstitial.
    if (!PrefsUtils::isClickBuilding()) {
        Guide::Instance->PlayClickShowBuildingTasks();
    } else if (isShowFull_) {
        // Whatever the player's level: the finished building's interstitial is ruled as for any level.
        ApplicationManager::Instance->ShowFull("building_finish", kAnyAdLevel);
    }
    WorldStage::GiveViewBack();
    if (UIInGame::Instance) UIInGame::Instance->SetVisible(true);
    SingletonPopup::Hide();
}
