// The overlay canvas, and the builders that give the runner's screens their large, translated texts and buttons.
#pragma once

#include "engine/ui/ui.h"

namespace runner {

class ZentavoCanvas;

ZentavoCanvas& AddOverlay(Object& parent);

// Portrait screens are held closer, but have fewer things on them: everything is a size larger than the kit's.
inline constexpr ui::TextStyle kBodyText = theme::Body.Sized(32);
inline constexpr ui::TextStyle kButtonText = theme::Outlined.Sized(36);
// The screens are laid out to fit a 3:4 phone as well, which is the room that a low desktop window gives them.
inline constexpr Vec2 kLeastCanvas{720, 960};

// Makes a label show the translation of a key, anew each time that it is enabled.
void Translate(ui::Text& label, std::string key);
ui::Built<ui::Text> KeyLabel(ui::Parent parent, std::string name, const ui::TextStyle& style, std::string key);
inline constexpr float kButtonWidth = 400;
// Of each of two buttons side by side in a dialog.
inline constexpr float kPairedButtonWidth = 240;

// 400 by 100. The options' text is a key.
ui::Built<ui::ButtonWidget> KeyButton(ui::Parent parent, std::string name, ui::ButtonOptions options);
// A dialog 600 wide whose title is a key.
ui::DialogParts KeyDialog(ui::Parent parent, ui::DialogOptions options);

}  // namespace runner
