// Draws a frame: the cameras from the lowest depth up, each followed by the interface that hangs on it, and then the
// overlay. This happens by itself in every frame's drawing phase.
#pragma once

#include "base/event.h"
#include "engine/render/bitmap.h"

struct DrawList;

class Drawing {
public:
    // While it is off, frames touch neither window nor OpenGL, but renderers still learn whether they are seen, and
    // pictures can still be taken. It starts off, and is off again once the engine shuts down: whoever shows the game
    // to a person switches it on.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // The screen as it looks at this moment, without bars and fully opaque.
    static Bitmap ReadScreen();

    // Raised before anything is drawn, for geometry that is rebuilt only when needed. Not raised in undrawn frames.
    static inline Event<> preparing;
    // Raised after each camera that draws to the screen, and once more for the overlay; `DrawList::camera` tells which.
    // The calls are drawn in the order given, at full resolution, over all that came before. They start with an empty
    // depth buffer, so that models inside the interface can use it.
    static inline Event<DrawList&> collectingInterface;

    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
        int shaderChanges = 0;
    };
    // Of the latest frame or picture that was drawn.
    static Statistics LastStatistics();
};
