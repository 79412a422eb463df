#include "game/brawler/screens/popups/match_calls.h"

namespace brawlix::match {

// TODO(brawler-match): these call GameMnger, MainScreenCtrl, GameplayCtrl and the BrawlixSoundManager once those are
// on main: Effect -> PlayEffect, SoundInAds -> enableSoundInAds, SwitchMusic and SwitchEffects -> musicOn_Off and
// effectOn_Off, Revive -> GameMnger::OnRevival, EndSecondChance -> TimeoutRevive, NextMatch -> NextLevel, Pause ->
// PauseGame, Resume -> ResumeGame, ShowSecretGift -> MainScreenCtrl::ShowPopupGiftEndgame, RefreshGold ->
// MainScreenCtrl::UpdateUI, DressPlayer -> ResetItemMain.
void Effect(BrawlixSoundManager::Clip BrawlixSoundManager::* /*effect*/) {}
void SoundInAds(bool /*on*/) {}
void SwitchMusic() {}
void SwitchEffects() {}
void Revive() {}
void EndSecondChance() {}
void NextMatch() {}
void Pause() {}
void Resume() {}
void ShowSecretGift(bool /*isShowGift*/) {}
void RefreshGold() {}
void DressPlayer() {}

Object& TakeFromPool(const Template& source) { return source.Instantiate(); }
Ref<Object> Floor() { return {}; }
Ref<IconDirectBot> TakeRuneArrow(TypeDirect /*kind*/) { return {}; }

}  // namespace brawlix::match
