/*
 * Passes requests on to the match flow, the sounds, the screens and the pool, so that popups and
 * pick-ups need not hold references to them. Each target is looked up at the moment of the call,
 * which lets a popup's late ad callback arrive after the match has gone. Lookups that find nothing
 * return an empty reference.
 */
#include "game/brawler/screens/popups/match_calls.h"

#include "game/brawler/fighter/arena_calls.h"
#include "game/brawler/match/game_map.h"
#include "game/brawler/match/game_mnger.h"
#include "game/brawler/match/gameplay_ctrl.h"
#include "game/brawler/match/pooling_object.h"
#include "game/brawler/screens/hud/layout_play.h"
#include "game/brawler/screens/main_screen_ctrl.h"

namespace brawlix::match {
namespace {

template <class Call>
void OnSounds(Call call) {
    if (BrawlixSoundManager::Instance) call(*BrawlixSoundManager::Instance);
}

// The null check sits here once, so the calls below need only name the step they want.
template <class Call>
void OnFlow(Call call) {
    if (GameMnger::Instance) call(*GameMnger::Instance);
}

}  // namespace

void Effect(BrawlixSoundManager::Clip BrawlixSoundManager::*effect) { PlayEffect(effect); }
void SoundInAds(bool on) {
    OnSounds([on](BrawlixSoundManager& sounds) { sounds.enableSoundInAds(on); });
}
void SwitchMusic() {
    OnSounds([](BrawlixSoundManager& sounds) { sounds.musicOn_Off(); });
}
void SwitchEffects() {
    OnSounds([](BrawlixSoundManager& sounds) { sounds.effectOn_Off(); });
}

bool IsBonusMatch() { return arena::IsBonusLevel(); }

void Revive() {
    OnFlow([](GameMnger& flow) { flow.OnRevival(); });
}
void EndSecondChance() {
    // A declined offer and a countdown that ran out both end up here.
    OnFlow([](GameMnger& flow) { flow.TimeoutRevive(); });
}
void NextMatch() {
    OnFlow([](GameMnger& flow) { flow.NextLevel(); });
}
void Pause() {
    OnFlow([](GameMnger& flow) { flow.PauseGame(); });
}
void Resume() {
    OnFlow([](GameMnger& flow) { flow.ResumeGame(); });
}

void ShowSecretGift(bool isShowGift) {
    if (const Ref<MainScreenCtrl> screens = MainScreenCtrl::Instance()) screens->ShowPopupGiftEndgame(isShowGift);
}
void RefreshGold() {
    if (const Ref<MainScreenCtrl> screens = MainScreenCtrl::Instance()) screens->UpdateUI();
}
void DressPlayer() {
    if (GameplayCtrl::Instance) GameplayCtrl::Instance->ResetItemMain();
}

// This returns a reference, so unlike the two lookups below it has no empty result.
Object& TakeFromPool(const Template& source) { return PoolingObject::GetObjectFree(source); }

Ref<Object> Floor() {
    const Ref<GameMap> map = GameplayCtrl::Instance ? GameplayCtrl::Instance->mMapGame : nullptr;
    return map ? map->LandInitCharacter : nullptr;
}

Ref<IconDirectBot> TakeRuneArrow(TypeDirect kind) {
    LayoutPlay* hud = MainScreenCtrl::Hud();
    // getDirectFree marks the marker as used, so it stays out of circulation until the caller
    // calls free on it.
    return hud && hud->ParentBotDirect ? Ref<IconDirectBot>(hud->ParentBotDirect->getDirectFree(kind)) : nullptr;
}

}  // namespace brawlix::match
