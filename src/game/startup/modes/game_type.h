// The games that the main menu offers.
#pragma once

#include <array>
#include <string_view>

enum class GameType {
    Mortarvale,  // the block world
    Ridgeleap,   // the runner
    Brawlix,     // the arena brawler
    Quillfen,    // hidden, and not packaged with this build
};

constexpr std::string_view NameOf(GameType type) {
    constexpr std::array kNames{"Mortarvale", "Ridgeleap", "Brawlix", "Quillfen"};
    return kNames.at(static_cast<int>(type));
}
