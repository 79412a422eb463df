// The popups that sell one more animal, egg or plant to a player who has run out.
#pragma once

#include <memory>

#include "game/screens/item_info.h"
#include "game/startup/pages/base_popup.h"

class Item;

namespace UIExtensions {
class AtlasImage;
}

namespace ui {
class ModelView;
}

class UIBuyItem : public BasePopup {
public:
    // Set by the template.
    Ref<ui::Text> cost;
    Ref<ui::Image> coinIcon;
    Ref<ui::ButtonWidget> buyButton;
    ItemInfo priceItem;

    virtual void SetItem(std::shared_ptr<Item> item);
    // A player who is short is sent to the shop.
    virtual void OnClickBuy();

protected:
    void SetupUI() override;

private:
    std::shared_ptr<Item> current_;
};

class UIBuyAnimal : public UIBuyItem {
public:
    Ref<ui::ModelView> models;
    Ref<ui::Text> animalName;

    void SetItem(std::shared_ptr<Item> item) override;
};

class UIBuyEgg : public UIBuyItem {
public:
    Ref<ui::ModelView> models;  // shows what hatches
    Ref<UIExtensions::AtlasImage> eggIcon;
    Ref<ui::Text> eggName;
    Ref<ui::Text> lockText;
    Ref<Object> lockObject;

    void SetItem(std::shared_ptr<Item> item) override;
};

class UIBuyPlant : public UIBuyItem {};
