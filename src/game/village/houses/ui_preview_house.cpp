/*
 * Presents one house from a circling camera and handles its purchase. Initialized copies the
 * house, fills the texts, takes the view and hides the HUD; Hide gives both back. Each frame only
 * advances the angle, and PlaceCamera works out the rest from the copied bounds.
 */
#include "game/village/houses/ui_preview_house.h"

#include "base/text.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/creatures/player/player_controller.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/screens/screen_actions.h"
#include "game/screens/sounds.h"
#include "game/services/fir_helper.h"
#include "game/village/quests/quest_events.h"
#include "game/village/views/world_stage.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

constexpr float kRadiansPerSecond = 0.2f;
constexpr float kLowestOrbit = 5;

// The orbit's radius and drop are multiples of the house's half width. A wide house gets a fixed, high orbit.
constexpr float kDistance = 9, kWidestOrbit = 45, kDrop = 3;
constexpr float kWideFrom = 75, kWideOrbit = 52, kWideDrop = 0.25f;

}  // namespace

void UIPreviewHouse::Initialized(const HouseManager::MyHouse& house) {
    myHouse = house;
    nameTxt->SetText(house.houseName);
    priceTxt->SetText(ToText(house.price));
    priceIcon->SetSprite(theme::GetSprite(house.priceType == RES_type::CRYSTAL ? "gem" : "coin"));
    buyBtn->object.SetActive(!house.isUnlock());
    areText->SetActive(house.isUnlock());
    PlaceCamera();

    WorldStage::TakeView(*viewCamera);
    UIInGame::Instance->SetVisible(false);
}

void UIPreviewHouse::EachFrame() {
    rotation_ += kRadiansPerSecond * Time::Delta();
    PlaceCamera();
}

// A half width of 4 gives a radius of 36 and a drop of 12 below the house's centre; at 6, the
// product 54 is capped to 45. Above 75 / 9, about 8.3, the wide case applies: a half width of 20
// orbits at 52, only 5 below the centre. The height never falls under kLowestOrbit.
void UIPreviewHouse::PlaceCamera() {
    const float halfWidth = myHouse.bounds.HalfSize().x;
    const bool isWide = halfWidth * kDistance > kWideFrom;
    const float height = myHouse.bounds.Center().y - halfWidth * (isWide ? kWideDrop : kDrop);
    WorldStage::Orbit(*viewCamera, myHouse.bounds,
                      {.angle = rotation_,
                       .radius = isWide ? kWideOrbit : std::min(halfWidth * kDistance, kWidestOrbit),
                       .height = std::max(height, kLowestOrbit)});
}

void UIPreviewHouse::OnClickBuy() {
    // A balance equal to the price is enough. Too small a one leaves the house and the balance as
    // they were.
    if (GameRes::getRes(myHouse.priceType) < myHouse.price) return OpenMoneyPage(/*overlay=*/true);
    myHouse.SetUnlock(true);
    GameRes::AddRes(myHouse.priceType, -myHouse.price, "buy_house");

    PlayerController::Instance->RefreshHouseNode();
    // Runs after SetUnlock, since it reads the ownership again to swap the buy button for the
    // label.
    Initialized(myHouse);
    ReportQuestEvent(QuestEvent::HouseBought);
    confetti->SetActive(true);
    Sounds::PlayOneShot("system_gift");
    FIRhelper::logEvent("krv_buy_house");
}

void UIPreviewHouse::Hide() {
    WorldStage::GiveViewBack();
    // The player, who may have settled meanwhile, finds the marker where they stand, and its panel, again.
    if (HouseManager::Instance && VantrelEnvironment::instance) {
        HouseManager::Instance->UpdateItemNow(*VantrelEnvironment::instance->distanceAnchor);
    }
    if (UIInGame::Instance) UIInGame::Instance->SetVisible(true);
    SingletonPopup::Hide();
}
