/*
 * Plays the part of a user on whole widgets: toggles, tabs, sliders, a text field, a scroll view
 * and a recycling list. Each test taps, drags, types or turns the wheel, lets frames pass where
 * something has to settle, and then reads the widget's state or what its listeners were told.
 * Changes made by code are mixed in to show how they differ from the user's.
 */
#include "engine/input/input.h"
#include "engine/ui/ui_test.h"

namespace {

using testing::ElementsAre;
using WidgetTest = UiTest;

TEST_F(WidgetTest, TogglesTabsAndSlidersReportOnlyThePlayersChanges) {
    auto column = ui::Column(canvas).Width(444);
    auto toggle = ui::Toggle(column, "Toggle");
    auto slider = ui::Slider(column, "Slider", {.lowest = 10, .highest = 20});
    auto tabs = ui::Row(column);
    auto first = ui::Tab(tabs, "First", {.selected = true}), second = ui::Tab(tabs, "Second");
    std::vector<float> reports;
    toggle->changed.Add(canvas, [&](bool on) { reports.push_back(on); });
    slider->changed.Add(canvas, [&](float value) { reports.push_back(value); });

    // Set by code, so neither is reported, though both count: the tap below turns the toggle off
    // again, hence the first report of 0.
    toggle->SetOn(true);
    slider->SetValue(12);
    Tap(MiddleOf(toggle));
    Press(MiddleOf(slider));
    // The range of 10 lies over 400 of the 444 units, so 100 further is 2.5 more. The next move
    // goes far past the end and is held at 20.
    Move(MiddleOf(slider) + Vec2(100, 0));
    Move({1270, 10});
    Release();
    EXPECT_THAT(reports, ElementsAre(0, 15, 17.5f, 20));

    Tap(MiddleOf(second));
    EXPECT_TRUE(second->IsSelected());
    EXPECT_FALSE(first->IsSelected());
}

TEST_F(WidgetTest, ATextFieldEditsByCharacterAndHoldsTheKeysOnlyWhileFocused) {
    auto field = ui::TextField(canvas, "Name", {.text = "é", .characterLimit = 4});
    std::string submitted;
    field->submitted.Add(canvas, [&](const std::string& text) { submitted = text; });
    // Down and up get a frame each, so that the field sees the key pressed.
    auto hit = [&](Key key) { InputFeed::KeyDown(key), Step(), InputFeed::KeyUp(key), Step(); };

    Tap(MiddleOf(field));
    // The limit counts characters, not bytes: one is there already, so three of the five fit. Left
    // then puts the caret before the "a", and Backspace takes the character in front of it.
    InputFeed::Type("世界abc");
    Step();
    EXPECT_EQ(field->GetText(), "é世界a");
    hit(Key::Left);
    hit(Key::Backspace);
    hit(Key::Return);
    EXPECT_EQ(submitted, "é世a");
    EXPECT_FALSE(Input::IsEnteringText());

    Tap(MiddleOf(field));
    EXPECT_TRUE(Input::IsEnteringText());
    Tap({10, 10});
    EXPECT_FALSE(Input::IsEnteringText());
    field->Focus();
    // Hiding a focused field must let go of the keys too, or the game would stay deaf to them.
    field.Hidden();
    EXPECT_FALSE(Input::IsEnteringText());
}

class ScrollTest : public UiTest {
protected:
    // Twenty rows of 100 in a view of 400 leave 1600 to scroll. The body runs after the members
    // are made, so the view is there to be filled.
    ScrollTest() {
        for (int row = 0; row < 20; ++row)
            ui::Button(view->content, "Row").Height(100).OnClick(canvas, [this] { ++clicks; });
    }

    ui::Built<ui::ScrollView> view =
        ui::Scroll(canvas, "View", ui::Vertical, {.gap = 0}).At(ui::BottomLeft).Size(300, 400);
    int clicks = 0;
};

TEST_F(ScrollTest, ADragMovesTheContentInsteadOfClickingAndAFlickCoasts) {
    Tap({150, 50});
    EXPECT_EQ(clicks, 1);
    Press({150, 50});
    // Ten moves of 20: the content follows the finger one to one, with nothing lost to the
    // distance that tells a drag from a tap.
    for (float y = 70; y <= 250; y += 20) Move({150, y});
    EXPECT_NEAR(view->Position(), 200, 0.1f);
    Release();
    Play(3);
    const float rest = view->Position();
    EXPECT_GT(rest, 300);
    // Compared exactly: the coasting must have stopped, not merely slowed.
    Play(0.5);
    EXPECT_EQ(view->Position(), rest);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, ItResistsAndSpringsBackBeyondItsStart) {
    Press({150, 350});
    // Pulled 200 past the start, the content gives way by only part of it.
    Move({150, 150});
    EXPECT_THAT(view->Position(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    Release();
    Play(1.5);
    EXPECT_NEAR(view->Position(), 0, 0.01f);
}

TEST_F(ScrollTest, TheWheelScrollsToTheEndUnlessTheViewIsDisabled) {
    float progress = 0;
    view->scrolled.Add(canvas, [&](float value) { progress = value; });
    // The wheel acts on what lies under the pointer, so it must be over the view first.
    Move({150, 200});
    InputFeed::TurnWheel({0, -100});
    Play(1);
    EXPECT_NEAR(progress, 1, 1e-4f);
    view->SetEnabled(false);
    InputFeed::TurnWheel({0, 5});
    Play(1);
    EXPECT_NEAR(view->Position(), 1600, 0.1f);

    // Row 3 starts 3 * 100 below the top. Reveal moves the view even while it is disabled.
    view->Reveal(ui::Element::Of(view->content->object.Child(3)));
    EXPECT_NEAR(view->Position(), 300, 0.1f);
}

TEST_F(WidgetTest, AListRecyclesItsCellsAndRestoresItsPlace) {
    // The height of 0 leaves it to the cell, 100 here, and the width of 300 holds three columns.
    // The point (150, 100) is 150 below the top: second row, second column, so index 4.
    auto list =
        ui::List(canvas, "List", {.cellSize = {100, 0}, .gap = 0, .padding = 0}).At(ui::BottomLeft).Size(300, 250);
    const Template cell("Cell", [](Object& root) { ui::Cell(ui::On(root), {}).Size(100, 100); });
    auto provide = [](Object& object, int index) { object.name = std::to_string(index); };
    auto nameAt = [](Vec2 point) { return ui::TopHit(point)->name; };

    list->Fill(10000, cell, provide);
    EXPECT_EQ(nameAt({150, 100}), "4");
    // Row 50 is the first in view, so the cells begin at 150. A view of 250 touches at most four
    // rows, which is why 12 cells are enough for 10000 entries.
    list->SetPosition(5030);
    Step();
    EXPECT_EQ(nameAt({250, 240}), "152");
    EXPECT_EQ(list->content->object.Child(0).name, "150");
    EXPECT_LE(list->content->object.ChildCount(), 12);

    const ui::RecyclingList::Place place = list->FirstVisible();
    list->Clear();
    EXPECT_EQ(list->content->object.ChildCount(), 0);
    list->Fill(10000, cell, provide, place);
    EXPECT_NEAR(list->Position(), 5030, 0.1f);

    // Two rows are shorter than the view, so it has to return to its start, which takes time.
    // Where index 4 was, the list itself is hit.
    list->SetCount(4);
    Play(2);
    EXPECT_EQ(nameAt({50, 100}), "3");
    EXPECT_EQ(nameAt({150, 100}), "List");
}

}  // namespace
