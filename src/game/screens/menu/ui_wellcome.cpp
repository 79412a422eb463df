/*
 * Runs the main menu: it wires the buttons, opens popups, greets a new day and starts games.
 * SetupUI does the groundwork, after which OnShowFinish, Refresh and EachFrame keep the music, the
 * offers and the countdown up to date. A game starts through Play; Mortarvale passes through
 * ClickMortarvale first, which settles the world. The greeting comes from SetupUI, except on the
 * first run, when isCheckDaily_ stays set and leaves it to OnShowFinish.
 */
#include "game/screens/menu/ui_wellcome.h"

#include "base/text.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/widgets/button.h"
#include "game/ads/ads_helper.h"
#include "game/ads/native/ads_native_wrapper.h"
#include "game/creatures/figure/player_equip.h"
#include "game/creatures/player/player.h"
#include "game/screens/menu/own_worlds.h"
#include "game/screens/menu/ui_setting.h"
#include "game/screens/menu/world_slots.h"
#include "game/screens/prefs_utils.h"
#include "game/screens/screen_actions.h"
#include "game/screens/shop/offers/offer_popups.h"
#include "game/screens/shop/offers/vip_popups.h"
#include "game/screens/widgets/ui_extention.h"
#include "game/services/fir_helper.h"
#include "game/sharing/browser/ui_explore_village.h"
#include "game/startup/modes/application_manager.h"
#include "game/startup/session/sdk_manager.h"
#include "game/startup/settings/game_res.h"
#include "game/startup/settings/player_prefs_util.h"
#include "game/village/quests/daily_manager.h"
#include "game/village/quests/ui_quest.h"
#include "game/village/rewards/ui_daily_gift.h"
#include "game/village/rewards/wheel/ui_spin_pre.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

constexpr StoredInt kLevelForVisits{"EnableVisitLevel", 999};
constexpr int kFirstNativeAdDelay = 3;
constexpr int kLastVersionWithOldPurse = 132;

void PutOnDefaultOutfit() {
    constexpr std::pair<EquipType, int> kOutfit[] = {{EquipType::Clothes, 45}, {EquipType::Hat, 18}};
    for (const auto& [slot, id] : kOutfit) {
        // An id of 0 counts as an empty slot, so whatever the player already wears is kept.
        if (PlayerEquip::EquipID(slot) == 0) PlayerEquip::SetEquipID(slot, id);
    }
}

void TakeOverOldPurse() {
    constexpr std::pair<RES_type, const char*> kOldKeys[] = {{RES_type::GOLD, "Backpack_Gold"},
                                                             {RES_type::CRYSTAL, "Backpack_Gem"}};
    if (kVersionAtInstall() > kLastVersionWithOldPurse) return;
    for (const auto& [currency, key] : kOldKeys) {
        GameRes::AddRes(currency, Pref::GetInt(key), "back_up");
        // Deleting the key once its balance is added keeps the next start from adding the same
        // amount again.
        Pref::DeleteKey(key);
    }
}

bool HasDailyGift() {
    // Before the calendar's last day the button stays even when today's gift is claimed; from that
    // day on only an unclaimed gift keeps it.
    return DailyManager::totalDayLogin() < DailyManager::kCalendarDays || !DailyManager::isDailyGiftClaim();
}

// Opens the login calendar while that has gifts left.
void FirstLoginInDay() {
    // Cleared here so that a login day is announced once, even when the calendar is over and no
    // popup opens.
    DailyManager::firstLogin.Set(false);
    if (DailyManager::totalDayLogin() <= DailyManager::kCalendarDays) PopupManager::ShowPopup<UIDailyGift>();
}

// On the first look of a day. The first login day is counted on the way into the first world, and announced on the
// menu's first look since.
void GreetNewDay() {
    // CheckNewDay stands first so that it runs on every call; firstLogin then catches a day that
    // was counted earlier but not yet announced.
    if (DailyManager::CheckNewDay() || DailyManager::firstLogin()) FirstLoginInDay();
}

}  // namespace

void UIWellcome::SetupUI() {
    BaseScreen::SetupUI();
    WireModeButtons();
    WirePopupButtons();
    ButtonOf(GameType::Quillfen).SetActive(false);
    ButtonOf(GameType::Ridgeleap).SetActive(true);
    Refresh();
    PutOnDefaultOutfit();
    TakeOverOldPurse();
    isInit_ = true;
    // FakeLoading sets this setting only after it has shown the menu, so 0 means the very first
    // run. Returning here leaves isCheckDaily_ true.
    if (kFirstEnter() == 0) return;
    isCheckDaily_ = false;
    GreetNewDay();
}

void UIWellcome::WireModeButtons() {
    for (size_t index = 0; index < modeBtns.size(); ++index) {
        // A button's index is its GameType value, so the array must follow the order of the enum.
        // The type is captured by value because index changes as the loop goes on.
        modeBtns[index]->clicked.Add(this, [this, type = static_cast<GameType>(index)] {
            type == GameType::Mortarvale ? ClickMortarvale() : Play(type);
        });
    }
}

