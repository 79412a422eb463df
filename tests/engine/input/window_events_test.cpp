/*
 * Feeds made-up SDL events to the window event pump and checks what the engine's input and frame
 * state make of them. Each test builds events with the fixture's helpers and passes them to
 * Deliver, which queues them, pumps them and steps one frame, so the checks after it see that
 * frame. What one Deliver leaves pressed stays pressed for the next, which the tests on releasing
 * and pausing rely on.
 */
#include "engine/input/window_events.h"

#include <SDL2/SDL.h>

#include <csignal>
#include <cstdlib>

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "support/engine_test.h"

namespace {

class WindowEventsTest : public EngineTest {
protected:
    void SetUp() override { SDL_InitSubSystem(SDL_INIT_EVENTS); }

    // All events of one call land in the same frame, since the step comes only after the pump. SDL
    // copies what is pushed, so the loop variable may go.
    void Deliver(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        WindowEvents::Pump();
        Step();
    }

    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        return {.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}};
    }
    static SDL_Event MousePress(Uint32 mouse) {
        return {
            .button = {.type = SDL_MOUSEBUTTONDOWN, .which = mouse, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED}};
    }
    static SDL_Event Window(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }
};

TEST_F(WindowEventsTest, RealFingersCountOnceEach) {
    // SDL marks a mouse press that it derives from a touch with SDL_TOUCH_MOUSEID; counting it as
    // well would give three touches here instead of two.
    Deliver({Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f), MousePress(SDL_TOUCH_MOUSEID), Finger(SDL_FINGERDOWN, 9, 1, 1)});
    ASSERT_EQ(Input::TouchCount(), 2);
    // Finger positions are fractions of the window measured from the top, while the pointer counts
    // from the bottom: y 0.25 becomes 0.75.
    EXPECT_EQ(Input::PointerPosition(), Vec2(Display::Size()) * Vec2(0.25f, 0.75f));

    Deliver({Finger(SDL_FINGERUP, 7, 0.5f, 0.25f)});
    EXPECT_TRUE(Input::PointerReleased());
    // The lifting event itself carries the move from x 0.25 to 0.5, a quarter of the width.
    EXPECT_EQ(Input::FindTouch(0)->delta, Vec2(Display::Width() / 4, 0));
    EXPECT_TRUE(Input::FindTouch(1)->IsDown());
}

TEST_F(WindowEventsTest, MinimisingPausesAndLetsGoButLosingFocusDoesNot) {
    Deliver({MousePress(0), {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {SDL_SCANCODE_W}}}});
    Deliver({Window(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_FALSE(Frame::IsPaused());
    EXPECT_TRUE(Input::PointerHeld() && Input::KeyHeld(Key::Up));

    Deliver({Window(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_TRUE(Frame::IsPaused());

    Deliver({Window(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_FALSE(Frame::IsPaused());
    EXPECT_EQ(Input::FindTouch(0)->phase, Touch::Phase::Cancelled);
    EXPECT_FALSE(Input::KeyHeld(Key::Up));
}

TEST_F(WindowEventsTest, DigitsRunFromOneToZeroAndShiftIsAKey) {
    const std::pair<SDL_Scancode, Key> cases[] = {{SDL_SCANCODE_1, Key::Digit1},
                                                  {SDL_SCANCODE_5, Key::Digit5},
                                                  {SDL_SCANCODE_0, Key::Digit0},
                                                  {SDL_SCANCODE_RSHIFT, Key::Shift}};
    for (auto [code, key] : cases) {
        Deliver({{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {code}}}});
        EXPECT_TRUE(Input::KeyPressed(key));
        Deliver({{.key = {.type = SDL_KEYUP, .state = SDL_RELEASED, .keysym = {code}}}});
        EXPECT_FALSE(Input::KeyHeld(key));
    }
}

TEST_F(WindowEventsTest, ClosingAsksToQuitAlsoWhilePaused) {
    Deliver({Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_CLOSE)});
    EXPECT_TRUE(Frame::IsQuitRequested());
}

// A message box has no frames, so a quit asked for by a signal would never be seen.
TEST_F(WindowEventsTest, ASignalEndsAWaitThatNoFrameEnds) {
    // Runs in the child process of EXPECT_EXIT. If raise returned, _Exit(0) would end it with the
    // wrong code, so the test fails rather than hangs.
    const auto waitForSignal = [](int number) {
        WindowEvents::QuitOnSignals();
        WindowEvents::ExitOnSignals(3);
        std::raise(number);
        std::_Exit(0);
    };
    for (int number : {SIGTERM, SIGINT}) EXPECT_EXIT(waitForSignal(number), testing::ExitedWithCode(3), "");
}

}  // namespace
