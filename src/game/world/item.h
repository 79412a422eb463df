// Whatever the player can hold in the hotbar, keep in the bag, buy or receive. Not to be confused with Vantrel::Item,
// an object that stands in the world.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class Player;

class Item {
public:
    struct ItemInfo {
        std::string Type;         // "Hand", "Block", "Item", "Animal", "Egg", "Plant" or another word
        int MetaInfo = 0;         // the block id of a block, a world item or an egg
        std::string MetaInfoStr;  // what follows the dash in the text form; also the key of the stored count
    };

    // What every empty hotbar slot holds.
    static const std::shared_ptr<Item> Hand;

    ItemInfo Info;

    explicit Item(ItemInfo info) : Info(std::move(info)) {}
    virtual ~Item() = default;

    // Reads what ToString writes: a plain block id, or "Kind-payload". Anything else is the hand. Throws FormatError
    // when the payload of an "Item" or an "Egg" is no number.
    static std::shared_ptr<Item> FromString(std::string_view itemStr);

    virtual std::string ToString() const;
    virtual int Count() const;
    virtual void SetCount(int count);
    // Takes one from the stock; false when there is none.
    virtual bool Use(Player& player);
};
