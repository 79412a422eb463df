// An icon with a text beside it.
#pragma once

#include "base/text.h"
#include "engine/ui/ui.h"

// Gives the text. Its parent is the row of both, which has the name.
inline ui::Built<ui::Text> Amount(ui::Parent parent, std::string name, std::string_view icon,
                                  const ui::TextStyle& style = theme::Outlined) {
    auto row = ui::Row(parent, {.gap = style.size / 6}).Named(std::move(name));
    ui::Icon(row, "Icon", icon, style.size * 1.3f);
    return ui::Label(row, "Amount", style);
}

// Writes "+5" into an amount, or hides it with its icon when there is nothing to gain.
inline void ShowGain(ui::Text& amount, int gain) {
    amount.SetText(Format("+{0}", gain));
    amount.object.Parent()->SetActive(gain > 0);
}
