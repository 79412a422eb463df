// What a player's hands do. All of it goes through InputFeed, as the window's events do.

#include <optional>

#include "base/text.h"
#include "drive/session.h"
#include "drive/targets.h"
#include "drive/vocabulary.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/scene/frame.h"
#include "engine/scene/scripted_run.h"

namespace drive {
namespace {

constexpr double kTapSeconds = 0.1;
constexpr double kMoveSeconds = 0.1;
// The finger of `press`, which stays down from line to line. All other gestures are the mouse's.
constexpr InputFeed::Finger kRestingFinger = 1;

std::optional<Vec2> restingPlace;

void NeedAttention() {
    if (Frame::IsPaused()) Fail("the app is paused");
}

Vec2 Aim(Session& session, Words& words) {
    NeedAttention();
    return AwaitTarget(session, words);
}

int FramesOf(double seconds) { return std::max(1, ScriptedRun::FramesIn(seconds)); }

void Land(Session& session, Vec2 place, InputFeed::Finger finger, bool secondButton = false) {
    InputFeed::Move(place, finger);
    InputFeed::Press(place, finger, secondButton);
    session.Step();
}

void Slide(Session& session, Vec2 from, Vec2 to, double seconds, InputFeed::Finger finger) {
    const int frames = FramesOf(seconds);
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::Move(Lerp(from, to, float(frame) / frames), finger);
        session.Step();
    }
}

// The second frame lets what the release set off show, and frees the finger's id.
void Lift(Session& session, InputFeed::Finger finger) {
    InputFeed::Release(finger);
    session.Step();
    session.Step();
}

void Stroke(Session& session, Vec2 from, Vec2 to, double seconds, bool secondButton = false) {
    Land(session, from, InputFeed::kMouse, secondButton);
    Slide(session, from, to, seconds, InputFeed::kMouse);
    Lift(session, InputFeed::kMouse);
}

// A tap or a hold. With `until`, as a player goes again when something in the way took it, such as a pet in front of
// a block: after a pause long enough for a pet to have greeted and walked on, aiming afresh, until the condition holds.
void Touch(Session& session, Words& words, bool holds) {
    constexpr double kAgainSeconds = 3;
    const Words target = words;
    Vec2 place = Aim(session, words);
    const double touchSeconds = holds ? words.Seconds() : kTapSeconds;
    if (!words.Accept("until")) {
        words.ExpectEnd();
        return Stroke(session, place, place, touchSeconds);
    }
    const Check check = ReadCondition(session, words);
    const double seconds = words.Accept("within") ? words.Seconds() : kPatienceSeconds;
    words.ExpectEnd();
    for (int touches = 1;; ++touches) {
        Stroke(session, place, place, touchSeconds);
        Finding finding = check();
        for (int left = FramesOf(kAgainSeconds); left > 0 && !finding.holds; --left) {
            session.Step();
            finding = check();
        }
        if (finding.holds) return;
        if (touches * (touchSeconds + kAgainSeconds) >= seconds) {
            Fail("after {} goes, {}", touches, finding.seen.empty() ? "it is still not so" : finding.seen);
        }
        Words again = target;
        place = Aim(session, again);
    }
}

void Tap(Session& session, Words& words) { Touch(session, words, false); }

void Hold(Session& session, Words& words) { Touch(session, words, true); }

// The mouse's right button, which goes down there and lets go after so long.
void RightClick(Session& session, Words& words) {
    Vec2 place = Aim(session, words);
    Stroke(session, place, place, words.AtEnd() ? kTapSeconds : words.Seconds(), /*secondButton=*/true);
}

void Drag(Session& session, Words& words) {
    Vec2 from = Aim(session, words);
    Vec2 to = LocateTarget(session, words);
    Stroke(session, from, to, words.Seconds());
}

void Press(Session& session, Words& words) {
    if (restingPlace) Fail("the finger of an earlier `press` is still down");
    restingPlace = Aim(session, words);
    Land(session, *restingPlace, kRestingFinger);
}

void NeedRestingFinger() {
    if (!restingPlace) Fail("no finger is down; `press` puts one down");
}

void Move(Session& session, Words& words) {
    NeedRestingFinger();
    Vec2 to = LocateTarget(session, words);
    Slide(session, *restingPlace, to, words.AtEnd() ? kMoveSeconds : words.Seconds(), kRestingFinger);
    restingPlace = to;
}

void Release(Session& session, Words&) {
    NeedRestingFinger();
    restingPlace.reset();
    Lift(session, kRestingFinger);
}

void TurnWheel(Session& session, Words& words) {
    InputFeed::Move(Aim(session, words));
    InputFeed::TurnWheel({0, words.Number()});
    session.Step();
}

std::vector<Key> ReadKeys(Words& words) {
    std::vector<Key> keys;
    for (const std::string& name : Split(words.Word(), '+')) {
        std::optional<Key> key = FindKey(name);
        if (!key) throw SyntaxError("there is no key " + Quoted(name));
        keys.push_back(*key);
    }
    return keys;
}

void StrikeKeys(Session& session, Words& words) {
    NeedAttention();
    std::vector<Key> keys = ReadKeys(words);
    int frames = words.AtEnd() ? 1 : FramesOf(words.Seconds());
    for (Key key : keys) InputFeed::KeyDown(key);
    for (int frame = 0; frame < frames; ++frame) session.Step();
    for (Key key : keys) InputFeed::KeyUp(key);
    session.Step();
}

void Type(Session& session, Words& words) {
    NeedAttention();
    std::string text = words.Text();
    if (!Input::IsEnteringText()) Fail("no text field has the focus");
    for (char32_t character : DecodeUtf8(text)) InputFeed::Type(EncodeUtf8(character));
    session.Step();
}

const FrameTask kForgetFinger(FramePhase::Close, [] { restingPlace.reset(); });

const Vocabulary<Command> kCommands = {
    {"tap TARGET [until CONDITION [within SECONDS]]", Tap},
    {"hold TARGET SECONDS [until CONDITION [within SECONDS]]", Hold},
    {"drag TARGET TARGET SECONDS", Drag},
    {"rightclick TARGET [SECONDS]", RightClick},
    {"press TARGET", Press},
    {"move TARGET [SECONDS]", Move},
    {"release", Release},
    {"wheel TARGET NOTCHES", TurnWheel},
    {"key NAME[+NAME] [SECONDS]", StrikeKeys},
    {"type \"text\"", Type},
};

}  // namespace
}  // namespace drive
