/*
 * Turns the words for a target into a screen point that a finger can reach, or into a Failure that
 * says what is in the way. Quoted texts and names with @ are looked up among the visible texts and
 * the objects, and the candidates are sifted by Matches, which wants exactly one or an ordinal. A
 * pair of numbers is taken as pixels, and other words go to the vocabulary of targets. Things in
 * the world pass through the main camera. Waiting for a target means stepping the session until it
 * rests, and then locating it as usual.
 */
#include "drive/targets.h"

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "drive/objects.h"
#include "drive/screen.h"
#include "drive/session.h"
#include "drive/vocabulary.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/scripted_run.h"
#include "engine/ui/group.h"
#include "engine/ui/inspection.h"
#include "engine/ui/pointer.h"

namespace drive {
namespace {

constexpr double kPatienceSeconds = 1;
constexpr float kRestingPixels = 0.5f;
// Closer together than this, two matches are one thing, such as a text and its shadow.
constexpr float kSamePlacePixels = 8;
constexpr float kFaintestAlpha = 0.05f;

// One thing that a target could mean.
struct Match {
    Ref<Object> object;
    Vec2 place;
};

bool IsOnScreen(Vec2 place) {
    // The far edges are outside: on a width of 1280, x may be 1279.5 but not 1280.
    return place.x >= 0 && place.y >= 0 && place.x < Display::Width() && place.y < Display::Height();
}

void NeedOnScreen(Vec2 place, std::string_view what) {
    if (!IsOnScreen(place)) Fail("{} is off screen, at {} of {}", what, Written(place), Written(Display::Size()));
}

[[noreturn]] void FailAsCovered(const Object& object, Vec2 place) {
    NeedOnScreen(place, object.Path());
    Ref<Object> cover = ui::TopHit(place);
    // A hit that contains the object is no cover but what lies behind it, so the touch went
    // through the object itself.
    if (!cover || object.IsWithin(*cover)) {
        Fail("{} takes no touch at {}: it is masked, or lets the pointer through", object.Path(), Written(place));
    }
    Fail("{} is covered by {}", object.Path(), cover->Path());
}

Vec2 ReachOf(const ui::Sighting& sighting) {
    if (!sighting.tapPoint) FailAsCovered(*sighting.object, sighting.place.Center());
    return *sighting.tapPoint;
}

float AlphaOf(const Object& object) {
    Ref<ui::Group> group = object.Get<ui::Group>();
    // Multiplies the groups up to the root, and an object without a group counts as 1. A group at
    // 0.4 inside one at 0.1 gives 0.04, which is under the limit and counts as unseen.
    return (group ? group->Alpha() : 1) * (object.Parent() ? AlphaOf(*object.Parent()) : 1);
}

Vec2 ReachInInterface(const ui::Element& element) {
    const Object& object = element.object;
    if (AlphaOf(object) < kFaintestAlpha) Fail("{} is faded out and cannot be seen", object.Path());
    for (const ui::Sighting& tappable : ui::Tappables()) {
        if (tappable.object == &object && tappable.tapPoint) return *tappable.tapPoint;
    }
    // It can still hold what takes the touch, or be a part of a button, such as its icon.
    Vec2 middle = element.ScreenRect().Center();
    Ref<Object> hit = IsOnScreen(middle) && !Input::IgnoresPressAt(middle) ? ui::TopHit(middle) : nullptr;
    Ref<ui::PressHandler> button = object.GetInParents<ui::PressHandler>();
    // The check of `button` is needed because two objects outside of any button would both give
    // null, and so seem to belong to the same one.
    if (hit && (hit->IsWithin(object) || (button && button == hit->GetInParents<ui::PressHandler>()))) return middle;
    FailAsCovered(object, middle);
}

Vec2 ReachOf(const Object& object) {
    if (const ui::Element* element = ui::Element::Find(object)) return ReachInInterface(*element);
    Ref<Renderer> renderer = object.GetInChildren<Renderer>();
    // The middle of what is drawn is preferred to the object's position, which need not lie on
    // anything visible.
    return LocateInWorld(renderer ? renderer->WorldBounds().Center() : object.Position());
}

// Collects the things that a finger can reach, and remembers why it cannot reach the others.
class Matches {
public:
    template <class Thing>
    void Try(const Ref<Object>& object, const Thing& thing) {
        try {
            Vec2 place = ReachOf(thing);
            // A text at 100,200 and its shadow at 102,202 are under 3 pixels apart, so only the
            // first is kept and the pair is not ambiguous.
            auto isHere = [&](const Match& match) { return Distance(match.place, place) < kSamePlacePixels; };
            if (std::ranges::none_of(reachable_, isHere)) reachable_.push_back({object, place});
        } catch (const Failure& failure) {
            // A later obstacle replaces an earlier one, and Choose reports it only if nothing at
            // all was reachable.
            obstacle_ = failure.what();
        }
    }

    // `ordinal` counts from 1.
    Match Choose(std::optional<int> ordinal) const {
        // The obstacle is set by then only if Try was called at least once. MatchText and
        // MatchName make sure of that by failing on an empty search themselves.
        if (reachable_.empty()) throw Failure(obstacle_);
        if (ordinal && (*ordinal < 1 || *ordinal > std::ssize(reachable_))) Fail("there are only{}", List());
        if (!ordinal && reachable_.size() > 1) Fail("this could mean any of{}", List());
        // The checks above leave either a valid ordinal or a single match, so [2] reads index 1
        // and no ordinal reads index 0.
        return reachable_[ordinal.value_or(1) - 1];
    }

private:
    std::string List() const {
        std::string list;
        for (size_t i = 0; i < reachable_.size(); ++i) {
            list += fmt::format("\n  [{}] {} at {}", i + 1, reachable_[i].object->Path(), Written(reachable_[i].place));
        }
        return list;
    }

