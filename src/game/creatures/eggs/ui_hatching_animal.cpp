/*
 * Runs the popup that counts down to an egg's hatching and the one that follows an interstitial.
 * SetupData fills the first for one egg, either with a countdown and an ad button or with a button
 * that leads to the hatched animal. When the first popup of a new player closes, AtDisable may
 * show an interstitial, whose end takes hours off the egg and opens the second popup. Both keep
 * the nest's position by value, since the egg may be gone when the player asks to go there.
 */
#include "game/creatures/eggs/ui_hatching_animal.h"

#include "engine/ui/ui.h"
#include "game/ads/ads_helper.h"
#include "game/creatures/eggs/egg.h"
#include "game/creatures/player/player.h"
#include "game/screens/screen_actions.h"
#include "game/startup/pages/popup_manager.h"
#include "game/startup/session/sdk_manager.h"
#include "game/startup/settings/stored_setting.h"
#include "game/world/block_world.h"
#include "game/world/blocks/template_manager.h"

namespace {

constexpr int kHoursOff = 6;
constexpr int kFirstHoursOff = 12;
// With the default of -1 no interstitial is shown until another value is stored.
constexpr StoredInt kFirstEggAd{"cf_ad_first_hatch_egg", -1};  // the interstitial's show type; none below 0
constexpr Vec3 kViewpoint{-5, 0, -5};                          // from the egg

// Puts the player 5 short of the nest on both horizontal axes and just above the ground. For a
// nest at x 20, z 30 and a voxel top of 10, that is x 15, y 12.1, z 25. Where no top is found, the
// nest's own height is kept. Without an animal the player's view is left as it was.
void Visit(Vec3 nest, const Ref<Object>& animal) {
    Vec3 place = nest + kViewpoint;
    if (const int top = BlockWorld::Instance->GetVoxelTop(place.x, place.z); top >= 0) place.y = top + 2.1f;
    Player::Instance->object.SetPosition(place);
    if (animal) Player::Instance->LookAt(animal->Position(), /*isSmooth=*/false);
}

}  // namespace

void UIHatchingAnimal::SetupUI() {
    BasePopup::SetupUI();
    gotoButton->clicked.Add(this, &UIHatchingAnimal::OnGotoAnimal);
    downHour->clicked.Add(this, &UIHatchingAnimal::WatchAdsDownTime);
}

void UIHatchingAnimal::SetupData(Egg& item, Ref<Object> target, bool isGoto) {
    // The flag is spent only while the session count is at most 1, because the exchange is not
    // reached otherwise. The first call then gets 12 hours and the next ones 6; a popup for a
    // hatched egg spends it as well.
    const bool isFirst = SDKManager::Instance->counSessionGame <= 1 && std::exchange(isCheckFirst_, false);
    timeDown_ = isFirst ? kFirstHoursOff : kHoursOff;
    eegItem_ = item;
    go_ = std::move(target);
    cachePoint_ = item.position;

    const std::string id = std::to_string(item.EggId);
    eggIcon->SetSpriteName(id);
    tile->SetText(TemplateManager::GetName(id));
    models->Show(fmt::format("animals/{}", BlockWorld::HatchlingOf(item.EggId)));
    downHour->label->SetText(fmt::format("{} hours sooner", timeDown_));

    // The popup is used again for other eggs, so a timer from the last use must stop, or it would
    // write a countdown over the text for a hatched egg.
    CancelCalls("countdown");
    gotoButton->object.SetActive(isGoto);
    downHour->object.SetActive(!isGoto);
    if (isGoto) return timeTxt->SetText("Your pet's eggs have hatched. Would you like to visit them?");
    ShowCountdown();
    Every("countdown", 1, 1, [this] { ShowCountdown(); });
}

// When the time is up, the egg itself sets the popup up anew.
void UIHatchingAnimal::ShowCountdown() {
    if (!eegItem_) return;
    timeTxt->SetText(fmt::format("Animal Egg well hatch within: <color=#29FF00>{}</color>", eegItem_->Countdown()));
}

void UIHatchingAnimal::WatchAdsDownTime() {
    if (!eegItem_) return;
    // Egg and hours are copied, so the reward goes to the egg the ad was watched for, even if the
    // popup has been set up for another meanwhile.
    WatchAdFor(eegItem_, "", [egg = eegItem_, hours = timeDown_] { egg->DownTime(hours); });
}

void UIHatchingAnimal::OnGotoAnimal() {
    Visit(cachePoint_, go_);
    Hide();
}

void UIHatchingAnimal::AtDisable() {
    // Only the popup that offered 12 hours gets past this; the later ones hold 6.
    if (timeDown_ < kFirstHoursOff || kFirstEggAd() < 0 || !AdsHelper::Instance) return;
    // A hatched egg is gone by now, and its time is not to be stored again; the popup after still leads to its
    // animal, from where the egg lay.
    const auto onAd = [egg = eegItem_, nest = cachePoint_, animal = go_](AD_State state) {
        // The callback hears of other states of the ad too, and only a closing one counts.
        if (state != AD_CLOSE && state != AD_CLOSE2) return;
        if (egg) egg->DownTime(kHoursOff);
        PopupManager::ShowPopup<UIHatchingEggFull>().SetupData(nest, animal);
    };
    AdsHelper::Instance->showFull("first_showegg", kAnyAdLevel, onAd, {.typeShowImg = kFirstEggAd()});
}

void UIHatchingEggFull::SetupUI() {
    BasePopup::SetupUI();
    gotoButton->clicked.Add(this, &UIHatchingEggFull::OnGotoAnimal);
}

void UIHatchingEggFull::SetupData(const Egg& item, Ref<Object> target) { SetupData(item.position, std::move(target)); }

void UIHatchingEggFull::SetupData(Vec3 nest, Ref<Object> target) {
    go_ = std::move(target);
    cachePoint_ = nest;
    // Without an animal there is nowhere to lead, so the button is hidden.
    gotoButton->object.SetActive(static_cast<bool>(go_));
}

void UIHatchingEggFull::OnGotoAnimal() {
    Visit(cachePoint_, go_);
    Hide();
}
