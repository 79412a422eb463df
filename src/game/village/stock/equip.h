// The hotbar: five slots, of which the selected one is held in the hand. The slots are stored; the selection is not.
#pragma once

#include <array>
#include <memory>

#include "base/event.h"

class Item;

class Equip {
public:
    static constexpr int kSlots = 5;
    using Slot = std::shared_ptr<Item>;  // never null: an empty slot holds the hand

    Event<int, const Slot&> EquipChanged;   // a slot, and what it holds now
    Event<int, const Slot&> OnHandChanged;  // the selected slot, and what the hand holds

    // Loads the slots.
    Equip();
    Equip(const Equip&) = delete;
    Equip& operator=(const Equip&) = delete;

    const Slot& operator[](int slot) const { return items_.at(slot); }
    // Ends building mode. An item lies in one slot only, so any other that holds it is emptied.
    void Set(int slot, Slot item);

    int OnHand() const { return onHand_; }
    void SetOnHand(int slot);
    // In building mode the selected slot shows the block that a site has just taken, and the hand stays empty.
    bool InBuilding() const { return inBuilding_; }
    void SetInBuilding(bool inBuilding);
    Slot OnHandItem() const;

private:
    void Save() const;

    std::array<Slot, kSlots> items_;
    int onHand_ = 0;
    bool inBuilding_ = false;
};
