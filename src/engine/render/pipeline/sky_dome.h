// The sky: a gradient, the sun, and blocky clouds that drift.
#pragma once

class Camera;
struct Destination;
struct View;

// Fills the pixels that nothing solid has covered.
void DrawSky(const Camera& camera, const Destination& destination, const View& view);
