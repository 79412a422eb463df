// The builders of controls.

#include "engine/ui/kit/parts.h"
#include "engine/ui/ui.h"

namespace ui {
namespace {

using enum Extent::Kind;

// The common start of buttons, tabs and cells: one object carries both the widget and the surface
// that serves as its image. With On, an object that already has an element keeps its rectangle,
// and `size` goes unused.
template <class Widget>
Widget& NewButton(Parent parent, std::string name, Vec2 size, const theme::Look& look) {
    Object& object = NewPart(parent, std::move(name), {Fixed, size});
    Widget& button = object.Add<Widget>();
    button.image = AddSurface(object, look.sprite);
    return button;
}

// Turns the button itself into a row. The row has to come first: new parts are shaped by the
// layout that places them, and Stretch throws for a label in no row or column. The bottom padding
// includes the look's lip, which raises the content.
void AddIconAndText(ButtonWidget& button, std::string_view icon, const std::string& text, const theme::Look& look) {
    constexpr float kIconSize = 38;
    Row(On(button), {.gap = 10, .padding = {16, look.lip + 2, 16, 2}});
    if (!icon.empty()) button.icon = Icon(button, "Icon", icon, kIconSize);
    button.label = Label(button, "Text", look.text, text).Stretch();
}

void AddSlotContent(CellWidget& cell, const CellOptions& options) {
    cell.restingLook = theme::Slot;
    cell.selectedLook = theme::SelectedSlot;
    cell.icon = Icon(cell, "Icon", options.icon).Fill(12);
    // The strips are taller than the letters, so that they can grow back to a readable size on a small screen.
    cell.label = Label(cell, "Text", theme::Small, options.text).Along(Top, 28, {6, 4});
    cell.amount = Label(cell, "Amount", theme::SmallOutlined.Aligned(Right), options.amount).Along(Bottom, 28, {8, 0});
}

void AddTileContent(CellWidget& cell, const CellOptions& options) {
    // With both strings set, the margins are 32 + 8 + 4 = 44 at the top and 34 + 8 + 6 = 48 at the
    // bottom, which leaves the icon 104 by 60 in a tile of 136 by 152. An empty string brings its
    // margin down to 16.
    constexpr float kCaptionHeight = 32, kAmountHeight = 34, kEdge = 8, kAir = 16;
    const float top = options.text.empty() ? kAir : kCaptionHeight + kEdge + 4;
    const float bottom = options.amount.empty() ? kAir : kAmountHeight + kEdge + 6;
    cell.icon = Icon(cell, "Icon", options.icon).Fill({kAir, bottom, kAir, top});
    cell.label = Label(cell, "Text", theme::Small, options.text).Along(Top, kCaptionHeight, kEdge);
    cell.amount = Label(cell, "Amount", theme::Outlined, options.amount).Along(Bottom, kAmountHeight, kEdge);
}

}  // namespace

Built<ButtonWidget> Button(Parent parent, std::string name, const ButtonOptions& options) {
    auto& button = NewButton<ButtonWidget>(parent, std::move(name), {224, 68}, options.look);
    AddIconAndText(button, options.icon, options.text, options.look);
    return Built(button);
}

Built<ButtonWidget> IconButton(Parent parent, std::string name, const IconButtonOptions& options) {
    auto& button = NewButton<ButtonWidget>(parent, std::move(name), {76, 78}, options.look);
    // A share of the button, cut from each side: 0.17 leaves the icon the middle 0.66, about 50 of
    // 76 units across.
    const float rim = options.look.sprite.empty() ? 0 : 0.17f;
    button.icon =
        Icon(button, "Icon", options.icon).Fill({0, options.look.lip * 0.75f, 0, 0}, {Vec2(rim), Vec2(1 - 2 * rim)});
    // As in a slot, the strip is taller than the letters.
    button.label = Label(button, "Text", theme::SmallOutlined.Sized(18), options.text).Along(Bottom, 30, {-10, -13});
    return Built(button);
}

Built<TabWidget> Tab(Parent parent, std::string name, const TabOptions& options) {
    auto& tab = NewButton<TabWidget>(parent, std::move(name), {168, 56}, theme::RestingTab);
    tab.restingLook = theme::RestingTab;
    tab.selectedLook = theme::SelectedTab;
    tab.greysOut = false;
    // Set directly, since Grow would throw outside a row or column, and inside a column would grow
    // the height.
    tab.element.SetGrow({1, 0});
    AddIconAndText(tab, options.icon, options.text, theme::RestingTab);
    tab.SetSelected(options.selected);
    return Built(tab);
}

Built<CellWidget> Cell(Parent parent, std::string name, const CellOptions& options) {
    auto& cell =
        NewButton<CellWidget>(parent, std::move(name), options.slot ? Vec2(88, 84) : Vec2(136, 152), theme::Tile);
    (options.slot ? AddSlotContent : AddTileContent)(cell, options);
    cell.SetSelected(options.selected);
    return Built(cell);
}

Built<SliderWidget> Slider(Parent parent, std::string name, const SliderOptions& options) {
    constexpr float kKnobSize = 44;
    Object& object = NewPart(parent, std::move(name), {Wide, {320, 56}});
    TouchArea(On(object), {});
    SliderWidget& slider = object.Add<SliderWidget>();
    slider.bar = Bar(object, "Bar").Fill({8, 0}).Height(24);
    // The rail stops half a knob, 22 units, short of either end, so that a knob centred on an end
    // of it still lies within the slider. At a width of 320 the rail is 276 long.
    slider.knob = Icon(Box(object, "Rail").Fill({kKnobSize / 2, 0}), "Knob", "knob", kKnobSize);
    slider.SetRange(options.lowest, options.highest);
    slider.SetValue(options.value);
    return Built(slider);
}

Built<ToggleWidget> Toggle(Parent parent, std::string name, bool on) {
    Object& object = NewPart(parent, std::move(name), {Fixed, {96, 56}});
    // The track and the knob let the pointer through, so this clear graphic takes the touches over
    // the whole 96 by 56.
    TouchArea(On(object), {});
    ToggleWidget& toggle = object.Add<ToggleWidget>();
    toggle.image = Picture(object, "Track", "pill").Fill({2, 0}).Height(44);
    toggle.knob = Icon(object, "Knob", "knob", 52);
    toggle.SetOn(on);
    return Built(toggle);
}

Built<TextFieldWidget> TextField(Parent parent, std::string name, const TextFieldOptions& options) {
    Object& object = NewPart(parent, std::move(name), {Wide, {360, 64}});
    TextFieldWidget& field = object.Add<TextFieldWidget>();
    field.characterLimit = options.characterLimit;
    field.image = AddSurface(object, "field");

    auto window = Box(object, "Window").Fill({18, 4});
    window->object.Add<Mask>();
    const TextStyle style = theme::Body.Sized(26).Aligned(Left);
    field.placeholder =
        Label(window, "Placeholder", style.Colored(theme::FadedInk.WithAlpha(0.7f)), options.placeholder);
    // At makes the label fit its text instead of filling the window. Without wrapping, a long line
    // runs past the window's edge, where the mask cuts it off.
    field.label = Label(window, "Text", style).At(Left);
    field.label->SetWraps(false);
    // Typed text shows as it was typed, even where it looks like a tag.
    field.label->SetReadsTags(false);
    field.caret = Picture(window, "Caret", "white").At(Left).Size(3, 32).Tint(theme::Brick);
    // Comes last, when the limit, both labels and the caret are in place.
    field.SetText(options.text);
    return Built(field);
}

}  // namespace ui
