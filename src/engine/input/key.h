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
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::Control) + 1;

constexpr bool IsLetter(Key key) { return key <= Key::Z; }

// "W", "Left", "Escape", "Ctrl" and so on, in any case. "Back" is another name of Escape.
std::optional<Key> FindKey(std::string_view name);
