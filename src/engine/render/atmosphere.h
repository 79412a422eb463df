// Light, fog, sky and shadows. There is one set of them, shared by all cameras, and it may be changed at any time. The
// engine puts them back as they began when it shuts down.
#pragma once

#include "base/color.h"

struct Sun {
    Vec3 direction{0.36f, -0.8f, 0.48f};  // in which the light travels
    Color color{0.42f, 0.38f, 0.3f};      // added to the ambient light on a face that looks at the sun
};

struct Fog {
    bool on = false;
    Color color = Color::Hex(0xCDE9FB);
    float start = 48;
    float end = 96;  // nothing shows from this distance on
    // A thick medium, such as water. When 3 / density is nearer than `end`, the fog reaches from the eye to that
    // distance, and hides the sky.
    float density = 0;
    // A fog that rises from the ground: it thickens from `top` down to `bottom`, where nothing shows. None while the
    // two are equal.
    float top = 0;
    float bottom = 0;
};

struct Sky {
    Color zenith = Color::Hex(0x4AA3EE);
    Color horizon = Color::Hex(0xCDE9FB);  // the fog's colour takes its place while there is fog
    Color sun = Color::Hex(0xFFF6C8);      // clear for none
    Color clouds = kWhite;                 // clear for none
};

// The shadows that the sun casts. While they are off, every BlobShadow shows instead.
struct Shadows {
    enum class Resolution { Low, High };

    bool on = false;
    Resolution resolution = Resolution::Low;
    float distance = 30;  // how far from the camera they reach
};

class Atmosphere {
public:
    static constexpr Color kFirstAmbient{0.74f, 0.76f, 0.82f};
    static inline Color ambient = kFirstAmbient;
    static inline Sun sun;
    static inline Fog fog;
    static inline Sky sky;
    static inline Shadows shadows;
};
