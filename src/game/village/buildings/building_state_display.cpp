#include "game/village/buildings/building_state_display.h"

#include "engine/ui/ui.h"
#include "game/ads/ads_helper.h"
#include "game/creatures/player/player.h"
#include "game/screens/screen_actions.h"
#include "game/screens/ui_notification.h"
#include "game/startup/pages/popup_manager.h"
#include "game/startup/util/sdk_util.h"
#include "game/village/buildings/building_manager.h"
#include "game/village/money.h"
#include "game/village/quests/quest_events.h"
#include "game/world/block_world.h"

namespace {

// The least cosine between the view and the way to the site: right beside it, and at the greatest distance.
constexpr float kNearCosine = -0.3f, kFarCosine = 0.6f;

}  // namespace

void BuildingStateDisplay::UpdateHelper() {
    const BuildingPtr site = SiteToShow();
    const BuildingInfo* info = site ? BuildingManager::Entry(site->Name) : nullptr;
    activeRecursively_ = info != nullptr;
    if (info) {
        progressBar->SetProgress(info->Count - site->RestBlocks, info->Count);
        cost_ = site->FastBuildCost();
        finishCost->SetText(SdkUtil::convertMoneyToString(cost_));
    }
    object.SetActive(activeRecursively_);
}

BuildingPtr BuildingStateDisplay::SiteToShow() const {
    if (BlockWorld::IsVisiting() || !BuildingManager::Instance) return nullptr;
    if (buildingInstance && !buildingInstance->Name.empty()) return buildingInstance;

    const BuildingPtr& site = BuildingManager::Instance->NearBuilding();
    if (!site) return nullptr;
    const Player& player = *Player::Instance;
    return IsInView(*site, player.lastPos, player.object.Position(), player.getDirectionView()) ? site : nullptr;
}

bool BuildingStateDisplay::IsInView(const BuildingInstance& site, Vector3i cell, Vec3 position, Vec3 view) {
    const float squaredDistance = site.SquaredDistance(cell);
    if (squaredDistance >= maxDist) return false;
    const Bounds box = site.Bounds();
    const float size = std::max(box.Size().x, box.Size().y);
    if (squaredDistance <= size || view == Vec3()) return true;

    // Both vectors are a little askew of what their names say, and the panel's reach has been tuned to that.
    const Vec2 toSite = Normalized(Vec2(box.Center().x - position.x, position.z - box.Center().z));
    const float cosine = glm::dot(toSite, Normalized(Vec2(view.x, view.z)));
    return cosine >= Lerp(kNearCosine, kFarCosine, (squaredDistance - size) / (maxDist - size));
}

void BuildingStateDisplay::OnClickFastBuild() {
    if (!CanAfford({.Coin = cost_})) return OpenMoneyPage(/*overlay=*/true);
    Pay({.Coin = cost_});
    BuildingManager::Instance->FinishBuilding(BuildingManager::Instance->NearBuilding());
    ReportQuestEvent(QuestEvent::QuickBuilt);
}

void BuildingStateDisplay::OnClickRemove() {
    PopupManager::ShowPopup<UINotification>({}, {}, /*overlay=*/true)
        .SetNotification("Do you want to destroy this building?", "Yes", "No", RemoveBuilding);
}

void BuildingStateDisplay::RemoveBuilding() {
    if (BuildingManager::Instance) BuildingManager::Instance->Remove(BuildingManager::Instance->NearBuilding());
}

void BuildingStateDisplay::AtEnable() {
    if (BlockWorld::initialized && AdsHelper::Instance) AdsHelper::Instance->hideBanner();
}

void BuildingStateDisplay::AtDisable() {
    activeRecursively_ = false;
    if (!BlockWorld::initialized || !AdsHelper::Instance) return;
    AdsHelper::Instance->isShowBNAdsMob = false;
    if (SdkUtil::HasRoomForBanner()) {
        ShowTopBanner("bn_default");
    } else {
        AdsHelper::Instance->hideBanner();
    }
}
