#include "engine/input/window_events.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/render/display.h"
#include "engine/scene/frame.h"
#include "engine/storage/settings.h"

namespace {

volatile std::sig_atomic_t exitStatus = EXIT_FAILURE;  // of a process that ends on a signal
pid_t parent = 0;                                      // of a child forked while the process ends on signals

// A child inherits the handlers, and hears SIGTERM when the process that forked it ends.
void EndWithParent() {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) std::_Exit(exitStatus);  // it ended before the line above
}

// By place on the keyboard, so that the steering keys lie together in every layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_LEFT, Key::Left},           {SDL_SCANCODE_RIGHT, Key::Right},     {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},           {SDL_SCANCODE_ESCAPE, Key::Escape},   {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Return},       {SDL_SCANCODE_KP_ENTER, Key::Return}, {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_DELETE, Key::Delete},   {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_HOME, Key::Home},           {SDL_SCANCODE_END, Key::End},         {SDL_SCANCODE_LCTRL, Key::Control},
    {SDL_SCANCODE_RCTRL, Key::Control},       {SDL_SCANCODE_LSHIFT, Key::Shift},    {SDL_SCANCODE_RSHIFT, Key::Shift},
};

std::optional<Key> KeyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return static_cast<Key>(code - SDL_SCANCODE_A);
    // The row runs from 1 to 9 and then 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) return Digit((code - SDL_SCANCODE_1 + 1) % 10);
    for (auto [known, key] : kKeys) {
        if (known == code) return key;
    }
    return std::nullopt;
}

void HandleKey(const SDL_KeyboardEvent& event) {
    std::optional<Key> key = KeyAt(event.keysym.scancode);
    if (!key) return;
    event.state == SDL_PRESSED ? InputFeed::KeyDown(*key) : InputFeed::KeyUp(*key);
}

// The middle of the pixel, or the window's top row would lie just outside the screen.
Vec2 MousePlace(int x, int y) { return Display::WindowToScreen(Vec2(x, y) + 0.5f); }

// The button that holds the mouse's finger down, 0 for none. The other one is ignored until it lets go.
Uint8 mouseButton = 0;

// SDL also reports each finger as a mouse, and can report the mouse as a finger. Those echoes are dropped.
void HandleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID || (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT))
        return;
    const Vec2 place = MousePlace(event.x, event.y);
    InputFeed::Move(place);
    if (event.state == SDL_PRESSED && mouseButton == 0) {
        mouseButton = event.button;
        InputFeed::Press(place, InputFeed::kMouse, event.button == SDL_BUTTON_RIGHT);
    } else if (event.state == SDL_RELEASED && event.button == mouseButton) {
        mouseButton = 0;
        InputFeed::Release();
    }
}

void HandleMouseMotion(const SDL_MouseMotionEvent& event) {
    if (event.which != SDL_TOUCH_MOUSEID) InputFeed::Move(MousePlace(event.x, event.y));
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    Vec2 place = Display::WindowToScreen(Vec2(event.x, event.y) * Vec2(Display::WindowSize()));
    if (event.type == SDL_FINGERDOWN) return InputFeed::Press(place, event.fingerId);
    InputFeed::Move(place, event.fingerId);
    if (event.type == SDL_FINGERUP) InputFeed::Release(event.fingerId);
}

void HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Display::FollowWindow();
        case SDL_WINDOWEVENT_MINIMIZED: return WindowEvents::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return WindowEvents::SetPaused(false);
        case SDL_WINDOWEVENT_CLOSE: return Frame::RequestQuit();
    }
}

void Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Frame::RequestQuit();
        case SDL_APP_LOWMEMORY: return Frame::ReportLowMemory();
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
    }
    if (Frame::IsPaused()) return;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button);
        case SDL_MOUSEMOTION: return HandleMouseMotion(event.motion);
        case SDL_MOUSEWHEEL: return InputFeed::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
    }
}

// Otherwise an input method would swallow the steering keys, or an on-screen keyboard stay up.
void FollowTextEntry() {
    if (Input::IsEnteringText() == bool(SDL_IsTextInputActive())) return;
    Input::IsEnteringText() ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

void WindowEvents::QuitOnSignals() {
    for (int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { Frame::RequestQuit(); });
}

void WindowEvents::ExitOnSignals(int status) {
    exitStatus = status;
    parent = getpid();
    for (int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { std::_Exit(exitStatus); });
    // A message box may be shown by a child of its own, which would stay on the screen after the process has gone.
    static bool childrenEndWithIt = false;
    if (!std::exchange(childrenEndWithIt, true)) pthread_atfork(nullptr, nullptr, EndWithParent);
}

void WindowEvents::Pump() {
    FollowTextEntry();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void WindowEvents::Await(double seconds) { SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000)); }

void WindowEvents::SetPaused(bool paused) {
    if (paused == Frame::IsPaused()) return;
    if (paused) {
        InputFeed::CancelAll();
        mouseButton = 0;
    }
    Audio::SetSuspended(paused);
    Frame::SetPaused(paused);
    // No frame will come to commit what the pause hooks saved.
    Settings::Commit();
}
