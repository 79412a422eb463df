// Which of the game's canvases lies over which. A game mode's own canvases stay below kLoading.
#pragma once

namespace canvas_order {

inline constexpr int kScreens = 10;
inline constexpr int kLoading = 90;
inline constexpr int kPopups = 100;
inline constexpr int kRaisedToolbar = 150;  // while the bag is open
inline constexpr int kTransitions = 200;
inline constexpr int kSplash = 300;
inline constexpr int kStartUpPopups = 400;
inline constexpr int kUpdatePopup = 500;
inline constexpr int kReadouts = 600;

}  // namespace canvas_order
