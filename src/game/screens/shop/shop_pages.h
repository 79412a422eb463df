// The shop's four lists.
#pragma once

#include "game/screens/shop/card_list.h"
#include "game/screens/shop/offer_buttons.h"

// Its offers carry no review flag, so no card is hidden after the fill.
class ShopPackage : public CardList<BuyItemButton> {
public:
    void Initialized(const std::vector<UIShopData::PackageShopData>& offers) { Fill(offers); }
};

class ShopMoney : public CardList<BuyItemButton> {
public:
    void Initialized(const std::vector<UIShopData::ItemShopData>& offers);
};

class ShopPet : public CardList<BuyPetButton> {
public:
    void Initialized(const std::vector<UIShopData::PetShopData>& offers) { Fill(offers); }
};

// Its wares come from the mounts table, not from the shop's offers.
class ShopRider : public CardList<BuyRiderButton> {
public:
    // The first time, it also previews the first mount.
    void Initialized(const std::vector<MountsData::MountsInfo>& mounts);

private:
    // Stays true while the list has been filled only with nothing.
    bool isSetDef_ = true;
};
