// Pictures from the installed fonts. Usable from any thread.
#pragma once

#include <optional>
#include <string>

#include "engine/render/bitmap.h"

namespace bake {

// One line in the game's typeface, as high as the font's line.
Bitmap DrawText(const std::string& text, int fontSize, Color color);
// About 128 pixels high. None when the text is not one emoji of the font.
std::optional<Bitmap> DrawEmoji(const std::string& emoji);
// A Material Design icon by name, in a square. None for an unknown name.
std::optional<Bitmap> DrawIcon(const std::string& name, int size, Color color);

}  // namespace bake
