// The window, and the screen that the game sees in it. The screen fills the window, except that it gets bars when the
// window cannot follow the game's orientation: a landscape screen is then 4:3 and an upright one as UprightWidth says.
// Nothing is opened until the first drawing, or until Open is called.
#pragma once

#include <stdexcept>
#include <string_view>

#include "base/event.h"
#include "base/geometry.h"

class Bitmap;

enum class Orientation { Landscape, Portrait };

// There is no window or no usable OpenGL. The text is fit to show to the player.
class DisplayError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class Display {
public:
    // Starts SDL's video and events, and makes the window and its OpenGL ES 3 context. Throws DisplayError.
    static void Open();
    static bool IsOpen();
    // For the end of the program: nothing can be drawn afterwards.
    static void Close();
    // Shows a message box, where that is possible. Works without a window.
    static void Alert(std::string_view text);

    // The screen, in pixels. The render scale does not change it.
    static Int2 Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static float Aspect() { return static_cast<float>(Width()) / Height(); }
    // That of a phone whose display has this many pixels, so that what is sized in inches keeps its share of the
    // screen.
    static float Dpi();
    // A window has no notch, so this is the whole screen.
    static Rect SafeArea() { return {{0, 0}, Size()}; }
    static inline Event<> sizeChanged;

    // The window, bars included. It starts at 1280 by 720.
    // That first size, on a desktop with so much usable room: on a smaller one the window keeps its shape and leaves
    // a margin for its frame.
    static Int2 FirstWindowSize(Int2 desktop);
    static Int2 WindowSize();
    static void SetWindowSize(Int2 size);
    // To be called when the system reports a new size of the window.
    static void FollowWindow();
    // From a position in the window (top left, y down) to one on the screen (bottom left, y up).
    static Vec2 WindowToScreen(Vec2 position);
    static Vec2 ScreenToWindow(Vec2 position);

    // Turns the window as well, where the desktop lets it.
    // An upright screen is 9:16, except where that would be too narrow for the interface to keep its text at full
    // size: a screen less tall than 1280 grows wider, up to 720 and at most to 3:4. Bars and a window turned on a low
    // desktop take this shape.
    static int UprightWidth(int height);
    static void SetOrientation(Orientation orientation);
    static Orientation GetOrientation();

    // The resolution of the 3D view as a share of the screen's, in 0.25..1. The interface stays sharp.
    static void SetRenderScale(float scale);
    static float RenderScale();
    // Samples a pixel of the 3D view, which smooth its edges from 2 on; 0 or 1 for none. The interface is not smoothed.
    static void SetAntiAliasing(int samples);
    static int AntiAliasing();

    static void SetTitle(std::string_view title);
    static void SetIcon(const Bitmap& icon);
    static void SetVerticalSync(bool on);

    // For the drawing code: the screen's bottom left corner in the window, and showing what has been drawn.
    static Int2 Corner();
    static void Present();
};
