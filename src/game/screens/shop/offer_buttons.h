// The cards in the shop's lists. Each shows one offer and sells it.
#pragma once

#include <vector>

#include "game/screens/shop/checkout.h"
#include "game/screens/shop/ui_shop_data.h"
#include "game/village/catalogue/mounts_data.h"

class PlayerEquip;
class PlayerMounts;
namespace UIExtensions {
class AtlasImage;
}

class OfferButton : public Component {
public:
    // Set by the template.
    Ref<ui::Text> titleText;
    Ref<PriceTag> priceTag;
    Ref<ui::ButtonWidget> previewButton;  // optional

    virtual void OnClickBuy() = 0;
    virtual void OnClickPreview() {}

protected:
    void AtStart() override;
};

// Gold, gems and tickets.
class BuyItemButton : public OfferButton {
public:
    // Set by the template.
    Ref<ui::Image> previewIcon;
    std::vector<Ref<ui::Text>> amountText;  // each in a line of its own, with its icon
    std::vector<Ref<ui::Image>> itemIcon;
    Ref<Object> firstObject;  // the badge of the first purchase's bonus
    Ref<ui::Text> firstAmount;

    UIShopData::BaseShopData baseItem;

    void Initialized(const UIShopData::BaseShopData& offer);
    void OnClickBuy() override;

private:
    bool HasBonus() const;
    void Draw();
    void Grant();
};

class BuyPetButton : public OfferButton {
public:
    // Set by the template.
    Ref<UIExtensions::AtlasImage> previewIcon;
    Ref<Object> preview;  // its children are the pets' models
    Ref<ui::Text> namePreview;

    UIShopData::PetShopData baseItem;

    void Initialized(const UIShopData::PetShopData& pet);
    void OnClickBuy() override;
    void OnClickPreview() override;
};

// Something that is bought once, after which its button selects it.
class ChoiceButton : public OfferButton {
public:
    // Set by the template.
    Ref<ui::Image> previewIcon;
    Ref<ui::ButtonWidget> selectButton;
    Ref<ui::Text> previewNameText;

    void OnClickBuy() override;

protected:
    void Draw(const std::string& name, Ref<Sprite> icon);

private:
    virtual checkout::Keepsake Sale() const = 0;
    virtual bool IsOwned() const = 0;
    virtual bool IsSelected() const = 0;
    virtual void Unlock() = 0;
    virtual void Select() = 0;

    void AtStart() override;
    void Choose();
    void DrawButtons();
};

class BuyRiderButton : public ChoiceButton {
public:
    // Set by the template.
    Ref<PlayerEquip> playerEquip;
    Ref<PlayerMounts> mountsPreview;
    Ref<ui::Text> adsDescText;

    MountsData::MountsInfo baseItem;

    void Initialized(const MountsData::MountsInfo& mount);
    void OnClickPreview() override;

private:
    checkout::Keepsake Sale() const override { return checkout::Keepsake::Mount(baseItem, baseItem.ID); }
    bool IsOwned() const override { return baseItem.isUnlock(); }
    bool IsSelected() const override;
    void Unlock() override;
    void Select() override;
};
