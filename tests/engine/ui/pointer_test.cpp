/*
 * Drives the fixture's finger over widgets and checks who hears of it, in what order, and what a
 * tap does. Press, Move and Release each feed one input and step a frame, so events have arrived
 * when the next line reads them. Recorder logs raw pointer events and CountingButton counts
 * clicks, while NamesAt and the inspection calls tell what lies under a point without any input.
 * Tests that listen for the click sound swap the theme's shared action and must put it back before
 * they end.
 */
#include "engine/input/input.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui_test.h"

namespace {

using testing::ElementsAre;

// Writes each event down as a word, so that a test can compare a whole gesture with one list.
class Recorder : public Component, public ui::PressHandler, public ui::DragHandler, public ui::HoverHandler {
public:
    std::vector<std::string> events;
    // References to the pointers' own records, not copies: they show later moves and the release
    // as well.
    std::vector<Ref<ui::PointerEvent>> pressers;

private:
    void OnPointerDown(ui::PointerEvent& pointer) override { events.push_back("down"), pressers.emplace_back(pointer); }
    void OnPointerUp(ui::PointerEvent&) override { events.push_back("up"); }
    void OnPointerClick(ui::PointerEvent&) override { events.push_back("click"); }
    void OnPointerEnter(ui::PointerEvent&) override { events.push_back("enter"); }
    void OnPointerExit(ui::PointerEvent&) override { events.push_back("exit"); }
    void OnDragBegin(ui::PointerEvent&) override { events.push_back("begin"); }
    void OnDrag(ui::PointerEvent&) override { events.push_back("drag"); }
    void OnDragEnd(ui::PointerEvent&) override { events.push_back("end"); }
};

class PointerTest : public UiTest {
protected:
    ui::Built<ui::ButtonWidget> CountingButton(ui::Parent parent) {
        // The listener belongs to the canvas and counts in the fixture, so the count outlives a
        // button destroyed by its click.
        return ui::Button(parent, "Button", {.text = "Go"}).OnClick(canvas, [this] { ++clicks; });
    }

    // Front to back, the order in which ui::Raycast returns its hits.
    static std::vector<std::string> NamesAt(Vec2 point) {
        std::vector<std::string> names;
        for (const Ref<Object>& hit : ui::Raycast(point)) names.push_back(hit->name);
        return names;
    }

