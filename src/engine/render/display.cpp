/*
 * Keeps one window with its OpenGL context, and derives from the window's size and the orientation
 * the screen that the game draws on. The state lives in a single Window that exists before
 * anything is opened, so a title, icon or vertical sync chosen early is applied by Open. Size
 * works the screen out afresh at each call. SetWindowSize, FollowWindow and SetOrientation make
 * their changes through ChangeScreen, which tells listeners when the screen comes out different.
 */
#include "engine/render/display.h"

#include <SDL.h>
#include <fmt/format.h>

#include <optional>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/gl/state.h"
#include "engine/render/sdl_surface.h"
#include "engine/scene/frame.h"

namespace {

constexpr Int2 kFirstSize{1280, 720};
constexpr int kSmallestSide = 320;
constexpr float kPhoneShape = 16.0f / 9;  // the long side over the short one
constexpr float kWidestUprightShape = 3.0f / 4;
// A landscape screen in a window that stands on end: the interface is laid out for this shape as well.
constexpr float kSquarestLandscapeShape = 4.0f / 3;
constexpr float kPhoneShortSideInches = 2.7f;
constexpr float kLowestRenderScale = 0.25f;
// Leaves room for the window's frame.
constexpr float kLargestShareOfDesktop = 0.92f;

// While `handle` is null, `size` is the size that the window will be made with.
struct Window {
    SDL_Window* handle = nullptr;
    SDL_GLContext context = nullptr;
    Int2 size = kFirstSize;
    Int2 landscapeSize = kFirstSize;  // to return to after portrait
    Orientation orientation = Orientation::Landscape;
    float renderScale = 1;
    int antiAliasing = 0;
    bool verticalSync = true;
    std::string title;
    Bitmap icon;
};

Window& TheWindow() {
    static Window window;
    return window;
}

[[noreturn]] void Fail(std::string_view what) {
    // The text is put together before Close, whose own SDL calls could replace the error message.
    std::string text = fmt::format("{} ({})", what, SDL_GetError());
    Display::Close();
    throw DisplayError(text);
}

// Needs SDL's video to be running, as the driver has no name before that. UsableDesktop and Resize
// therefore test the handle first.
bool IsOffscreen() { return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen"; }

void ApplyIcon(Window& window) {
    // Called both when an icon is set and when a window is made, so the order of the two does not
    // matter.
    if (window.handle && !window.icon.IsEmpty()) SDL_SetWindowIcon(window.handle, ToSdlSurface(window.icon).get());
}

void MakeWindow(Window& window) {
    window.handle = SDL_CreateWindow(window.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     window.size.x, window.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window.handle) Fail("The game could not open a window with OpenGL ES 3.0");
    if (!IsOffscreen()) SDL_SetWindowMinimumSize(window.handle, kSmallestSide, kSmallestSide);
    ApplyIcon(window);
}

// An offscreen window keeps the size of its first drawing surface.
void ReplaceWindow(Window& window) {
    SDL_Window* old = window.handle;
    MakeWindow(window);
    // The context moves to the new window before the old one goes, and so keeps its textures and
    // buffers.
    SDL_GL_MakeCurrent(window.handle, window.context);
    SDL_DestroyWindow(old);
}

void AskForContext() {
    // SDL reads these attributes when it makes the window, so they must be set before MakeWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

Int2 FitWithin(Int2 size, Int2 desktop) {
    // For 1280 by 720 on a desktop of 1024 by 768, the shares are 0.736 across and 0.981 up. The
    // smaller one wins and gives 942 by 529, rounded down. The limit of 1 keeps a small window
    // from growing.
    Vec2 room = Vec2(desktop) * kLargestShareOfDesktop / Vec2(size);
    return Int2(Vec2(size) * std::min({room.x, room.y, 1.0f}));
}

// Empty where the window system does not tell.
std::optional<Int2> UsableDesktop(const Window& window) {
    SDL_Rect desktop;
    if (!window.handle || IsOffscreen()) return std::nullopt;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window.handle), &desktop) != 0) return std::nullopt;
    return Int2(desktop.w, desktop.h);
}

Int2 FitToDesktop(const Window& window, Int2 size) {
    const std::optional<Int2> desktop = UsableDesktop(window);
    return desktop ? FitWithin(size, *desktop) : size;
}

