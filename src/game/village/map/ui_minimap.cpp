/*
 * Runs the map screen, from freezing the world to paying for a journey. OnShowFinish stops the
 * player and takes the view for the map's camera, and Hide reverses both before the HUD returns.
 * In between, each frame feeds the joystick to MapTouch, lets it place its markers and reprices
 * the chosen spot.
 */
#include "game/village/map/ui_minimap.h"

#include "base/text.h"
#include "engine/physics/physics_body.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/creatures/player/game_joystick.h"
#include "game/creatures/player/player.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/screens/screen_actions.h"
#include "game/startup/pages/screen_manager.h"
#include "game/village/map/map_touch.h"
#include "game/village/money.h"
#include "game/village/quests/quest_events.h"
#include "game/village/views/world_stage.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

// Blocks in a frame, at full stick.
constexpr float kPanSpeed = 1;

// While the map is open the player and the sun stand still, and all round the camera is drawn.
void SetWorldRunning(bool running) {
    Player::Instance->m_RigidBody->SetConstraints(running ? Freeze::Rotation : Freeze::All);
    Player::Instance->SetVisible(running);
    VantrelEnvironment::setTimeAndAzimuth = running;
    VantrelEnvironment::instance->onlyRenderInFrustum = running;
}

}  // namespace

// At 450 blocks the share is 350 / 700 = 0.5, and the price 100 + 900 * 0.5 = 550. Fractions round
// up.
int UIMinimap::TeleportConfig::CalcCost(float distance) const {
    const float share = InverseLerp(teleportMinRange, teleportMaxRange, distance);
    return CeilToInt(minCost + (maxCost - minCost) * share);
}

void UIMinimap::OnShowFinish() {
    SingletonScreen::OnShowFinish();
    mapTouch->HideBubble();
    mapTouch->Initialized();
    SetWorldRunning(false);
    WorldStage::TakeView(*mapTouch->mapCamera);
}

void UIMinimap::EachFrame() {
    // Needed even with the stick at rest: drags and pinches only change MapTouch's target and view
    // distance, and this call applies them to the camera. The markers follow, so that they are
    // projected through the moved camera.
    mapTouch->MoveTarget(Vec3(joystick->axis().x, 0, joystick->axis().y) * kPanSpeed);
    mapTouch->UpdateHintPoint();
    // The exchange stores the new price and yields the old, so the label is rebuilt only on a
    // change. The initial -1 forces the first one.
    if (const int price = Price(); std::exchange(cost_, price) != price) costLabel->SetText(Format("GO! {0}", price));
}

int UIMinimap::Price() const { return teleportConfig.CalcCost(mapTouch->GetCostDistance()); }

void UIMinimap::Teleport() {
    const Cost price{.Coin = Price()};
    if (!CanAfford(price)) return OpenMoneyPage(/*overlay=*/true);
    Pay(price);
    Player::Instance->OnGoToPosition(mapTouch->GetHintPoint());
    ReportQuestEvent(QuestEvent::Teleported);
    Hide();
}

void UIMinimap::BackHome() {
    Player::Instance->OnGotoFlagPoint(/*isShowTransition=*/true);
    Hide();
}

void UIMinimap::HideBubble() { mapTouch->HideBubble(); }

// True means the request was spent on the bubble and the map stays open.
bool UIMinimap::CloseWithinFirst() {
    if (!mapTouch || !mapTouch->ShowsBubble()) return false;
    HideBubble();
    return true;
}

void UIMinimap::Hide() {
    if (!isCallShow) return;
    SetWorldRunning(true);
    WorldStage::GiveViewBack();
    SingletonScreen::Hide();
    ScreenManager::ShowScreen<UIInGame>();
}