    int clicks = 0;
};

TEST_F(PointerTest, EventsBubbleUpInOrderAndADragThatLeavesDoesNotClick) {
    auto pad = Patch(canvas, "Pad", {{100, 100}, {200, 200}});
    // The child handles nothing itself, so what lands on it has to climb to the pad's recorder.
    Patch(pad, "Child", {{0, 0}, {100, 100}});
    auto& recorder = pad->object.Add<Recorder>();

    Press({150, 150});
    // Three pixels are too few to begin a drag, so the release still clicks.
    Move({153, 150});
    Release();
    EXPECT_THAT(std::exchange(recorder.events, {}), ElementsAre("enter", "down", "up", "click"));

    // No second "enter" is expected: the finger never left the pad. The move to 250 leaves the
    // child but not the pad; the one to 500 leaves both, and the exit comes before that move's
    // drag.
    Press({150, 150});
    Move({250, 150});
    Move({500, 150});
    Release();
    EXPECT_THAT(recorder.events, ElementsAre("down", "begin", "drag", "exit", "drag", "up", "end"));
}

TEST_F(PointerTest, EachFingerHasOneLiveRecordThatAgreesWithPolledInput) {
    auto& recorder = ui::TouchArea(canvas, "Pad")->object.Add<Recorder>();
    Press({100, 100}, 7);
    Press({900, 100}, 8);
    Move({950, 120}, 8);
    // Stops the test here if a press went missing, since the lines below index both records.
    ASSERT_EQ(recorder.pressers.size(), 2u);
    EXPECT_EQ(recorder.pressers[0]->position, Vec2(100, 100));
    EXPECT_EQ(recorder.pressers[1]->delta, Vec2(50, 20));
    EXPECT_EQ(recorder.pressers[1]->position, Input::FindTouch(recorder.pressers[1]->id)->position);
    // A lifted finger's record can still be read; only its isDown changes, and the other finger's
    // stays as it was.
    Release(7);
    EXPECT_FALSE(recorder.pressers[0]->isDown);
    EXPECT_TRUE(recorder.pressers[1]->isDown);
}

TEST_F(PointerTest, TheRaycastFollowsDrawingOrderMasksAndGroups) {
    const Rect everywhere{{0, 0}, {500, 500}};
    auto low = Patch(canvas, "Low", everywhere);
    auto window = ui::Box(canvas, "Window").At(ui::BottomLeft).Size(100, 100);
    // The patch inside is larger than the window, but the mask cuts its hits to 100 by 100, so it
    // is missed at 150.
    window->object.Add<ui::Mask>();
    Patch(window, "Masked", everywhere);
    auto popups = ui::MakeCanvas(Object::CreateRoot("Popups"), {.order = 5});
    auto popup = Patch(popups, "Popup", everywhere);
    EXPECT_THAT(NamesAt({50, 50}), ElementsAre("Popup", "Masked", "Low"));
    EXPECT_THAT(NamesAt({150, 50}), ElementsAre("Popup", "Low"));

    // Low itself becomes a canvas of order 6 and rises above the popups' 5. Once it no longer
    // overrides the order, its place among its siblings counts again, and as the last it lies over
    // the window.
    auto inner = ui::MakeCanvas(low, {.order = 6});
    EXPECT_THAT(NamesAt({50, 50}), ElementsAre("Low", "Popup", "Masked"));
    inner->SetOverridesOrder(false);
    low->object.MoveToLast();
    // The popup still shows but lets the pointer through, so it drops out of the hits.
    popup->object.Add<ui::Group>().SetBlocksPointer(false);
    EXPECT_THAT(NamesAt({50, 50}), ElementsAre("Low", "Masked"));
    low->object.DestroyNow();
    EXPECT_THAT(NamesAt({50, 50}), ElementsAre("Masked"));
}

TEST_F(PointerTest, ATurnedAndFlattenedButtonIsHitWhereItShows) {
    auto button = CountingButton(canvas).Size(400, 60).Turned(90);
    // No depth at all, which leaves the button's full transform without an inverse; the hit test
    // must cope. Turned about (640, 360), the button covers 610 to 670 across and 160 to 560 up,
    // so the first tap hits only where it lay unturned.
    button->object.SetLocalScale({1, 1, 0});
    Tap({800, 360});
    EXPECT_EQ(clicks, 0);
    Tap({640, 520});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AButtonDipsAndSoundsOnlyWhileItAnswers) {
    int sounds = 0;
    // The action is shared by all buttons and the new one refers to a local count, so the usual
    // sound must be back before the test returns.
    const Action usualSound = std::exchange(theme::clickSound, [&] { ++sounds; });
    auto button = CountingButton(canvas);
    Press(MiddleOf(button));
    EXPECT_LT(button->element.GetEffect().shift.y, 0);
    Release();
    // Long enough for the dip to run out, after which no trace of the effect may remain.
    Play(0.3);
    EXPECT_EQ(button->element.GetEffect(), ui::Effect());

    // Three ways to stop answering: the button's own flag, the disabled component and a group
    // above it. None of them may add to the one click and one sound from before.
    button->SetInteractable(false);
    Tap(MiddleOf(button));
    button->SetInteractable(true);
    button->SetEnabled(false);
    Tap(MiddleOf(button));
    button->SetEnabled(true);
    canvas->object.Add<ui::Group>().interactable = false;
    Tap(MiddleOf(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, 1);
    theme::clickSound = usualSound;
}

// Out of reach, a button looks as one that does not answer, but its tap still clicks, so that it can say why.
TEST_F(PointerTest, AButtonOutOfReachTurnsGreyAndStillClicks) {
    auto button = CountingButton(canvas);
    button->SetOutOfReach(true);
    EXPECT_TRUE(button->element.GetEffect().grey);
    Tap(MiddleOf(button));
    // Waits out the press's own effect, whose end must not clear the grey.
    Play(0.3);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->element.GetEffect().grey);
    button->SetOutOfReach(false);
    EXPECT_FALSE(button->element.GetEffect().grey);
}

// A key that stands for a tap sounds as the tap does, once; a plain Click stays quiet.
TEST_F(PointerTest, APressByKeyClicksAsATapDoes) {
    int sounds = 0;
    const Action usualSound = std::exchange(theme::clickSound, [&] { ++sounds; });
    auto button = CountingButton(canvas);
    button->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, 1);
    button->Click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(sounds, 1);
    // Silence takes away the sound only; the click still counts. A button that is not
    // interactable, below, ignores the key altogether.
    button->silent = true;
    button->Press();
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(sounds, 1);
    button->silent = false;
    button->SetInteractable(false);
    button->Press();
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(sounds, 1);
    theme::clickSound = usualSound;
}