    std::vector<Match> reachable_;
    std::string obstacle_;
};

Matches MatchText(const std::string& text) {
    std::vector<ui::Sighting> sightings = TextsContaining(text);
    if (sightings.empty()) Fail("no visible text contains {}", Quoted(text));
    // A whole match outranks partial ones: with "Play" and "Play again" on screen, "Play" means
    // the first alone, and "Pla" could mean either.
    bool anyIsWhole = std::ranges::count(sightings, text, &ui::Sighting::text) > 0;
    Matches matches;
    for (const ui::Sighting& sighting : sightings) {
        if (!anyIsWhole || sighting.text == text) matches.Try(sighting.object, sighting);
    }
    return matches;
}

Matches MatchName(const std::string& name) {
    std::vector<Ref<Object>> objects = FindObjects(name);
    if (objects.empty()) throw Failure(ExplainAbsence(name));
    Matches matches;
    for (const Ref<Object>& object : objects) matches.Try(object, *object);
    return matches;
}

bool NamesAnObject(const Words& words) { return words.NextIsQuoted() || words.Peek().starts_with('@'); }

Match LocateObject(Words& words) {
    // Asked before the word is taken, since it is about the next one.
    bool isText = words.NextIsQuoted();
    std::string word = words.Word();
    std::optional<int> ordinal = TakeOrdinal(word);
    return (isText ? MatchText(word) : MatchName(word)).Choose(ordinal);
}

std::optional<Vec2> ParsePixels(std::string_view word) {
    std::vector<std::string> fields = Split(word, ',');
    // Anything but two numbers gives nothing rather than an error, so that LocateTarget can go on
    // to the vocabulary.
    if (fields.size() != 2) return std::nullopt;
    std::optional<float> x = TryParseFloat(fields[0]), y = TryParseFloat(fields[1]);
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

// Takes the words by value, so that AwaitRest can look again each frame and its caller can still
// read them. A Failure here only means not yet.
std::optional<Match> TryLocateObject(Words words) {
    try {
        return LocateObject(words);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

void AwaitRest(Session& session, const Words& words) {
    std::optional<Match> before;
    for (int left = ScriptedRun::FramesIn(kPatienceSeconds); left > 0; --left) {
        std::optional<Match> now = TryLocateObject(words);
        // Things in the world are not waited for, as they may never stand still.
        if (now && !ui::Element::Find(*now->object)) return;
        // At rest means seen in two looks in a row, one frame apart, with less than half a pixel
        // between them: 300 to 300.3 passes, 300 to 304 does not. A look that finds nothing clears
        // `before` and the count starts over. When the time runs out no error is raised, because
        // the LocateTarget that follows gives the reason.
        if (now && before && Distance(now->place, before->place) < kRestingPixels) return;
        before = now;
        session.Step();
    }
}

// The 3D view takes its touches through an area of the interface that spans the screen.
bool IsViewOfWorld(const Object& hit) {
    const ui::Element* element = ui::Element::Find(hit);
    // One pixel of tolerance allows for rounding in the layout.
    return element && hit.GetInParents<ui::DragHandler>() && element->ScreenRect().size.x >= Display::Width() - 1 &&
           element->ScreenRect().size.y >= Display::Height() - 1;
}

Check IsTappable(Session& session, Words& words) {
    auto look = [&session](Words& target) -> Finding {
        try {
            return {true, "a finger reaches it at " + Written(LocateTarget(session, target))};
        } catch (const SyntaxError&) {
            throw;
        } catch (const Failure& failure) {
            return {false, failure.what()};
        }
    };
    const Words target = words;
    // This first look is for its side effects: it moves `words` past the target, and reports a
    // syntax error as the condition is read. Its finding is dropped.
    look(words);
    return [look, target] {
        // A look uses up its words, so each one gets a fresh copy.
        Words again = target;
        return look(again);
    };
}

const Vocabulary<Condition> kConditions = {{"tappable TARGET", IsTappable}};

}  // namespace

Vec2 LocateTarget(Session& session, Words& words) {
    if (NamesAnObject(words)) return LocateObject(words).place;
    if (std::optional<Vec2> pixels = ParsePixels(words.Peek())) {
        // ParsePixels only peeked, so the word is taken here, once it is known to be a place.
        words.Word();
        NeedOnScreen(*pixels, "the place");
        return *pixels;
    }
    // Asked ahead of Take so that the error can name the other forms of a target too.
    if (!Vocabulary<Target>::Find(words.Peek())) words.Reject("a target, such as \"text\", @Name or X,Y");
    return Vocabulary<Target>::Take(words, "a target").locate(session, words);
}

Vec2 AwaitTarget(Session& session, Words& words) {
    // Pixels and targets from the vocabulary are located at once, without waiting.
    if (NamesAnObject(words)) AwaitRest(session, words);
    return LocateTarget(session, words);
}

Vec2 LocateInWorld(Vec3 point) {
    Ref<Camera> camera = Camera::Main();
    if (!camera) Fail("there is no main camera");
    Vec3 place = camera->WorldToScreen(point);
    // Must come before the check of the screen's edges, since a point behind the camera can still
    // project to x and y within them.
    if (place.z < 0) Fail("it is behind the camera");
    NeedOnScreen(place, "it");
    if (Ref<Object> hit = ui::TopHit(place); hit && !IsViewOfWorld(*hit)) Fail("it is covered by {}", hit->Path());
    return place;
}

}  // namespace drive
