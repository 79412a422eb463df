// What the four managers do alike with their lists of records.
#pragma once

#include <algorithm>
#include <vector>

#include "base/random.h"
#include "game/brawler/items/base_item_child.h"

namespace brawlix {

template <class Item>
using ItemList = std::vector<Ref<Item>>;

template <class Item>
void NumberItems(const ItemList<Item>& items) {
    for (int index = 0; const Ref<Item>& item : items) item->idxItem = index++;
}

template <class Item>
Ref<Item> FindItem(const ItemList<Item>& items, const BaseItemChild& wanted) {
    const auto found = std::ranges::find_if(items, [&](const Ref<Item>& item) { return item.Get() == &wanted; });
    return found == items.end() ? Ref<Item>() : *found;
}

template <class Item>
Ref<Item> FindSelected(const ItemList<Item>& items) {
    const auto found = std::ranges::find_if(items, [](const Ref<Item>& item) { return item->isItemSelected(); });
    return found == items.end() ? Ref<Item>() : *found;
}

template <class Item>
Ref<Item> DrawLocked(ItemList<Item> items) {
    std::erase_if(items, [](const Ref<Item>& item) { return item->checkUnlock(); });
    return items.empty() ? Ref<Item>() : Random::Pick(items);
}

template <class T>
T TakeAtRandom(std::vector<T>& list) {
    const auto place = list.begin() + Random::Range(0, static_cast<int>(list.size()));
    T taken = *place;
    list.erase(place);
    return taken;
}

// Each record once for every fighter that its idle models would equip.
template <class Item>
ItemList<Item> ByIdleModels(const ItemList<Item>& items) {
    ItemList<Item> list;
    for (const Ref<Item>& item : items) list.insert(list.end(), item->getTotalFreeItem(), item);
    return list;
}

// What the bots of a match draw from. It favours the models that are there already, and holds nothing else once it
// would be longer than `cap`.
template <class Item>
ItemList<Item> MakeDrawList(const ItemList<Item>& items, size_t cap) {
    ItemList<Item> list = ByIdleModels(items);
    if (list.size() + items.size() <= cap) list.insert(list.begin(), items.rbegin(), items.rend());
    return list;
}

template <class Item>
Ref<Item> DrawForBot(ItemList<Item>& drawList, const ItemList<Item>& all) {
    return drawList.empty() ? Random::Pick(all) : TakeAtRandom(drawList);
}

}  // namespace brawlix
