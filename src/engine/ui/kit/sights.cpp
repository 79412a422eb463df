// The builders of things to look at.

#include "engine/render/sprite.h"
#include "engine/ui/kit/parts.h"
#include "engine/ui/ui.h"

namespace ui {
namespace {

using enum Extent::Kind;

// Text that lacks room may shrink to half the size of its style.
constexpr float kSmallestLabelScale = 0.5f;

// The theme's colours have fills of their own, whose outline stays ink. Any other tints the white one.
void PaintFill(Image& fill, Color color) {
    constexpr std::pair<Color, std::string_view> kFills[] = {{theme::Gold, "bar_fill"},
                                                             {theme::Green, "bar_fill_green"},
                                                             {theme::Blue, "bar_fill_blue"},
                                                             {theme::Red, "bar_fill_red"}};
    // The match has to be exact: a slightly different gold gets the tinted white fill.
    const auto* ready = std::ranges::find_if(kFills, [color](const auto& each) { return each.first == color; });
    const bool isReady = ready != std::end(kFills);
    fill.SetSprite(theme::GetSprite(isReady ? ready->second : "bar_fill_white"));
    // A ready sprite brings its own colour, which white leaves as it is.
    fill.SetColor(isReady ? kWhite : color);
}

}  // namespace

Built<Text> Label(Parent parent, std::string name, const TextStyle& style, std::string text) {
    Text& label = NewPart(parent, std::move(name), {Content}).Add<Text>(style, std::move(text));
    label.SetSmallestScale(kSmallestLabelScale);
    // A column aligns a centred label like any other child. One that asks for a side gets the width to do so.
    const bool spansColumn = LineAround(label.element) == Vertical && style.align.x != Center.x;
    // Replaces the growth that NewPart set. A left-aligned label in a column gets {1, 0} and so
    // the full width; one in a row gets {0, 0} and keeps to its text until Grow or Stretch is
    // called.
    label.element.SetGrow({spansColumn ? 1 : 0, 0});
    return Built(label);
}

Built<Image> Icon(Parent parent, std::string name, std::string_view sprite, float size) {
    Image& image = AddSurface(NewPart(parent, std::move(name), {Fixed, Vec2(size)}), sprite);
    // Lets presses through to the widget that the icon lies on.
    image.blocksPointer = false;
    // Has to follow AddSurface, which sets the sliced mode.
    image.SetMode(DrawMode::Simple);
    image.SetPreserveAspect(true);
    image.SetCentersPicture(true);
    return Built(image);
}

Built<Image> Picture(Parent parent, std::string name, std::string_view sprite) {
    Image& image = AddSurface(NewPart(parent, std::move(name), {}), sprite);
    image.blocksPointer = false;
    // Has to follow the sprite, whose own size replaces the 100 by 100 of the default extent.
    image.SetNativeSize();
    return Built(image);
}

Built<RawImage> Photo(Parent parent, std::string name) {
    RawImage& photo = NewPart(parent, std::move(name), {Greedy}).Add<RawImage>();
    photo.blocksPointer = photo.showsWhenEmpty = false;
    return Built(photo);
}

Built<ModelView> Model(Parent parent, std::string name) {
    return Built(NewPart(parent, std::move(name), {Greedy}).Add<ModelView>());
}

Built<Image> RedDot(Parent parent, std::string name) {
    // The dot's middle lies 6 units inside the corner, so at a size of 24 it juts out 6 units at
    // the top and at the right.
    return Icon(parent, std::move(name), "red_dot", 24).Pin(TopRight, -6, -6);
}

Built<Image> Badge(Parent parent, std::string name, std::string text, Color color) {
    // At counts inwards, so the negative inset moves the badge 8 units out to the left and 14 up.
    // At a height of 28, half of it stands above the parent.
    auto badge = Panel(parent, std::move(name), {"bar_fill_white"}).At(TopLeft, -8, -14).Height(28).Tint(color);
    // The width follows the text plus the row's padding of 12 at either side, while the height
    // stays at 28.
    badge.GetElement().SetFit(true, false);
    badge->blocksPointer = false;
    Row(On(badge), {.padding = {12, 0}});
    Label(badge, "Text", theme::SmallOutlined.Sized(18), std::move(text));
    return badge;
}

Built<BarWidget> Bar(Parent parent, std::string name, const BarOptions& options) {
    Object& object = NewPart(parent, std::move(name), {Wide, {240, options.overWorld ? 32 : 28}});
    AddSurface(object, options.overWorld ? "bar_dark" : "bar").blocksPointer = false;
    BarWidget& bar = object.Add<BarWidget>();
    bar.fill = Picture(object, "Fill", {});
    PaintFill(*bar.fill, options.color);
    bar.label = Label(object, "Text", theme::SmallOutlined, options.text).Fill({12, 0});
    // Comes last, when the fill and the label are in place.
    bar.SetValue(options.value);
    return Built(bar);
}

Built<CounterWidget> Counter(Parent parent, std::string name, const CounterOptions& options) {
    constexpr float kHeight = 56, kIconSize = 48, kPlusSize = 48;
    CounterWidget& counter =
        NewPart(parent, std::move(name), {Fixed, {options.plus ? 200 : 168, kHeight}}).Add<CounterWidget>();
    Picture(counter, "Pill", "pill").Fill({16, 6, options.plus ? 8.0f : 0, 6});
    counter.icon = Icon(counter, "Icon", options.icon, kIconSize).At(Left);
    // The label starts 4 units past the icon, at 52. With a plus it ends 52 short of the right
    // edge, which leaves 96 of 200; without one it ends 16 short, which leaves 100 of 168.
    counter.label = Label(counter, "Text", theme::Outlined.Sized(25), options.text)
                        .Fill({kIconSize + 4, 8, options.plus ? kPlusSize + 4 : 16, 8});
    if (options.plus) {
        // The touch area below is a child of this button and has a negative left margin: in a
        // counter of 200, 48 - 200 = -152 stretches it from the plus back to the counter's left
        // edge.
        auto plus = IconButton(counter, "Plus", {.icon = "plus", .look = theme::Confirm}).At(Right).Size(kPlusSize);
        plus->image->SetBorderDensity(1.2f);
        // The whole counter presses it, since the button alone is a small target.
        TouchArea(plus, "Reach").Fill({kPlusSize - counter.element.Width(), -4, 0, -4});
        counter.plus = plus;
    }
    return Built(counter);
}

}  // namespace ui
