// A picture from the web or another player, as the game takes it: its header is read and held to the limits, and only
// then is it decoded. Whatever the decoder gives must have been let through, at the size that the header declared, or
// the limits could be passed by a header that reads one way here and another way to the decoder.

#include <cstdlib>

#include "engine/render/bitmap.h"
#include "engine/render/picture_header.h"
#include "fuzz/fuzz_target.h"

void ReadInput(std::string_view input) {
    const std::optional<PictureHeader> header = ReadPictureHeader(input);
    const bool isRefused = PictureRefusal(input).has_value();
    const std::optional<Bitmap> picture = Bitmap::DecodeRaster(input);
    if (picture && (isRefused || !header || picture->Size() != header->size)) std::abort();
}
