/*
 * Checks the equipment slots: how they load from the settings, how an item moves between them and
 * what the hand holds. Contents is often given a new Equip, which shows what was stored and not
 * what an earlier object remembers.
 */
#include "game/village/stock/equip.h"

#include "base/text.h"
#include "game/startup/settings/pref.h"
#include "game/world/item.h"
#include "support/engine_test.h"

namespace {

using EquipTest = EngineTest;

std::string Contents(const Equip& equip) {
    std::vector<std::string> slots;
    for (int slot = 0; slot < Equip::kSlots; ++slot) slots.push_back(equip[slot]->ToString());
    return Join(slots, " ");
}

TEST_F(EquipTest, LoadingMendsBadSlotsAndWritesNothing) {
    EXPECT_EQ(Contents(Equip()), "1 2 3 4 5");

    Pref::SetString("Equip0", "Egg-x");
    Pref::SetString("Equip1", "Animal-zhu");
    Pref::SetString("Equip2", "5");
    // Slot 2 is emptied because its 5 is also the default of slot 4.
    EXPECT_EQ(Contents(Equip()), "Hand- Animal-zhu Hand- 4 5");
    EXPECT_FALSE(Pref::HasKey("Equip3"));
}

TEST_F(EquipTest, AnItemLiesInOneSlotOnly) {
    Equip equip;
    std::string changes;
    equip.EquipChanged.Add(Owner::Forever(), [&](int slot, const Equip::Slot& item) {
        changes += Concat(slot, "=", item->ToString(), " ");
    });

    equip.Set(2, Item::FromString("5"));
    equip.Set(2, Item::FromString("5"));
    equip.Set(0, Item::Hand);
    // The old slot is emptied before the new one is filled, and setting the same item again
    // reports nothing.
    EXPECT_EQ(changes, "4=Hand- 2=5 0=Hand- ");
    EXPECT_EQ(Contents(Equip()), "Hand- 2 5 4 Hand-");
}

TEST_F(EquipTest, BuildingModeEmptiesTheHandUntilASlotIsSet) {
    Equip equip;
    equip.SetOnHand(3);
    equip.SetInBuilding(true);
    EXPECT_EQ(equip.OnHandItem(), Item::Hand);
    equip.Set(0, Item::FromString("1"));
    // Setting slot 0 ends building mode, but the hand still points at slot 3, which holds 4.
    EXPECT_EQ(equip.OnHandItem()->ToString(), "4");
}

}  // namespace
