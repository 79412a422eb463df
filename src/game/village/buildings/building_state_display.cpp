#include "game/village/buildings/building_state_display.h"

#include <limits>
#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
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
// Once aside, the panel comes back only when its own place is this far clear of the cell, in canvas units.
constexpr float kClearance = 24;

// The box round the outline of the cell to build next, as the screen shows it; none while the hint is hidden or part of
// the cell lies behind the camera.
std::optional<Rect> NextCellOnScreen() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Object> hint = BuildingManager::Instance ? BuildingManager::Instance->Hint : nullptr;
    if (!camera || !hint || !hint->IsActive()) return std::nullopt;
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 offset(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
        const Vec3 point = camera->WorldToScreen(hint->Position() + offset);
        if (point.z <= 0) return std::nullopt;
        low = glm::min(low, Vec2(point));
        high = glm::max(high, Vec2(point));
    }
    return Rect{low, high - low};
}

Rect Grown(const Rect& rect, float by) { return {rect.min - Vec2(by), rect.size + Vec2(2 * by)}; }

bool Overlaps(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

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
    if (activeRecursively_) {
        KeepOffTheNextCell();
    } else if (isAside_) {
        Place(false);
    }
}

void BuildingStateDisplay::KeepOffTheNextCell() {
    const ui::Element& element = ui::Element::Of(object);
    const ui::Element* room = object.Parent() ? ui::Element::Find(*object.Parent()) : nullptr;
    const Ref<ui::Canvas> canvas = element.RootCanvas();
    if (!room || !canvas) return;

    // Both places lie in the middle of the room, one under its top and one over its bottom.
    const float scale = canvas->ScaleFactor();
    const Vec2 size = element.ScreenRect().size;
    const Rect around = room->ScreenRect();
    const Rect home{{element.ScreenRect().min.x, around.Max().y - kFromTop * scale - size.y}, size};
    const Rect aside{{home.min.x, around.min.y + kFromBottom * scale}, size};

    const std::optional<Rect> cell = NextCellOnScreen();
    const bool isHomeInTheWay = cell && Overlaps(Grown(home, isAside_ ? kClearance * scale : 0), *cell);
    const bool isAsideInTheWay = cell && Overlaps(aside, *cell);
    // Where the cell lies under both places, the panel stays where it is.
    const bool isAside = isAside_ ? isHomeInTheWay : isHomeInTheWay && !isAsideInTheWay;
    // Making way never waits, or a tap meant for the cell could land on Finish; only coming back sits out the hold.
    if (isAside == isAside_ || (!isAside && Time::UnscaledNow() - movedAt_ < kHold)) return;
    Place(isAside);
}

void BuildingStateDisplay::Place(bool isAside) {
    isAside_ = isAside;
    movedAt_ = Time::UnscaledNow();
    ui::placing::At(ui::Element::Of(object), isAside ? ui::Bottom : ui::Top, {0, isAside ? kFromBottom : kFromTop});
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
