// The shop's outfit page. A touch puts an owned piece on the player at once; any other is only tried on the preview.
#pragma once

#include <array>

#include "engine/ui/fwd.h"
#include "game/screens/shop/card_list.h"
#include "game/village/catalogue/equipment_data.h"

class PlayerEquip;
class PriceTag;
class TouchToRotate;
class UIInventory;

// One cell of the grid.
class UIEquipItem : public Component {
public:
    // Set by the template.
    Ref<ui::ButtonWidget> btn;
    std::array<Ref<Sprite>, 3> iconBG;  // locked, owned, selected
    Ref<ui::Image> imgBG, icon;
    Ref<Object> lockOb;
    Ref<Object> wornOb;  // the tick on the piece that the player wears

    // The piece must be one of the catalogue's own.
    void Initialized(UIInventory& page, const Equipment& piece);
    void RefreshBG(int selectedId);

private:
    void AtStart() override;

    Ref<UIInventory> inventory_;
    const Equipment* equip_ = nullptr;
};

class UIInventory : public CardList<UIEquipItem> {
public:
    // Set by the template.
    std::vector<Ref<ui::TabWidget>> equipBtn;  // by EquipType
    Ref<ui::ButtonWidget> selectButton;        // takes the piece off
    Ref<PriceTag> priceTag;
    Ref<ui::Text> nameText;
    Ref<ui::Text> stateText;  // under the name: whether the piece in focus is owned, and worn
    Ref<PlayerEquip> playerEquip;
    Ref<TouchToRotate> toRotate;

    void OnClickPage(EquipType type);
    void SetEquipPreview(const Equipment& piece);
    // Null hides both buttons.
    void SetUpBuyBtn(const Equipment* piece);
    void Refresh(int selectedId);
    void OnClickSelect();
    void OnClickBuy();

private:
    void AtStart() override;
    void AtEnable() override;

    int& Selected(EquipType type) { return selected_[static_cast<int>(type)]; }
    void ShowFocus();
    void TurnToBack();
    void UnLockItem(const Equipment& piece);

    EquipType equipType_ = EquipType::Clothes;
    std::array<int, kEquipTypes.size()> selected_{};  // what has been chosen on this page; 0 is nothing
    const Equipment* equip_ = nullptr;                // the piece of the buy area
};
