// How a texture is read between its pixels, beyond its edges and from afar.
#pragma once

struct Sampling {
    bool pixelated = false;  // square pixels from near by, instead of a blur
    bool repeat = false;     // instead of continuing the edge
    bool mipmaps = false;    // keeps it from shimmering far away

    bool operator==(const Sampling&) const = default;
};
