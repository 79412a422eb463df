// The pieces that full-screen ads and banners are both made of.
#pragma once

#include <string_view>

#include "desktop/ads/test_product.h"
#include "engine/ui/ui.h"

namespace desktop {

inline constexpr ui::TextStyle kBrandStyle = theme::Huge.Outlined(Color::Hex(0x2B2350));
inline constexpr ui::TextStyle kSloganStyle = theme::Title.Outlined(Color::Hex(0x2B2350));

// The product's colours over the whole parent. It stops the pointer.
ui::Built<ui::Image> AddBackdrop(ui::Parent parent, const TestProduct& product);
// The product, bobbing before turning rays, in a square of this side.
ui::Built<ui::Element> AddShowpiece(ui::Parent parent, const TestProduct& product, float side);
// A row on a dark ground, for text of this size.
ui::Built<ui::LineLayout> AddPill(ui::Parent parent, std::string name, float textSize);
// "Test ad" and the network's name.
ui::Built<ui::LineLayout> AddTestMark(ui::Parent parent, std::string_view network, float textSize = 22);
ui::Built<ui::LineLayout> AddRating(ui::Parent parent, const TestProduct& product, const ui::TextStyle& style);

}  // namespace desktop
