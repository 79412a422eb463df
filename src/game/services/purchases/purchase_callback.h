// How a purchase ended, for the screen that started it.
#pragma once

#include <functional>
#include <string>

struct PurchaseCallback {
    static constexpr int kFailed = 0;
    static constexpr int kPurchased = 1;

    int status = kFailed;
    std::string skuid;  // the store's id of the product, not the game's

    bool Succeeded() const { return status == kPurchased; }
};

// Hand one over through Bind.
using PurchaseHandler = std::function<void(const PurchaseCallback&)>;
