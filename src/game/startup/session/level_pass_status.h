// How a level began or ended, for analytics and the web event log.
#pragma once

#include <array>
#include <string_view>

enum class LevelPassStatus { Play, PlayRe, PlayAgain, Win, WinAgain, Lose, LoseAgain, Skip, End4Re, EndOther };

constexpr std::string_view NameOf(LevelPassStatus status) {
    constexpr std::array kNames{"Play", "PlayRe",    "PlayAgain", "Win",    "WinAgain",
                                "Lose", "LoseAgain", "Skip",      "End4Re", "EndOther"};
    return kNames.at(static_cast<int>(status));
}
