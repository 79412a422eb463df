// The menu's lucky wheel: gold, gems or one of five animals, for an ad, a ticket or some gems.
#pragma once

#include <array>

#include "game/screens/item_info.h"
#include "game/startup/pages/base_popup.h"

class PrizeWheel;
namespace UIExtensions {
class AtlasImage;
}

class UISpinPre : public SingletonPopup<UISpinPre> {
public:
    static constexpr int kGemPrice = 15;
    // The slots before the animals'.
    static constexpr std::array<std::pair<RES_type, int>, 3> kMoneyPrizes{
        {{RES_type::GOLD, 1000}, {RES_type::GOLD, 1250}, {RES_type::CRYSTAL, 15}}};
    static constexpr size_t kAnimalSlots = 5;
    static constexpr std::array arrNameAnimals{"xiong", "mao", "niu",   "ji",  "lu",    "yazi", "changjinglu", "tuzi",
                                               "hema",  "ma",  "shizi", "zhu", "xiniu", "yang", "lang",        "baozi"};

    // Set by the template.
    Ref<ui::ButtonWidget> btSpinAds, btSpinTicket, btSpinGem;
    Ref<PrizeWheel> SpinMc;
    std::array<Ref<UIExtensions::AtlasImage>, kAnimalSlots> animalIcons;

    // Places in arrNameAnimals.
    std::array<int, kAnimalSlots> arrIdAnimal{0, 1, 2, 3, 4};

    void OnClickSpinAds();
    void OnClickSpinTicket();
    void OnClickSpinGem();
    ItemInfo PrizeOf(int slot) const;

    // Chooses and stores the five animals. Despite its name, that happens once for an installation.
    static void initListAnimal4SpinwhenNewDay();

private:
    void AtEnable() override;
    void OnShowFinish() override;
    void AtDisable() override;
    void initSpin();
    void spin();
    void Pay(int slot);
    void SetStateButton(bool state);
    void RefreshPayButtons();
    Routine WaitingCloseRcv();

    bool spinning_ = false;
};
