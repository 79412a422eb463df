/*
 * Shows the player's level, experience and name by listening to Player's change events, and sends
 * the plus buttons to the money page and the gem button to an ad.
 */
#include "game/screens/hud/ui_top_bar.h"

#include "base/text.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/readouts.h"
#include "game/creatures/player/player.h"
#include "game/screens/screen_actions.h"
#include "game/screens/sounds.h"
#include "game/startup/settings/game_res.h"

namespace {

constexpr int kLongestName = 14;
constexpr int kFreeGems = 5;

}  // namespace

void UITopBar::AtStart() {
    Player::ExpChanged.Add(this, &UITopBar::ShowExp);
    Player::LevelChanged.Add(this, &UITopBar::ShowLevel);
    Player::NameChanged.Add(this, &UITopBar::ShowName);
    freeGemButton->clicked.Add(this, &UITopBar::OnClickFreeGems);
    for (const Ref<ui::ButtonWidget>& plus : {addCoinButton, addGemButton}) {
        plus->clicked.Add(this, [] { OpenMoneyPage(/*overlay=*/false); });
    }
    // The events report only later changes, so the present values are shown once by hand.
    ShowExp(Player::Exp());
    ShowLevel(Player::Level());
    ShowName(Player::Name());
}

void UITopBar::SetControlState(bool state) {
    addCoinButton->SetEnabled(state);
    addGemButton->SetEnabled(state);
}

void UITopBar::ShowExp(int exp) {
    const int needed = Player::ExpMax();
    // A needed amount of zero shows a full bar instead of dividing by zero. Otherwise 30 of 120
    // gives 0.25; the cast keeps the division from being a whole-number one.
    expProgress->SetValue(needed == 0 ? 1 : static_cast<float>(exp) / needed);
}

void UITopBar::ShowLevel(int level) { levelText->SetText(Format("Lv.{0}", level)); }

void UITopBar::ShowName(const std::string& name) {
    // A name of 14 characters is shown whole; one of 15 becomes its first 14 and three dots.
    nameText->SetText(CharacterCount(name) > kLongestName ? Substring(name, 0, kLongestName) + "..." : name);
}

void UITopBar::OnClickFreeGems() {
    // The gems and the sound are in the callback handed to WatchAdFor, so the click alone grants
    // nothing.
    WatchAdFor(this, "top_bar", [] {
        GameRes::AddRes(RES_type::CRYSTAL, kFreeGems, "top_bar");
        Sounds::PlayOneShot("system_crystal");
    });
}