TEST_F(PointerTest, ACancelledTouchDoesNotClickAndAClickMayDestroyItsButton) {
    auto button = CountingButton(canvas);
    Press(MiddleOf(button));
    InputFeed::CancelAll();
    Step(2);
    EXPECT_EQ(clicks, 0);

    // Added beside the counting listener, which still runs. It clears the list it is being called
    // from and then destroys the button, and the call has to survive both.
    button.OnClick(canvas, [button] {
        button->clicked.Clear();
        button->object.DestroyNow();
    });
    Tap(MiddleOf(button));
    Step();
    EXPECT_EQ(clicks, 1);
    // The handle turns false once its object is gone.
    EXPECT_FALSE(button);
}

TEST_F(PointerTest, InspectionTellsWhatShowsAndWhatIsCovered) {
    auto button = CountingButton(canvas);
    ui::Label(canvas, "Tagged", theme::Body, "<color=red>Red</color> text").At(ui::Top);
    // Lies beyond the top edge; this label and the fully transparent one below must both be left
    // out.
    ui::Label(canvas, "Away", theme::Body, "Away").Pin(ui::Top, 0, 200);
    ui::Label(canvas, "Clear", theme::Body.Colored(kClear), "Clear");
    EXPECT_THAT(ui::VisibleTexts(), ElementsAre(testing::Field(&ui::Sighting::text, "Go"),
                                                testing::Field(&ui::Sighting::text, "Red text")));
    ASSERT_EQ(ui::Tappables().size(), 1u);
    EXPECT_EQ(ui::Tappables()[0].text, "Go");
    EXPECT_EQ(ui::Tappables()[0].tapPoint, MiddleOf(button));

    // Covered things stay in both lists but lose their tap point, since a tap there would reach
    // the shade.
    ui::Shade(canvas);
    EXPECT_FALSE(ui::Tappables()[0].tapPoint);
    EXPECT_FALSE(ui::VisibleTexts()[0].tapPoint);
}

// What labels in the world keep clear of each frame: the places of the controls that answer, covered or not, and
// neither a switched-off control nor a pad that takes a press without being one.
TEST_F(PointerTest, PressablePlacesAreThoseOfTheControlsThatAnswer) {
    auto button = CountingButton(canvas);
    auto off = ui::Button(canvas, "Off", {.text = "Off"}).At(ui::Bottom);
    off->SetInteractable(false);
    Patch(canvas, "Pad", {{600, 400}, {100, 100}})->object.Add<Recorder>();
    ui::Shade(canvas);

    std::vector<std::string> tappables;
    for (const ui::Sighting& seen : ui::Tappables()) tappables.push_back(seen.object->name);
    // The wider list takes in the switched-off button and the pad, even under the shade; the
    // places below narrow it down to the one control that answers.
    EXPECT_THAT(tappables, testing::IsSupersetOf({"Button", "Off", "Pad"}));
    EXPECT_THAT(ui::PressablePlaces(), ElementsAre(PlaceOf(button)));
}

}  // namespace
