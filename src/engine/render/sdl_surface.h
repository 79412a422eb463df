// Passes pictures between bitmaps and SDL, whose rows run from the top down. For the engine's own source files.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/bitmap.h"

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

// Throws when SDL cannot make a surface of this size.
SdlSurface ToSdlSurface(const Bitmap& bitmap);
// From any pixel format.
Bitmap ToBitmap(SDL_Surface& surface);
