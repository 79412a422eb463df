/*
 * Compares a stored end time with the clock on each frame and shows either the button of a timed
 * pack, with its countdown, or that of the VIP week. The end is kept as text in the preferences,
 * so the countdown is worked out afresh from it and needs no running timer. Both click handlers
 * ask MayPromote first, so a button can be visible and still open nothing while the first gift is
 * due.
 */
#include "game/screens/shop/offers/in_game_promo_manager.h"

#include "base/text.h"
#include "engine/ui/ui.h"
#include "game/screens/screen_actions.h"
#include "game/screens/shop/offers/offer_popups.h"
#include "game/screens/shop/offers/vip_popups.h"
#include "game/screens/widgets/ui_extention.h"
#include "game/startup/settings/pref.h"
#include "game/startup/util/sdk_util.h"
#include "game/village/rewards/ui_first_gift.h"

namespace {

constexpr const char* kEndTimeKey = "inGamePromoEndTime";
constexpr StoredSwitch kFirstGiftIsDue{"FirstGift", true, StoredIn::Pref};

// A new player is left in peace until they have had their gift.
bool MayPromote() { return !kFirstGiftIsDue() && !PopupManager::HasPopup<UIFirstGift>(); }

}  // namespace

void InGamePromoManager::AtCreation() {
    Instance = this;
    vipWeekBtn->clicked.Add(this, [] { VipWeekClick(); });
    iapBtn->clicked.Add(this, [] { InappClick(); });
}

void InGamePromoManager::EachFrame() {
    const int64_t left = inGamePromoEndTime() - SdkUtil::CurrentTimeMilis();
    const bool offerRuns = left > 0;
    iapBtn->object.SetActive(offerRuns);
    vipWeekBtn->object.SetActive(!offerRuns && UIVipWeek::IsOnSale());
    if (offerRuns) {
        UIExtention::SetValue(timeText, CountdownText(left));
    } else {
        // Runs on each frame without an offer, so code that stores inGamePromoId must also store
        // an end in the future before the next frame, or the id goes back to 0.
        ResetPromo();
    }
}

// Text that is no number reads as 0, which EachFrame takes for an offer long over.
int64_t InGamePromoManager::inGamePromoEndTime() { return TryParseLong(Pref::GetString(kEndTimeKey)).value_or(0); }

void InGamePromoManager::SetInGamePromoEndTime(int64_t time) { Pref::SetString(kEndTimeKey, std::to_string(time)); }

void InGamePromoManager::ResetPromo() {
    inGamePromoId.Set(0);
    SetInGamePromoEndTime(0);
}

void InGamePromoManager::ShowPromoInGame() {
    // A typePack of -1, its default, matches no case, so nothing opens. Initialized has to follow
    // ShowPopup because it fills in the prices.
    switch (typePack()) {
        case 0: return PopupManager::ShowPopup<PromoPanel>().Initialized();
        case 1: return PopupManager::ShowPopup<CharacterPack>().Initialized();
        case 2: return PopupManager::ShowPopup<AnimalPack>().Initialized();
        case 3: return PopupManager::ShowPopup<EggPack>().Initialized();
    }
}

void InGamePromoManager::VipWeekClick() {
    if (MayPromote()) PopupManager::ShowPopup<UIVipWeek>();
}

void InGamePromoManager::InappClick() {
    if (MayPromote()) ShowPromoInGame();
}
