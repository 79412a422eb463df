// What the popups, the shop and the pick-ups ask of the match, its screens and its sounds. Each call does nothing when
// there is no match.
#pragma once

#include <initializer_list>

#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "game/brawler/screens/hud/parent_bot_direct.h"
#include "game/brawler/sound_manager.h"

namespace brawlix::match {

void Effect(BrawlixSoundManager::Clip BrawlixSoundManager::*effect);
inline void Click() { Effect(&BrawlixSoundManager::effClickBtnUI); }
// For buttons whose handlers call Click: their press stays silent, so that one tap is one click.
inline void ClickInHandlers(std::initializer_list<Ref<ui::ButtonWidget>> buttons) {
    for (const Ref<ui::ButtonWidget>& button : buttons) button->silent = true;
}
// Off while an ad shows, and on again after it.
void SoundInAds(bool on);
// These store the switch.
void SwitchMusic();
void SwitchEffects();

void Revive();
void EndSecondChance();
// Clears the arena and sets the next match up.
void NextMatch();
void Pause();
void Resume();

// The vault, where the clock ends the match rather than the last knock-out.
bool IsBonusMatch();
void ShowSecretGift(bool isShowGift);
// The gold on the top bar.
void RefreshGold();
// Puts what the shop has selected on the player's fighter.
void DressPlayer();

// ---- The arena

// Active, from the arena's pool.
Object& TakeFromPool(const Template& source);
// The node on which the map's fighters and pick-ups stand; empty without a map.
Ref<Object> Floor();
// Hidden, from the HUD; empty without one.
Ref<IconDirectBot> TakeRuneArrow(TypeDirect kind);

}  // namespace brawlix::match
