// The sky: a gradient, the sun, and blocky clouds that drift.
#pragma once

class Camera;
struct Destination;
struct View;

#include "base/color.h"

// The sky's colour low down, which is flat: the camera clears to it, and the sky leaves that part of the dome out.
Color SkyBelowTheHorizon(const View& view);
// Fills the pixels that nothing solid has covered, above the horizon.
void DrawSky(const Camera& camera, const Destination& destination, const View& view);
