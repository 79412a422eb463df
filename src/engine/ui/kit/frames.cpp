// The builders of canvases, dialogs, containers and surfaces.

#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "engine/tween/ease.h"
#include "engine/ui/kit/parts.h"
#include "engine/ui/ui.h"

namespace ui {
namespace {

using enum Extent::Kind;

constexpr float kRibbonHeight = 70;
constexpr float kCloseSize = 62;

// Keeps a dialog on the screen, and lets it spring in.
class DialogFrame : public ElementComponent {
public:
    explicit DialogFrame(bool springs) : springs_(springs) {}

private:
    static constexpr float kSpringSeconds = 0.22f;
    static constexpr float kStartScale = 0.8f;
    // For the ribbon and the close button, which jut out.
    static constexpr Vec2 kOverhang{48, 80};

    // Runs at each enabling, so a dialog that is hidden and shown again springs again. Without the
    // spring the age starts at its end, which gives a scale of 1 at once.
    void AtEnable() override { age_ = springs_ ? 0 : kSpringSeconds; }

    void AfterFrame() override {
        ShrinkToCanvas();
        // Unscaled time keeps the spring going while the game is paused or slowed.
        age_ = std::min(age_ + Time::UnscaledDelta(), kSpringSeconds);
        const float progress = age_ / kSpringSeconds;
        // OutBack overshoots 1 before it settles, hence the unclamped lerp. This scale is an
        // effect, apart from the local scale that ShrinkToCanvas writes, so neither overwrites the
        // other.
        element.SetEffect({.scale = progress < 1 ? LerpUnclamped(kStartScale, 1, Eased(Ease::OutBack, progress)) : 1});
    }

    // Writes the scale and the place only when the fit changes, so as not to fight with others who animate them. A
    // dialog also keeps clear of a banner along an edge of the screen, and moves down off the screen's own strip at
    // the top as far as the bottom's cover lets it, smaller if the strip lets it shrink for it.
    void ShrinkToCanvas() {
        const Ref<Canvas> canvas = element.RootCanvas();
        if (!canvas) return;
        const Canvas::Edges covered = Canvas::CoveredEdges(), strip = Canvas::CoveredEdges(/*soft=*/true);
        // Covered edges are in pixels and sizes in canvas units: at a scale factor of 2, a banner
        // of 100 pixels takes 50 units.
        const float unitsPerPixel = 1 / canvas->ScaleFactor();
        const Vec2 room = canvas->element.Size() - Vec2(0, (covered.top + covered.bottom) * unitsPerPixel);
        // A dialog of 752 by 720 counts as 800 by 800. In a room of 640 by 1000 the ratios are 0.8
        // and 1.25, so `whole` is 0.8. The limit of 1 keeps small dialogs from being enlarged.
        const Vec2 ratio = room / (element.Size() + kOverhang);
        const float whole = std::min({ratio.x, ratio.y, 1.0f});
        const float belowStrip = canvas->element.Height() - (strip.top + covered.bottom) * unitsPerPixel;
        const float underStrip = belowStrip / (element.Height() + kOverhang.y / 2);
        // The strip may shrink the dialog, but not below `leastFit` of `whole`: with a whole of 1
        // and a leastFit of 0.9, an underStrip of 0.95 gives 0.95 and one of 0.85 gives 0.9.
        const float fit = std::min(whole, std::max(underStrip, whole * strip.leastFit));
        if (std::exchange(fit_, fit) != fit) object.SetLocalScale(fit);

        // Someone else has placed it anew since the last move.
        if (Distance(element.Offset(), placed_) > 0.01f) moved_ = 0;
        const float pixelsPerUnit = fit / unitsPerPixel;
        const Rect place = element.ScreenRect();
        // Takes back the move already made, to find where the dialog would rest without it.
        // Otherwise a moved dialog would seem clear of the edge, lose its move and jump back.
        const float restingTop = place.Max().y - moved_ / unitsPerPixel + kOverhang.y / 2 * pixelsPerUnit;
        const float restingBottom = place.min.y - moved_ / unitsPerPixel;
        const float highest = canvas->element.ScreenRect().Max().y - strip.top;
        // In pixels, with up as positive. A top 30 too high asks for -30, but a bottom 20 above
        // the cover allows just -20, and a bottom 10 inside the cover gives +10. The bottom wins
        // where both cannot be met.
        const float shift = std::max(std::min(highest - restingTop, 0.0f), covered.bottom - restingBottom);
        const float move = shift * unitsPerPixel;
        if (move != moved_) {
            // The offset still holds the last move, so just the change is added: going from -20 to
            // -30 adds -10.
            element.SetOffset(element.Offset() + Vec2(0, move - moved_));
            moved_ = move;
        }
        placed_ = element.Offset();
    }

