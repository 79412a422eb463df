// The networks that hand out ad boards, and the sizes of board that a requester may ask for.
#pragma once

#include <cstdint>

enum AdCanvasType : int32_t {
    GadsMe = 0,
    AdVerty = 1,
    Bidstack = 2,
    Google = 3,
    Greedy = 4,  // no network of its own: the test provider registers under it
    AdMy = 5,
};

enum AdCanvasSize : int32_t {
    Size6x5 = 0,
    Size_3f_6x5 = 1,  // three faces round a post; never turns
    Size32x5 = 2,
    Size4x3Video = 3,
    Size300x600 = 4,
    Size960x540 = 5,
};

// How a board faces its target.
enum AdCanvasLookAt : int32_t {
    kLookAtNever = 0,
    kLookAtEachFrame = 1,
    kLookAtOnce = 2,
};
