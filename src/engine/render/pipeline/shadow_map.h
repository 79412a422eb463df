// The sun's shadows, as a picture of depths taken from the sun.
#pragma once

class Camera;
struct View;

// Draws the map for the ground in front of the camera, and puts it into the view unless nothing casts a shadow there.
void CastShadows(const Camera& camera, View& view);