// The landscape window turned, and widened where the desktop is too low for it.
Int2 UprightOnDesktop(const Window& window) {
    const std::optional<Int2> desktop = UsableDesktop(window);
    // A window of 1280 by 720 on a desktop of 1920 by 1080 is turned to 720 by 1280 and shrunk to
    // 558 by 993. UprightWidth(993) then asks for 720 across, which fits in the 1766 there are, so
    // the result is 720 by 993.
    Int2 size = FitToDesktop(window, {window.size.y, window.size.x});
    if (!desktop) return size;
    const int roomAcross = static_cast<int>(desktop->x * kLargestShareOfDesktop);
    size.x = std::max(size.x, std::min(Display::UprightWidth(size.y), roomAcross));
    return size;
}

bool CanTurn(const Window& window) {
    // A maximized or fullscreen window keeps its size, and Size fits the screen into it with bars.
    // Without a window there is only a stored size to turn.
    return !window.handle || !(SDL_GetWindowFlags(window.handle) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN));
}

void Resize(Window& window, Int2 size) {
    window.size = glm::max(size, Int2(1));
    if (!window.handle) return;
    if (IsOffscreen()) return ReplaceWindow(window);
    SDL_SetWindowSize(window.handle, window.size.x, window.size.y);
    // The window system may grant another size than the one asked for, so the real one is read
    // back.
    SDL_GetWindowSize(window.handle, &window.size.x, &window.size.y);
}

template <class Change>
void ChangeScreen(Change change) {
    // Compares screens, not windows. In landscape, a window going from 600 by 700 to 600 by 900
    // shows a screen of 600 by 450 both times, and nothing is raised.
    Int2 before = Display::Size();
    change(TheWindow());
    if (Display::Size() != before) Display::sizeChanged.Raise();
}

// The window stays open for a game started again in the same process, and that game finds it as the first one did.
// The window itself is left as it is, since a game that ends is not shown again.
void ForgetTheGamesChoices() {
    Window& window = TheWindow();
    window.orientation = Orientation::Landscape;
    window.renderScale = 1;
    window.antiAliasing = 0;
}

const FrameTask kForgetTheGamesChoices(FramePhase::Close, ForgetTheGamesChoices);

}  // namespace

