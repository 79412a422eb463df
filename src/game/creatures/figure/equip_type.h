// The slots of an outfit.
#pragma once

#include <array>
#include <string_view>

// Defines the outfit slots and a list for looping over them; enum, list and names must keep the
// same order, as NameOf indexes by value.
enum class EquipType { Hat, Clothes, Shoes, Bag, Weapon };

inline constexpr std::array kEquipTypes{EquipType::Hat, EquipType::Clothes, EquipType::Shoes, EquipType::Bag,
                                        EquipType::Weapon};

// The names also form the keys of the stored choices, such as "equip_Hat", so a renamed slot would
// lose its stored choice.
constexpr std::string_view NameOf(EquipType type) {
    return std::array{"Hat", "Clothes", "Shoes", "Bag", "Weapon"}[static_cast<int>(type)];
}
