// Cards of one template, made as they are needed and kept for the next filling.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/template.h"

template <class Card>
class CardList : public Component {
public:
    // Set by the template.
    Template uiItem;
    Ref<Object> content;  // the cards' parent

    std::vector<Ref<Card>> allItems;

protected:
    // Shows so many cards, and hides the rest.
    void SetCount(size_t count) {
        while (allItems.size() < count)
            allItems.push_back(uiItem.Instantiate({.parent = content}).template Get<Card>());
        for (size_t index = 0; index < allItems.size(); ++index) allItems[index]->object.SetActive(index < count);
    }

    template <class Record>
    void Fill(const std::vector<Record>& records) {
        SetCount(records.size());
        for (size_t index = 0; index < records.size(); ++index) allItems[index]->Initialized(records[index]);
    }
};