void Display::Open() {
    Window& window = TheWindow();
    // The context is made after the window, and Fail closes everything, so having a context means
    // that the window is there too.
    if (window.context) return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("The game found no display");
    // SDL's last resort, with which the game would play on unseen.
    if (IsOffscreen() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // Fail shows SDL's error in brackets, so the reason is put there first. An offscreen
        // driver named by the hint is accepted.
        SDL_SetError("neither X11 nor Wayland answers");
        Fail("The game found no display");
    }
    AskForContext();
    MakeWindow(window);
    // The desktop can only be asked about through a window, so one is made at the first size and
    // then fitted, before it gets its context.
    if (const std::optional<Int2> desktop = UsableDesktop(window)) {
        if (Int2 fitted = FirstWindowSize(*desktop); fitted != window.size) {
            Resize(window, fitted);
            window.landscapeSize = window.size;
            SDL_SetWindowPosition(window.handle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
    window.context = SDL_GL_CreateContext(window.handle);
    if (!window.context) Fail("The game needs OpenGL ES 3.0, which this computer does not offer");
    // The swap interval belongs to the current context, so the stored choice can be applied only
    // now.
    SetVerticalSync(window.verticalSync);
    gl::SetUpContext();
}

Int2 Display::FirstWindowSize(Int2 desktop) {
    // A desktop of exactly 1280 by 720 still gets the full size; the margin is left only on a
    // smaller one.
    const bool fits = kFirstSize.x <= desktop.x && kFirstSize.y <= desktop.y;
    return fits ? kFirstSize : FitWithin(kFirstSize, desktop);
}

bool Display::IsOpen() { return TheWindow().context != nullptr; }

void Display::Close() {
    Window& window = TheWindow();
    // The context goes before its window. Both are left null, so a second Close skips them and
    // Open can start afresh.
    if (window.context) SDL_GL_DeleteContext(std::exchange(window.context, nullptr));
    if (window.handle) SDL_DestroyWindow(std::exchange(window.handle, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::Alert(std::string_view text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, TheWindow().title.c_str(), std::string(text).c_str(),
                             TheWindow().handle);
}

Int2 Display::Size() {
    const Window& window = TheWindow();
    Int2 size = window.size;
    // A landscape game in a window of 720 by 1280 gets a screen of 720 by 540. A square window
    // counts as too narrow for landscape, and below as too wide for portrait.
    if (window.orientation == Orientation::Landscape && size.x <= size.y) {
        size.y = std::max(RoundToInt(size.x / kSquarestLandscapeShape), 1);
    }
    if (window.orientation == Orientation::Portrait && size.x >= size.y) size.x = UprightWidth(size.y);
    return size;
}

int Display::UprightWidth(int height) {
    const int narrowest = RoundToInt(height / kPhoneShape);
    // A height of 720 gives 540, which is 3:4; 1280 gives 720; 2000 gives 1125, where 9:16 is
    // already wider than 720. The 1 keeps the width above zero for a tiny height.
    return std::max({narrowest, std::min(kFirstSize.y, RoundToInt(height * kWidestUprightShape)), 1});
}

// The bars are equal on both sides: an upright screen of 540 by 720 in a window of 1280 by 720
// starts at (370, 0).
Int2 Display::Corner() { return (WindowSize() - Size()) / 2; }

// A screen of 1280 by 720 counts as 720 / 2.7, about 267 pixels to the inch.
float Display::Dpi() { return std::min(Width(), Height()) / kPhoneShortSideInches; }

Int2 Display::WindowSize() { return TheWindow().size; }

void Display::SetWindowSize(Int2 size) {
    if (size != WindowSize()) ChangeScreen([&](Window& window) { Resize(window, size); });
}

void Display::FollowWindow() {
    ChangeScreen([](Window& window) {
        if (window.handle) SDL_GetWindowSize(window.handle, &window.size.x, &window.size.y);
    });
}

// Turns y over within the whole window, then takes off the bars; ScreenToWindow undoes these in
// reverse order. A point on a bar comes out outside the screen, as below 0 on the left.
Vec2 Display::WindowToScreen(Vec2 position) { return Vec2(position.x, WindowSize().y - position.y) - Vec2(Corner()); }

Vec2 Display::ScreenToWindow(Vec2 position) {
    position += Vec2(Corner());
    return {position.x, WindowSize().y - position.y};
}

void Display::SetOrientation(Orientation orientation) {
    if (orientation == GetOrientation()) return;
    ChangeScreen([&](Window& window) {
        window.orientation = orientation;
        bool isWide = window.size.x > window.size.y;
        // The orientation is stored by now, so if the window cannot turn or already has the right
        // shape, Size alone adapts the screen.
        if (!CanTurn(window) || isWide == (orientation == Orientation::Landscape)) return;
        // Must come before Resize, which overwrites the size that a later return to landscape
        // needs.
        if (isWide) window.landscapeSize = window.size;
        Resize(window, isWide ? UprightOnDesktop(window) : window.landscapeSize);
        if (window.handle) SDL_SetWindowPosition(window.handle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    });
}

Orientation Display::GetOrientation() { return TheWindow().orientation; }

void Display::SetRenderScale(float scale) { TheWindow().renderScale = Clamp(scale, kLowestRenderScale, 1); }

float Display::RenderScale() { return TheWindow().renderScale; }

void Display::SetAntiAliasing(int samples) { TheWindow().antiAliasing = std::max(samples, 0); }

int Display::AntiAliasing() { return TheWindow().antiAliasing; }

void Display::SetTitle(std::string_view title) {
    Window& window = TheWindow();
    window.title = title;
    if (window.handle) SDL_SetWindowTitle(window.handle, window.title.c_str());
}

void Display::SetIcon(const Bitmap& icon) {
    // The copy is kept because ReplaceWindow makes new windows, which need the icon again.
    TheWindow().icon = icon;
    ApplyIcon(TheWindow());
}

void Display::SetVerticalSync(bool on) {
    TheWindow().verticalSync = on;
    // Without a context the choice is only stored, and Open passes it on.
    if (IsOpen()) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Display::Present() {
    // Swapping an offscreen window does nothing, so its frames would pile up undrawn.
    if (IsOffscreen()) glFinish();
    SDL_GL_SwapWindow(TheWindow().handle);
}
