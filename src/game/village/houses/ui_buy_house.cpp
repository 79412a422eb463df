/*
 * Fills the panel with a house's name and a line chosen by ownership; a tap goes to the player
 * controller, then is logged.
 */
#include "game/village/houses/ui_buy_house.h"

#include "engine/ui/text/text.h"
#include "game/creatures/player/player_controller.h"
#include "game/services/fir_helper.h"

void UIBuyHouse::Initialized(const HouseManager::MyHouse& house) {
    nameTxt->SetText(house.houseName);
    descTxt->SetText(house.isUnlock() ? "This is your area" : "Buy this area to build here");
}

void UIBuyHouse::OnClickView() {
    PlayerController::Instance->ViewHouse();
    FIRhelper::logEvent("krv_view_house");
}
