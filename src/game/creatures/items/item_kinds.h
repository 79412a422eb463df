// The kinds of item that are used up one at a time. When none is left, the bag offers to get more.
#pragma once

#include "game/world/item.h"

class StockedItem : public Item {
public:
    using Item::Item;

    bool Use(Player& player) override;
};

// A block, or a thing such as a torch that is placed like one. Both are counted in the block stock.
class BlockItem : public StockedItem {
public:
    using StockedItem::StockedItem;

    // A plain block is written as its bare id.
    std::string ToString() const override;
    int Count() const override;
};

class AnimalItem : public StockedItem {
public:
    using StockedItem::StockedItem;
};

class EggItem : public StockedItem {
public:
    using StockedItem::StockedItem;
};

class PlantItem : public StockedItem {
public:
    using StockedItem::StockedItem;
};