void UIWellcome::WirePopupButtons() {
    settingBtn->clicked.Add(this, &UIWellcome::SettingBtnClick);
    achievementBtn->clicked.Add(this, &UIWellcome::AchievementClick);
    visitBtn->clicked.Add(this, &UIWellcome::VisitClick);
    dailyGiftBtn->clicked.Add(this, &UIWellcome::DailyGiftClick);
    spinBtn->clicked.Add(this, &UIWellcome::SpinClick);
    removeAdsBtn->clicked.Add(this, &UIWellcome::RemoveAdsClick);
    vipWeekBtn->clicked.Add(this, [] { PopupManager::ShowPopup<UIVipWeek>(); });
    firstIapBtn->clicked.Add(this, &UIWellcome::FirstIapClick);
}

void UIWellcome::SettingBtnClick() {
    PopupManager::ShowPopup<UISetting>();
    ApplicationManager::Instance->ShowFullIfDelay("setting");
}

void UIWellcome::AchievementClick() {
    PopupManager::ShowPopup<UIQuest>();
    ApplicationManager::Instance->ShowFullIfDelay("achievement");
}

void UIWellcome::VisitClick() {
    PopupManager::ShowPopup<UIExploreVillage>();
    ApplicationManager::Instance->ShowFullIfDelay("visit");
}

void UIWellcome::DailyGiftClick() { PopupManager::ShowPopup<UIDailyGift>(); }

void UIWellcome::SpinClick() { PopupManager::ShowPopup<UISpinPre>(); }

void UIWellcome::RemoveAdsClick() { PopupManager::ShowPopup<UIRemoveAds>(); }

void UIWellcome::FirstIapClick() { PopupManager::ShowPopup<UIFistInapp>(); }

void UIWellcome::AtEnable() {
    // The exchange returns the old flag while setting it, so a flag that was still false gives the
    // native ad its delay of 3, and every later enabling gives 0.
    const bool wasShownBefore = std::exchange(ScreenManager::Instance().isFistLoad, true);
    nativeWrapper->timeDelayShow = wasShownBefore ? 0 : kFirstNativeAdDelay;
}

void UIWellcome::OnShowFinish() {
    BaseScreen::OnShowFinish();
    SetupSoundBG();
    // Once SetupUI has greeted the day itself, isCheckDaily_ is false and further shows skip this.
    if (isCheckDaily_ && isInit_) GreetNewDay();
    ShowTopBanner();
}

void UIWellcome::EachFrame() {
    // In milliseconds. Despite its name, startTime acts as the offer's end: with 90,000 left the
    // countdown runs, and once the time lies in the past the button goes.
    const int64_t left = UIFistInapp::startTime() - SdkUtil::CurrentTimeMilis();
    if (left < 0 || UIFistInapp::soldOut() > 0) {
        firstIapBtn->object.SetActive(false);
    } else {
        UIExtention::SetValue(timeFirstInapp, CountdownText(left));
    }
}

void UIWellcome::Refresh() {
    dailyGiftBtn->object.SetActive(HasDailyGift());
    removeAdsBtn->object.SetActive(!AdsHelper::isRemoveAds());
    vipWeekBtn->object.SetActive(UIVipWeek::IsOnSale());
    BaseScreen::Refresh();
}

void UIWellcome::RefreshGame() {
    ButtonOf(GameType::Brawlix).SetActive(true);
    ButtonOf(GameType::Mortarvale).SetActive(true);
    otherGame->SetActive(true);
    ui::Element::Of(ButtonOf(GameType::Quillfen)).SetOffset({470, 0});
    achievementBtn->object.SetActive(true);
    // The level needed is a stored value, 999 unless something else has been set.
    visitBtn->object.SetActive(Player::Level() >= kLevelForVisits());
}

// The type must be a valid index into the four entries of modeBtns.
Object& UIWellcome::ButtonOf(GameType gameType) const { return modeBtns[static_cast<int>(gameType)]->object; }

void UIWellcome::SetupSoundBG() { PrefsUtils::isMusicEnable() ? audioSource->Play() : audioSource->Stop(); }

void UIWellcome::ClickMortarvale() {
    // Checked before ChooseDefault, which may generate a map. Play checks again, since the other
    // modes go straight to it.
    if (ApplicationManager::CheckFullDisk()) return;
    // Without a saved world there is nothing to list, so the default one is taken even when
    // several worlds are enabled.
    if (PlayerPrefsUtil::EnableMultiWorld() && !VantrelEnvironment::GetListSaveGame().empty()) {
        PopupManager::ShowPopup<UIListSaveGame>();
        return;
    }
    own_worlds::ChooseDefault();
    Play(GameType::Mortarvale);
}

void UIWellcome::Play(GameType gameType) {
    // Both checks precede any change, so a refused start leaves the play state as it was and the
    // menu open.
    if (!SDKManager::Instance->checkConnection() || ApplicationManager::CheckFullDisk()) return;
    own_worlds::ResetPlayState();
    ApplicationManager::Instance->OnLoadGame(gameType);
    FIRhelper::logEvent(Concat("play_type_", NameOf(gameType)));
    AdsHelper::Instance->loadFull4ThisTurn("");
    AdsHelper::Instance->loadGift4ThisTurn("");
    Hide();
}
