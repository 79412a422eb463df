/*
 * Checks and changes the two balances: both must suffice, and a part of zero is not booked at all.
 */
#include "game/village/money.h"

#include "game/startup/settings/game_res.h"

bool CanAfford(Cost cost) {
    return GameRes::getRes(RES_type::GOLD) >= cost.Coin && GameRes::getRes(RES_type::CRYSTAL) >= cost.Gem;
}

void Pay(Cost cost) {
    if (cost.Coin != 0) GameRes::AddRes(RES_type::GOLD, -cost.Coin);
    if (cost.Gem != 0) GameRes::AddRes(RES_type::CRYSTAL, -cost.Gem);
}
