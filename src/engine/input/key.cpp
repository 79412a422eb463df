/*
 * Turns the name of a key into its Key: single letters and digits are computed from the order of
 * the enum, and the other names are looked up in a table.
 */
#include "engine/input/key.h"

#include <string>
#include <utility>

#include "base/text.h"

namespace {

constexpr std::pair<std::string_view, Key> kNames[] = {
    {"left", Key::Left},     {"right", Key::Right},   {"up", Key::Up},        {"down", Key::Down},
    {"escape", Key::Escape}, {"back", Key::Escape},   {"space", Key::Space},  {"return", Key::Return},
    {"enter", Key::Return},  {"tab", Key::Tab},       {"home", Key::Home},    {"backspace", Key::Backspace},
    {"end", Key::End},       {"delete", Key::Delete}, {"ctrl", Key::Control}, {"shift", Key::Shift},
};

}  // namespace

std::optional<Key> FindKey(std::string_view name) {
    const std::string lower = ToLower(name);
    // Relies on A to Z being the first values of Key, in order: "c" gives 2, which is Key::C. An
    // empty name matches nothing here or below.
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return static_cast<Key>(lower[0] - 'a');
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') return Digit(lower[0] - '0');
    for (auto [known, key] : kNames) {
        if (known == lower) return key;
    }
    return std::nullopt;
}
