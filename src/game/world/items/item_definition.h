// A kind of item that hangs on the face of a block, such as a torch. A kind registers itself beside its template:
//
//     const ItemRegistration kTorch([] { return ItemDefinition{"Item_50", Template::Load("Items/Torch"), 15}; });
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/template.h"

struct ItemDefinition {
    std::string title;       // its identity in save files: "Item_" and the block id that is refunded
    Template sceneTemplate;  // has a Vantrel::Item on its root
    uint8_t lightIntensity = 0;
    int texture = 0;  // a tile of the block atlas
};

class ItemRegistration {
public:
    // Is run whenever a world loads, after the block table has.
    using Maker = std::function<ItemDefinition()>;

    explicit ItemRegistration(Maker make) { All().push_back(std::move(make)); }
    static std::vector<Maker>& All() {
        static std::vector<Maker> makers;
        return makers;
    }
};
