/*
 * Gathers what the platform reports and shows it to the game a frame at a time. InputFeed queues
 * touches, keys and wheel turns as they arrive; its BeginFrame, run ahead of other input tasks,
 * makes them the state that Input answers from until the next frame. Most queries pass through
 * Seen, which hides the devices while a shield is up, though the queues still fill and advance
 * behind it.
 */
#include "engine/input/input.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/input/input_feed.h"
#include "engine/input/keyboard.h"
#include "engine/input/touchscreen.h"
#include "engine/input/wheel_pinch.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace {

// A move of 30 pixels in a frame reads as 3 on the axis.
constexpr float kMouseAxisPerPixel = 0.1f;

using TouchChange = Touchscreen::Change::Kind;
using KeyChange = Keyboard::Change::Kind;

Touchscreen touchscreen;
Keyboard keyboard;
WheelPinch wheelPinch;
Vec2 wheel;
// Collects turns until the next BeginFrame, so several in one frame add up and are seen for that
// frame alone.
Vec2 nextWheel;
std::optional<Owner> textField;
int shields = 0;
double ignorePressesUntil = 0;
Rect ignoredPlace;

// What the game gets to see of a device.
template <class Device>
const Device& Seen(const Device& device) {
    // One untouched device of each type, never fed. It is static because callers get references,
    // pointers and spans into it.
    static const Device idle{};
    return shields > 0 ? idle : device;
}

// Both keys held cancel out to 0.
float KeyAxis(Key negative, Key positive) { return float(Input::KeyHeld(positive) - Input::KeyHeld(negative)); }

// Leaves `shields` alone: living Shield objects still count in it, and their destructors would
// take it below zero.
void Reset() {
    touchscreen = {};
    keyboard = {};
    wheelPinch = {};
    wheel = nextWheel = {};
    textField.reset();
    ignorePressesUntil = 0;
}

// Before every other task of the phase, since those read the input.
constexpr int kFirst = -1000;
const FrameTask kBeginFrame(FramePhase::Input, InputFeed::BeginFrame, kFirst);
const FrameTask kReset(FramePhase::Close, Reset);

}  // namespace

std::span<const Touch> Input::Touches() { return Seen(touchscreen).Touches(); }
const Touch* Input::FindTouch(int id) { return Seen(touchscreen).Find(id); }
void Input::SetMultiTouch(bool enabled) { touchscreen.multiTouch = enabled; }

// The pointer is the touch with id 0, and a shield makes it null here.
bool Input::PointerPressed() { return FindTouch(0) && FindTouch(0)->phase == Touch::Phase::Began; }
bool Input::PointerHeld() { return FindTouch(0) && FindTouch(0)->IsDown(); }
bool Input::PointerReleased() { return FindTouch(0) && !FindTouch(0)->IsDown(); }
// Not hidden by a shield, unlike the presses.
Vec2 Input::PointerPosition() { return touchscreen.PointerPosition(); }

Vec2 Input::Wheel() { return Seen(wheel); }
void Input::Pinch(Vec2 place, float notches) { wheelPinch.Add(place, notches); }

bool Input::KeyPressed(Key key) { return Seen(keyboard).Pressed(key); }
bool Input::KeyHeld(Key key) { return Seen(keyboard).Held(key); }
bool Input::KeyReleased(Key key) { return Seen(keyboard).Released(key); }
bool Input::AnyKeyPressed() { return Seen(keyboard).AnyPressed(); }

Input::Trick::Trick(Key letter) : letter_(letter) { Keyboard::HoldForTrick(letter); }
Input::Trick::~Trick() { Keyboard::ReleaseFromTrick(letter_); }

float Input::Axis(std::string_view name) {
    if (name == "Horizontal") return KeyAxis(Key::Left, Key::Right);
    if (name == "Vertical") return KeyAxis(Key::Down, Key::Up);
    if (name == "Mouse X") return Seen(touchscreen).PointerDelta().x * kMouseAxisPerPixel;
    if (name == "Mouse Y") return Seen(touchscreen).PointerDelta().y * kMouseAxisPerPixel;
    throw std::invalid_argument(fmt::format("There is no input axis \"{}\"", name));
}

void Input::BeginTextEntry(Owner field) { textField = std::move(field); }
// When another field has already begun its entry, the late end of the former one must not close
// it.
void Input::EndTextEntry(const Owner& field) {
    if (textField == field) textField.reset();
}
// A field that is destroyed without ending its entry stops counting here.
bool Input::IsEnteringText() { return textField && textField->IsAlive(); }
std::span<const TextEdit> Input::TextEdits() { return Seen(keyboard).Edits(); }

// Shields are counted, so input returns when the last one is gone.
Input::Shield::Shield() { ++shields; }
Input::Shield::~Shield() { --shields; }
std::span<const Touch> Input::UnshieldedTouches() { return touchscreen.Touches(); }
// There is one ignored place at a time, and a new call replaces it. Called at 10 seconds for 0.3,
// it ignores presses there until just before 10.3.
void Input::IgnorePressesFor(float seconds, Rect place) {
    ignorePressesUntil = Time::UnscaledNow() + seconds;
    ignoredPlace = place;
}
// Does nothing if another place has been set since, so one caller does not end the wait of
// another.
void Input::StopIgnoringPressesAt(Rect place) {
    if (ignoredPlace == place) ignorePressesUntil = 0;
}
bool Input::IgnoresPressAt(Vec2 place) {
    return Time::UnscaledNow() < ignorePressesUntil && ignoredPlace.Contains(place);
}
bool Input::UnshieldedKeyReleased(Key key) { return keyboard.Released(key); }

void InputFeed::Press(Vec2 place, Finger finger, bool secondButton) {
    touchscreen.Queue({TouchChange::Press, finger, place, secondButton});
}
void InputFeed::Move(Vec2 place, Finger finger) { touchscreen.Queue({TouchChange::Move, finger, place}); }
void InputFeed::Release(Finger finger) { touchscreen.Queue({TouchChange::Release, finger}); }
void InputFeed::TurnWheel(Vec2 notches) { nextWheel += notches; }

void InputFeed::KeyDown(Key key) { keyboard.Queue({KeyChange::Down, key}); }
void InputFeed::KeyUp(Key key) { keyboard.Queue({KeyChange::Up, key}); }
void InputFeed::Type(std::string text) { keyboard.Queue({.kind = KeyChange::Text, .text = std::move(text)}); }

// Queued like other changes, so it takes its place after those already waiting.
void InputFeed::CancelAll() {
    touchscreen.Queue({TouchChange::CancelAll});
    keyboard.Queue({KeyChange::ReleaseAll});
}

void InputFeed::BeginFrame() {
    wheel = std::exchange(nextWheel, {});
    wheelPinch.BeginFrame(touchscreen);
    // The touchscreen is given the ignored place only while its time runs.
    touchscreen.BeginFrame(Time::UnscaledNow() < ignorePressesUntil ? std::optional(ignoredPlace) : std::nullopt);
    keyboard.BeginFrame(Input::IsEnteringText());
}
