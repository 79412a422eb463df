/*
 * Handles the menu's buttons, the gold and level labels and the job popup that leads into the
 * fight. Play passes control to GameplayCtrl, while the back button starts a routine on the
 * application manager that unloads the brawler, asks for an ad and opens the welcome screen. The
 * labels are copies of stored values and change only when they are refreshed.
 */
#include "game/brawler/screens/menu.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/ui/ui.h"
#include "game/ads/ads_helper.h"
#include "game/ads_ingame/boards/ad_canvas_helper.h"
#include "game/brawler/constant.h"
#include "game/brawler/items/weapon_manager.h"
#include "game/brawler/match/gameplay_ctrl.h"
#include "game/brawler/prefs_brawlix.h"
#include "game/brawler/sound_manager.h"
#include "game/services/fir_helper.h"
#include "game/startup/language/mutil_language.h"
#include "game/startup/modes/application_manager.h"
#include "game/startup/session/sdk_manager.h"

namespace brawlix {
namespace {

constexpr float kJobShowSeconds = 1.5f;

// Runs on the application manager, which outlives the brawler that it takes away.
Routine LeaveForWelcome() {
    const Ref<ApplicationManager> app = ApplicationManager::Instance;
    // A tap while the application manager is loading is dropped.
    if (!app || app->IsLoading()) co_return;
    AdCanvasHelper::FreeAll();
    if (AdsHelper::Instance) AdsHelper::Instance->hideBanner(0, false);
    // The tapped button belongs to the brawler, so its handler gets to finish before the unloading
    // starts.
    co_await EndOfFrame();
    // The manager is looked up again after each wait, since it may have gone while the routine
    // slept.
    if (!ApplicationManager::Instance) co_return;
    ApplicationManager::Instance->UnloadGame(false);
    if (AdsHelper::Instance) {
        // No callback is passed and the result is ignored: the welcome screen opens a frame later
        // whether or not an ad shows.
        AdsHelper::Instance->showFull("load_welcome", 99, {},
                                      {.typeShowImg = 0,
                                       .typeShowOnPlaying = FullOptions::kBetweenScreens,
                                       .isWaitAd = false,
                                       .isHideBtClose = false,
                                       .ischecknumover = true,
                                       .isCheckDeltaTime = true,
                                       .isAllowShow2 = true});
    }
    co_await EndOfFrame();
    if (ApplicationManager::Instance) ApplicationManager::Instance->OnShowWelcome();
}

}  // namespace

// ---- TopBar

void TopBar::UpdateUI() {
    if (txtCoin) txtCoin->SetText(std::to_string(PrefsBrawlix::Gold()));
}

void TopBar::onClickBtnBack() {
    PlayEffect(&BrawlixSoundManager::effClickBtnUI);
    FIRhelper::logEvent("back_to_menu");
    if (ApplicationManager::Instance) ApplicationManager::Instance->Start(LeaveForWelcome());
}

// ---- LayoutMain

void LayoutMain::AtEnable() {
    // Written on each activation, so it replaces a "Level Bonus" set earlier; setLevelBonus has to
    // come after the menu is activated.
    if (txtLevel) txtLevel->SetText(fmt::format("Level {}", PrefsBrawlix::LevelGame()));
}

void LayoutMain::setLevelBonus() {
    if (txtLevel) txtLevel->SetText("Level Bonus");
}

void LayoutMain::onClickPlayGame() {
    // Without a connection the check's own popup is all that happens.
    if (!SDKManager::Instance || !SDKManager::Instance->checkConnection("", "")) return;
    PlayEffect(&BrawlixSoundManager::effClickBtnUI);
    Log::Info("MainScreenCtrl onClickPlayGame");
    if (GameplayCtrl::Instance) GameplayCtrl::Instance->SelectMainWeapon();
}

void LayoutMain::onClickShopItem() {
    PlayEffect(&BrawlixSoundManager::effClickBtnUI);
    if (popupShop) popupShop->SetActive(true);
}

// ---- PopupSelectJob

void PopupSelectJob::Show(const WeaponItem& weapon) {
    object.SetActive(true);
    if (txtTypeJob) txtTypeJob->SetText(Constant::getNameJob(weapon.typeWeapon, StateCapText::AllCap));
    if (iconWeapon) iconWeapon->SetSprite(weapon.GetIcon());
    // A second Show gets its full time: shown at 0 and again at 1 second, the popup ends at 2.5
    // rather than 1.5.
    CancelCalls("Hide");
    After("Hide", kJobShowSeconds, Bind(this, &PopupSelectJob::Hide));
}

void PopupSelectJob::Hide() {
    // The popup's object stays active here; MainScreenCtrl::ShowScreenPlay is what deactivates it.
    if (GameplayCtrl::Instance) GameplayCtrl::Instance->setCamStartFollow();
}

}  // namespace brawlix
