#include "game/village/rewards/wheel/ui_spin_pre.h"

#include "base/random.h"
#include "base/text.h"
#include "engine/storage/settings.h"
#include "engine/ui/widgets/button.h"
#include "game/ads/ads_helper.h"
#include "game/screens/screen_actions.h"
#include "game/screens/widgets/atlas_image.h"
#include "game/startup/settings/stored_setting.h"
#include "game/village/rewards/item_manager.h"
#include "game/village/rewards/wheel/prize_wheel.h"

namespace {

constexpr std::string_view kAnimalsKey = "key_mem_list_ani_spin_4day";
constexpr size_t kShortestAnimalList = 4;  // in characters
// The slot that a spin which has been paid for will stop on, until its prize is paid: written with the payment, so
// that a game that ends while the wheel turns still owes the prize, and pays it when the wheel opens again.
constexpr StoredInt kOwedSlot{"spin_owed_slot", -1};

bool HasTicket() { return GameRes::getRes(RES_type::SPIN_TICKET) > 0; }

}  // namespace

void UISpinPre::AtEnable() {
    initSpin();
    // A spin that a closed game left unpaid shows the wheel where it stopped.
    if (const int owed = kOwedSlot(); owed >= 0 && !spinning_) SpinMc->RestOn(owed);
    RefreshPayButtons();
    AdsHelper::Instance->hideBanner();
}

void UISpinPre::OnShowFinish() {
    SingletonPopup::OnShowFinish();
    if (const int owed = kOwedSlot(); owed >= 0 && !spinning_) Pay(owed);
}

void UISpinPre::AtDisable() {
    if (!AdsHelper::Instance) return;
    AdsHelper::Instance->isShowBNAdsMob = false;
    ShowTopBanner("bn_default");
}

void UISpinPre::initListAnimal4SpinwhenNewDay() {
    std::vector<std::string> animals;
    for (size_t index = 0; index < arrNameAnimals.size(); ++index) animals.push_back(ToText(index));
    Random::Shuffle(animals);
    animals.resize(kAnimalSlots);
    Settings::SetText(kAnimalsKey, Join(animals, ","));
}

void UISpinPre::initSpin() {
    if (Settings::GetText(kAnimalsKey).size() < kShortestAnimalList) initListAnimal4SpinwhenNewDay();
    const std::vector<std::string> stored = Split(Settings::GetText(kAnimalsKey), ',');
    for (size_t slot = 0; slot < kAnimalSlots; ++slot) {
        const int animal = slot < stored.size() ? TryParseInt(stored[slot]).value_or(-1) : -1;
        if (animal >= 0 && animal < std::ssize(arrNameAnimals)) arrIdAnimal[slot] = animal;
        animalIcons[slot]->SetSpriteName(arrNameAnimals[arrIdAnimal[slot]]);
    }
}

void UISpinPre::RefreshPayButtons() {
    btSpinTicket->object.SetActive(HasTicket());
    btSpinGem->object.SetActive(!HasTicket());
}

void UISpinPre::SetStateButton(bool state) {
    for (const Ref<ui::ButtonWidget>& button : {btSpinAds, btSpinTicket, btSpinGem}) button->SetInteractable(state);
}

void UISpinPre::OnClickSpinAds() {
    WatchAdFor(this, "ads_spin", [this] { spin(); });
}

void UISpinPre::OnClickSpinTicket() {
    if (!HasTicket()) return;
    GameRes::AddRes(RES_type::SPIN_TICKET, -1, "spin");
    spin();
}

void UISpinPre::OnClickSpinGem() {
    if (GameRes::getRes(RES_type::CRYSTAL) < kGemPrice) return OpenMoneyPage(/*overlay=*/true);
    GameRes::AddRes(RES_type::CRYSTAL, -kGemPrice, "spin");
    spin();
}

void UISpinPre::spin() {
    SetStateButton(false);
    spinning_ = true;
    kOwedSlot.Set(SpinMc->Spin([this](int slot) {
        spinning_ = false;
        Pay(slot);
        SetStateButton(true);
        Start(WaitingCloseRcv());
    }));
}

// A ticket won comes into the purse with the reward popup, so the pay buttons look again a frame later.
Routine UISpinPre::WaitingCloseRcv() {
    co_await NextFrame();
    RefreshPayButtons();
}

void UISpinPre::Pay(int slot) {
    kOwedSlot.Set(-1);
    if (slot < PrizeWheel::kSlots) ItemManager::Instance->ShowReward(PrizeOf(slot), /*isX2=*/false, /*isShowX2=*/true);
}

ItemInfo UISpinPre::PrizeOf(int slot) const {
    if (slot < std::ssize(kMoneyPrizes)) return {kMoneyPrizes[slot].first, kMoneyPrizes[slot].second};
    return {RES_type::ANIMAL, 1, Concat("Animal-", arrNameAnimals[arrIdAnimal.at(slot - kMoneyPrizes.size())])};
}
