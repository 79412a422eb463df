/*
 * Plays the purchase of a house from walking up to it to placing a block inside, with building in
 * the rest of the city switched off.
 */
#include "game/startup/settings/player_prefs_util.h"
#include "game/village/houses/house_manager.h"
#include "game/world/block_world.h"
#include "village_test.h"

namespace {

using HousePreviewTest = VillageTest;

TEST_F(HousePreviewTest, ABoughtHouseCanBeBuiltIn) {
    PlayerPrefsUtil::EnableBuildInCity.Set(false);
    BlockWorld::Instance->cityBounds = {{{425, 0, 590}, {438, 132, 612}}};
    HouseManager::Instance->allItems = {{.houseName = "Test Cottage",
                                         .price = 300,
                                         .bounds = {{426, 27, 600}, {436, 34, 610}},
                                         .buyPoint = {431.5, 28, 599.5}}};
    // The same face is tapped before and after the purchase: first it brings the refusal, then a
    // block at 431,28,602. The gold owned equals the price, so the balance must end at 0.
    Run(R"(own gold 300
           stand 431,28,598
           look 431,27,602
           key W 0.2
           until text "Buy this area to build here"
           tap face 431,27,602 top
           expect text "You don't own this house yet"
           tap @BuyHouse
           tap @UIPreviewHouse/Buy
           expect balance gold 0
           expect event krv_buy_house
           expect no object UIPreviewHouse/Buy
           tap @UIPreviewHouse/Close
           until text "This is your area"
           tap face 431,27,602 top
           expect block 431,28,602 1)");
}

}  // namespace
