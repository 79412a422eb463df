/*
 * Keeps the hotbar's slots free of duplicates and in step with the stored settings. Changes go
 * through Set, which raises EquipChanged, and the constructor's own listener answers that by
 * saving. What the hand holds is worked out on demand from the selection and building mode.
 */
#include "game/village/stock/equip.h"

#include <algorithm>

#include "base/text.h"
#include "game/creatures/items/item_kinds.h"
#include "game/startup/settings/pref.h"
#include "game/world/blocks/template_manager.h"

namespace {

std::string KeyOf(int slot) { return Concat("Equip", slot); }

bool IsSame(const Item& a, const Item& b) {
    return a.Info.Type == b.Info.Type && a.Info.MetaInfo == b.Info.MetaInfo && a.Info.MetaInfoStr == b.Info.MetaInfoStr;
}

// A plant is stored by its name alone.
void LookUpId(PlantItem& plant) {
    if (!TemplateManager::Instance) return;
    const auto& plants = TemplateManager::Instance->Plants;
    const auto found = std::ranges::find(plants, plant.Info.MetaInfoStr, &TemplateManager::Plant::Name);
    if (found != plants.end()) plant.Info.MetaInfo = found->Id;
}

Equip::Slot LoadSlot(int slot) {
    try {
        // A slot that was never stored falls back to its number plus one, so slot 0 reads "1".
        const Equip::Slot item = Item::FromString(Pref::GetString(KeyOf(slot), ToText(slot + 1)));
        if (auto* plant = dynamic_cast<PlantItem*>(item.get())) LookUpId(*plant);
        return item;
    } catch (const FormatError&) {
        return Item::Hand;
    }
}

}  // namespace

Equip::Equip() {
    // Set compares with what a slot already holds, so no slot may be null by then.
    items_.fill(Item::Hand);
    for (int slot = 0; slot < kSlots; ++slot) Set(slot, LoadSlot(slot));
    // Only now, so that loading writes nothing. The event dies with the hotbar.
    EquipChanged.Add(Owner::Forever(), [this](int, const Slot&) { Save(); });
}

void Equip::Set(int slot, Slot item) {
    SetInBuilding(false);
    if (IsSame(*items_.at(slot), *item)) return;

    if (IsSame(*item, *Item::Hand)) {
        item = Item::Hand;
    } else {
        // Other slots are emptied before the item goes in, or the loop would clear its new place
        // too. The inner call passes the hand, which skips this loop, so the recursion ends there.
        // Moving an item from slot 1 to 3 raises the event for 1, then for 3.
        for (int other = 0; other < kSlots; ++other) {
            if (IsSame(*items_[other], *item)) Set(other, Item::Hand);
        }
    }
    items_[slot] = item;
    EquipChanged.Raise(slot, item);
}

void Equip::SetOnHand(int slot) {
    onHand_ = slot;
    OnHandChanged.Raise(onHand_, OnHandItem());
}

void Equip::SetInBuilding(bool inBuilding) {
    inBuilding_ = inBuilding;
    OnHandChanged.Raise(onHand_, OnHandItem());
}

Equip::Slot Equip::OnHandItem() const { return inBuilding_ ? Item::Hand : items_.at(onHand_); }

void Equip::Save() const {
    for (int slot = 0; slot < kSlots; ++slot) Pref::SetString(KeyOf(slot), items_[slot]->ToString());
}