    bool springs_;
    float age_ = 0;
    float fit_ = 1;
    float moved_ = 0;  // in the canvas's units, off a banner
    Vec2 placed_{0, 0};
};

// Multiplies a graphic's vertex colours by a blend from bottom to top, so the graphic's own tint
// still counts. A vertex halfway up gets an even mix of the two colours.
class VerticalBlend : public VertexModifier {
public:
    VerticalBlend(Color top, Color bottom) : top_(top), bottom_(bottom) {}

    void Modify(VertexBuffer& buffer) override {
        const Rect& rect = element.LocalRect();
        for (Vertex& vertex : buffer.vertices) {
            const Color blend = Lerp(bottom_, top_, InverseLerp(rect.min.y, rect.Max().y, vertex.position.y));
            vertex.color = Color32::From(vertex.color.ToColor() * blend);
        }
    }

private:
    Color top_, bottom_;
};

// With a height given, the body is a box inside the margins. With none, the panel becomes a column
// that fits its height to the body, a second column. This has to follow the sizing of the panel,
// which turns fitting off.
Built<Element> DialogBody(Built<Image> panel, const DialogOptions& options) {
    const Margins margins{32, 32, 32, options.title.empty() ? 32.0f : 52.0f};
    if (options.size.y > 0) return Box(panel, "Body").Fill(margins);
    Column(On(panel), {.padding = margins}).GetElement().SetFit(false, true);
    return Built(Column(panel).Named("Body").GetElement());
}

// The ribbon's middle lies 2 units below the panel's top edge. Its width follows the title up to a
// limit that leaves the close button's width free at either side: 800 - 2 * 62 = 676 in a dialog
// of 800.
Built<Text> TitleRibbon(Built<Image> panel, const DialogOptions& options) {
    auto ribbon = Panel(panel, "Ribbon", theme::Ribbon).Pin(Top, 0, -2).Height(kRibbonHeight);
    ribbon.GetElement().SetWidthLimit(options.size.x - 2 * kCloseSize);
    Row(On(ribbon), {.padding = {56, theme::Ribbon.lip, 56, 2}});
    return Label(ribbon, "Title", theme::Title, options.title).Stretch();
}

// The view needs a graphic of its own, so that a drag can start between the items.
template <class View>
Built<View> DressScrollView(View& view) {
    constexpr float kThumbWidth = 6;
    if (!view.element.GetGraphic()) view.object.template Add<Graphic>().SetColor(kClear);
    auto thumb = Picture(view, "Thumb", "rounded_small").Tint(theme::Ink.WithAlpha(0.3f)).Size(kThumbWidth);
    view.thumb = thumb.At(view.GetAxis() == Vertical ? TopRight : BottomLeft);
    view.thumb->SetEnabled(false);
    return Built(view);
}

Built<ScrollView> FittedScrollView(Parent parent, std::string name, Axis axis) {
    auto view = DressScrollView(NewPart(parent, std::move(name), {Greedy}).Add<ScrollView>(axis));
    // Fitted along the scrolling axis, the content can outgrow the view; across it, it does not
    // fit its items.
    view->content->SetFit(axis == Horizontal, axis == Vertical);
    return view;
}

}  // namespace

Built<Canvas> MakeCanvas(Object& object, const CanvasOptions& options) {
    Root(object);
    Canvas& canvas = object.Add<Canvas>();
    canvas.SetOrder(options.order);
    canvas.SetOverridesOrder(!canvas.IsRoot());
    canvas.SetReferenceSize(options.size);
    canvas.SetMatch(options.match);
    if (options.least) canvas.SetLeastSize(*options.least);
    return Built(canvas);
}

Built<Element> Root(Object& object) { return Box(On(object), {}); }

// Builds under the parent's object, so On makes no difference and the dialog is a new child.
// `title` is set only for a title that is not empty, and `close` only for a closable dialog.
DialogParts Dialog(Parent parent, const DialogOptions& options) {
    if (options.shaded) Shade(parent.object);
    DialogParts parts;
    parts.panel = Panel(parent.object, "Dialog", theme::Paper).Pin(Center).Size(options.size.x, options.size.y);
    parts.panel->object.Add<DialogFrame>(options.springs);
    parts.body = DialogBody(parts.panel, options);
    if (!options.title.empty()) parts.title = TitleRibbon(parts.panel, options);
    if (options.closable) {
        parts.close = IconButton(parts.panel, "Close", {.icon = "close", .look = theme::Danger})
                          .Pin(TopRight, -16, -12)
                          .Size(kCloseSize);
    }
    return parts;
}

Built<LineLayout> Row(Parent parent, const LineSettings& settings) {
    return Built(NewPart(parent, "Row", {Content}).Add<LineLayout>(Horizontal, settings));
}

Built<LineLayout> Column(Parent parent, const LineSettings& settings) {
    return Built(NewPart(parent, "Column", {Content}).Add<LineLayout>(Vertical, settings));
}

Built<GridLayout> Grid(Parent parent, const GridSettings& settings) {
    return Built(NewPart(parent, "Grid", {Content}).Add<GridLayout>(settings));
}

Built<LineLayout> Field(Parent parent, std::string caption) {
    auto row = Row(parent);
    // The caption takes the spare room, which pushes what the caller adds next to the end of the
    // row.
    Label(row, "Caption", theme::Body.Aligned(Left), std::move(caption)).Grow();
    return row;
}

Built<Element> Space(Parent parent, float size) {
    Built space(Element::Of(NewPart(parent, "Space", {Fixed, {0, 0}})));
    // Without a size it works as a spring between its neighbours, and throws outside a row or
    // column.
    if (size <= 0) return space.Grow();
    return LineAround(*space) == Vertical ? space.Height(size) : space.Width(size);
}

Built<Element> Box(Parent parent, std::string name) {
    return Built(Element::Of(NewPart(parent, std::move(name), {Content})));
}

Built<ScrollView> Scroll(Parent parent, std::string name, Axis axis, const LineSettings& settings) {
    auto view = FittedScrollView(parent, std::move(name), axis);
    view->content->object.Add<LineLayout>(axis, settings);
    return view;
}

Built<ScrollView> ScrollGrid(Parent parent, std::string name, const GridSettings& settings) {
    // A set number of rows leaves the columns to increase, so the grid scrolls sideways.
    auto view = FittedScrollView(parent, std::move(name), settings.rows > 0 ? Horizontal : Vertical);
    view->content->object.Add<GridLayout>(settings);
    return view;
}

Built<RecyclingList> List(Parent parent, std::string name, const ListSettings& settings) {
    return DressScrollView(NewPart(parent, std::move(name), {Greedy}).Add<RecyclingList>(settings));
}

Built<Image> Panel(Parent parent, std::string name, const theme::Look& look) {
    return Built(AddSurface(NewPart(parent, std::move(name), {Content}), look.sprite));
}

Built<Image> Shade(Parent parent, std::string name, Color color) {
    // Fill also floats it, so it covers a parent that is a row, column or grid without taking a
    // place in it.
    return Built(NewPart(parent, std::move(name), {}).Add<Image>()).Fill().Tint(color);
}

Built<Image> Wash(Parent parent, std::string name, Color top, Color bottom) {
    // The blend is multiplied with the tint, so white leaves its colours as given.
    auto wash = Shade(parent, std::move(name), kWhite);
    wash->object.Add<VerticalBlend>(top, bottom);
    return wash;
}

Built<Graphic> TouchArea(Parent parent, std::string name) {
    return Built(NewPart(parent, std::move(name), {Greedy}).Add<Graphic>()).Tint(kClear);
}

}  // namespace ui
