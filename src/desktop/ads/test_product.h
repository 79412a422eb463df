// The invented products that all test ads advertise. Their pictures are in assets/desktop/ads.
#pragma once

#include <string>
#include <string_view>

namespace desktop {

struct TestProduct {
    std::string_view id;
    std::string name;
    std::string slogan;
    std::string description;
    std::string callToAction;
    std::string maker;
    std::string price;
    double rating;

    // The resource path of the product alone, or with the suffix "_backdrop", "_scene" or "_icon".
    std::string Picture(std::string_view suffix = "") const;

    // They take turns, which leaves the game's random numbers alone.
    static const TestProduct& InTurn(int turn);
};

}  // namespace desktop
