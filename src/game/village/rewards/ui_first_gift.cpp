/*
 * Grants the first gift as the popup closes, then hides the HUD controls for the tutorial that it
 * has started.
 */
#include "game/village/rewards/ui_first_gift.h"

#include "game/creatures/player/player.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/screens/sounds.h"
#include "game/startup/settings/game_res.h"
#include "game/village/stock/equip.h"
#include "game/village/tutorial/guide.h"
#include "game/world/item.h"

void UIFirstGift::Hide() {
    // A second call stops here, so the gold and the egg are granted once, however often the popup
    // is closed.
    if (std::exchange(isClose_, true)) return;
    Guide::Instance->PlayTasks();

    // As every other gift rings when it is handed out.
    Sounds::PlayOneShot("system_gift");
    const std::shared_ptr<Item> egg = Item::FromString(kEgg);
    GameRes::AddRes(RES_type::GOLD, kGold);
    egg->SetCount(egg->Count() + 1);
    Player::Instance->Equip->Set(0, egg);

    UIInGame::Instance->SetControlState(false);
    UIInGame::Instance->SetFunctionButtonState(false);
    SingletonPopup::Hide();
}
