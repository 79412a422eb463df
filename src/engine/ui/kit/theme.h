// The colours, text styles and looks that every screen is made of.
#pragma once

#include <string_view>

#include "base/bind.h"
#include "engine/ui/text/text_style.h"

class Sprite;

namespace theme {

inline constexpr Color Cream = Color::Hex(0xFFF6E0);  // panels
inline constexpr Color Sand = Color::Hex(0xF3E2B8);   // cells
inline constexpr Color Ink = Color::Hex(0x4A3222);    // text on panels, outlines
inline constexpr Color FadedInk = Color::Hex(0x8C7355);
inline constexpr Color Brick = Color::Hex(0xD9603B);       // title ribbons, the selected tab
inline constexpr Color Green = Color::Hex(0x5DBB46);       // confirm, buy
inline constexpr Color Blue = Color::Hex(0x3AA0E8);        // watch an ad, neutral actions
inline constexpr Color Gold = Color::Hex(0xFFC233);        // rewards, selection, progress
inline constexpr Color Red = Color::Hex(0xE5484D);         // close, warnings, red dots
inline constexpr Color Dusk = Color::Hex(0x1C2638, 0.6f);  // dims what lies behind a dialog

// Ink, for panels. Vary any style in place: theme::Body.Sized(28).Aligned(ui::Left).Colored(theme::Red).
inline constexpr ui::TextStyle Heading{.size = 32, .color = Ink};
inline constexpr ui::TextStyle Body{.size = 24, .color = Ink};
inline constexpr ui::TextStyle Small{.size = 19, .color = Ink};
inline constexpr ui::TextStyle Hint{.size = 19, .color = FadedInk};
// White with a dark outline, for the world, coloured surfaces and amounts.
inline constexpr ui::TextStyle Huge{.size = 64, .outlineColor = Ink, .outlineWidth = 0.09f};
inline constexpr ui::TextStyle Title{.size = 34, .outlineColor = Ink};
inline constexpr ui::TextStyle Outlined{.size = 26, .outlineColor = Ink};
inline constexpr ui::TextStyle SmallOutlined{.size = 19, .outlineColor = Ink, .outlineWidth = 0.13f};

// A nine-sliced surface, and the text that goes on it.
struct Look {
    std::string_view sprite;
    ui::TextStyle text = Outlined;
    float lip = 0;  // the darker edge at the bottom, above which the content is centred
};

// Buttons
inline constexpr Look Confirm{"button_green", Outlined, 6};  // also: buy
inline constexpr Look Neutral{"button_blue", Outlined, 6};   // also: watch an ad
inline constexpr Look Reward{"button_gold", Outlined, 6};
inline constexpr Look Danger{"button_red", Outlined, 6};
inline constexpr Look Ribbon{"ribbon", Title, 6};
inline constexpr Look Plain{"button_cream", Body, 6};
inline constexpr Look Special{"button_purple", Outlined, 6};
inline constexpr Look Dark{"button_slate", Outlined, 6};
inline constexpr Look Bare{""};  // nothing but the content

// Surfaces
inline constexpr Look Paper{"panel", Body};  // a dialog's panel
inline constexpr Look Card{"card", Body};    // cream and outlined, for notices over the world
inline constexpr Look Tile{"cell", Body};    // sand, for cells and rows on a panel
inline constexpr Look SelectedTile{"cell_selected", Body};
inline constexpr Look Slot{"slot", Body};
inline constexpr Look SelectedSlot{"slot_selected", Body};
inline constexpr Look RestingTab{"tab", Body};
inline constexpr Look SelectedTab{"tab_selected", Outlined.Sized(24)};
inline constexpr Look Well{"inset", Body};  // sunken, behind lists and pictures
inline constexpr Look Glass{"tray"};        // dark and see-through, over the world
inline constexpr Look Rounded{"rounded"};   // white, for tinting

// A sprite of the kit (assets/sprites/kit.sprites) by name, or any other by its resource path. An empty name gives an
// empty Ref, and an unknown one throws.
Ref<Sprite> GetSprite(std::string_view name);

// What a pressed button sounds like. A game replaces it to follow its own sound switch.
extern Action clickSound;

}  // namespace theme
