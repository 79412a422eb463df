// Draws what one camera sees: its shadows, what is solid, the backdrop, and what is blended.
#pragma once

#include "base/geometry.h"

class Camera;
struct Destination;
struct View;

namespace gl {
class Surface;
}

// Without shadows.
View ViewOf(const Camera& camera, const Destination& destination, Rect viewport);

void DrawCamera(const Camera& camera, const Destination& destination, Rect viewport);
// For use outside the drawing phase.
void DrawCameraNow(const Camera& camera, const gl::Surface& surface, Rect viewport);
