/*
 * Reads items from their text form and gives the plain behaviour that the special kinds build on.
 * Unreadable text mostly ends as the one shared Hand.
 */
#include "game/world/item.h"

#include "base/text.h"
#include "game/creatures/items/item_kinds.h"
#include "game/startup/settings/pref.h"
#include "game/village/stock/backpack.h"

const std::shared_ptr<Item> Item::Hand = std::make_shared<Item>(ItemInfo{.Type = "Hand"});

std::shared_ptr<Item> Item::FromString(std::string_view itemStr) {
    // ToString writes the hand as "Hand-", with an empty payload, so the start of the text
    // decides.
    if (itemStr.starts_with("Hand")) return Hand;
    if (const auto id = TryParseInt(itemStr)) return std::make_shared<BlockItem>(ItemInfo{"Block", *id});

    const std::vector<std::string> parts = Split(itemStr, '-');
    // Text without a dash and a payload that has one of its own both end here: "A-b-c" has three
    // parts.
    if (parts.size() != 2) return Hand;
    const std::string &kind = parts[0], &payload = parts[1];
    if (kind == "Animal") return std::make_shared<AnimalItem>(ItemInfo{kind, 0, payload});
    if (kind == "Plant") return std::make_shared<PlantItem>(ItemInfo{kind, 0, payload});
    if (kind == "Item") return std::make_shared<BlockItem>(ItemInfo{kind, ParseInt(payload), payload});
    if (kind == "Egg") return std::make_shared<EggItem>(ItemInfo{kind, ParseInt(payload), payload});
    return std::make_shared<Item>(ItemInfo{kind, 0, payload});
}

std::string Item::ToString() const { return Info.Type + "-" + Info.MetaInfoStr; }

int Item::Count() const { return Pref::GetInt(Info.MetaInfoStr); }

void Item::SetCount(int count) { Backpack::Instance().SetItemCount(*this, count); }

// A plain item, such as the hand, takes nothing from a stock and succeeds.
bool Item::Use(Player&) { return true; }
