// A label that shows how many of an item the player has, and follows the stock.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

class Item;

class ItemCountDisplay : public Component {
public:
    // Set by the template.
    Ref<ui::Text> text;

    // The hand, or none, clears the label. A kind that is not counted leaves it as it is.
    void SetItem(std::shared_ptr<Item> item);

private:
    void AtStart() override;
    void Refresh();
    void Show(int count);
    bool IsInBlockStock() const;

    std::shared_ptr<Item> item_;
};
