// The keys that the game can tell apart.
#pragma once

#include <optional>
#include <string_view>

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down,
    Escape,  // a phone's back key
    Space, Return, Tab, Backspace, Delete, Home, End, Control,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,  // the row above the letters
    Shift,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::Shift) + 1;

constexpr bool IsLetter(Key key) { return key <= Key::Z; }
constexpr Key Digit(int number) { return static_cast<Key>(static_cast<int>(Key::Digit0) + number); }

// "W", "Left", "Escape", "Ctrl", "1" and so on, in any case. "Back" is another name of Escape.
std::optional<Key> FindKey(std::string_view name);
