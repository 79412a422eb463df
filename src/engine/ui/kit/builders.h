// The builders that every screen is made with; include engine/ui/ui.h to use them, and see docs/interface.md. Each adds
// a child to its parent. In a row, column or grid the child takes the next place. Anywhere else it lands in the middle,
// except for containers, labels and lists, which fill the parent. The calls of Built move and size it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/kits/recycling_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/kit/built.h"
#include "engine/ui/kit/theme.h"
#include "engine/ui/layout.h"

namespace ui {

// ---- Frames

struct CanvasOptions {
    int order = 0;
    Vec2 size = Canvas::kLandscape;
    std::optional<float> match;
    // The least room that the layout fits in, for screens with fewer pixels than `size`: see Canvas::LeastSize.
    std::optional<Vec2> least;
};
// Makes the object itself a canvas. Inside another canvas, it gets its own order.
Built<Canvas> MakeCanvas(Object& object, const CanvasOptions& options = {});

// The object's own rectangle, to size the root of a template: `ui::Root(root).Size(120, 140)`. It fills its parent
// unless it already has one, as does any parent that a builder finds without.
Built<Element> Root(Object& object);

struct DialogOptions {
    std::string title;  // without one, there is no ribbon
    Vec2 size{640, 0};  // with a height of 0, the body is a column and the dialog as tall as that needs
    bool closable = true;
    bool shaded = false;  // brings its own Shade; popups share their manager's
    bool springs = true;  // pops up whenever it is activated
};
struct DialogParts {
    Built<Image> panel;
    Built<Element> body;  // the room inside the margins and under the ribbon
    Built<Text> title;
    Built<ButtonWidget> close;
};
// Shrinks as a whole on a screen that is too small for it.
DialogParts Dialog(Parent parent, const DialogOptions& options);

// ---- Containers. Placed by At or Pin, or inside another container, they take the size of their content.

Built<LineLayout> Row(Parent parent, const LineSettings& settings = {});
Built<LineLayout> Column(Parent parent, const LineSettings& settings = {});
Built<GridLayout> Grid(Parent parent, const GridSettings& settings = {});
// A row that is as wide as it can be, with a caption on the left. Add the control: ui::Toggle(ui::Field(column, ...)).
Built<LineLayout> Field(Parent parent, std::string caption);
// An empty gap in a row or column. Without a size, it takes the spare room.
Built<Element> Space(Parent parent, float size = 0);
// An empty rectangle that holds other things together.
Built<Element> Box(Parent parent, std::string name);

// A scroll view whose `content` is a column or row; build into that.
Built<ScrollView> Scroll(Parent parent, std::string name, Axis axis = Vertical,
                         const LineSettings& settings = {.padding = 8});
// One whose `content` is a grid. It scrolls sideways when the grid has `rows`.
Built<ScrollView> ScrollGrid(Parent parent, std::string name, const GridSettings& settings);
// For many cells of one template: see RecyclingList::Fill.
Built<RecyclingList> List(Parent parent, std::string name, const ListSettings& settings = {});

// ---- Surfaces, which fill their parent and stop the pointer

// To make one that wraps a row or column: `ui::Row(ui::On(ui::Panel(...)), {.padding = 16})`.
Built<Image> Panel(Parent parent, std::string name, const theme::Look& look = theme::Tile);
Built<Image> Shade(Parent parent, std::string name = "Shade", Color color = theme::Dusk);
// From one colour at the top to another at the bottom, behind a whole screen.
Built<Image> Wash(Parent parent, std::string name, Color top, Color bottom);
// Invisible, for pointer handlers.
Built<Graphic> TouchArea(Parent parent, std::string name);

// ---- Things to look at, which let the pointer through

// Wraps, and shrinks when it still does not fit. Placed by At or Pin, or in a row or column, it has its text's size.
Built<Text> Label(Parent parent, std::string name, const TextStyle& style = theme::Body, std::string text = {});
// Keeps its proportions. Without a sprite it shows nothing until it is given one.
Built<Image> Icon(Parent parent, std::string name, std::string_view sprite = {}, float size = 56);
// A sprite at its own size, nine-sliced if it has a border.
Built<Image> Picture(Parent parent, std::string name, std::string_view sprite);
// For a texture that arrives later, such as a screenshot. It fills its parent.
Built<RawImage> Photo(Parent parent, std::string name);
// For a 3D model: see ModelView::Show. It fills its parent.
Built<ModelView> Model(Parent parent, std::string name);
// On the parent's top right corner.
Built<Image> RedDot(Parent parent, std::string name = "RedDot");
// A small tag on the parent's top left corner: "NEW", "-30%".
Built<Image> Badge(Parent parent, std::string name, std::string text, Color color = theme::Red);

struct BarOptions {
    float value = 0;
    Color color = theme::Gold;
    std::string text;
    bool overWorld = false;  // dark, instead of sand
};
Built<BarWidget> Bar(Parent parent, std::string name, const BarOptions& options = {});

struct CounterOptions {
    std::string_view icon = "coin";
    std::string text = "0";
    bool plus = false;
};
Built<CounterWidget> Counter(Parent parent, std::string name, const CounterOptions& options = {});

// ---- Controls

struct ButtonOptions {
    std::string text;
    std::string_view icon;  // left of the text
    theme::Look look = theme::Confirm;
};
// 224 by 68. Its icon and text stand in a row, to which more can be added.
Built<ButtonWidget> Button(Parent parent, std::string name, const ButtonOptions& options = {});

struct IconButtonOptions {
    std::string_view icon;
    std::string text;  // a caption over its lower edge
    theme::Look look = theme::Plain;
};
// 76 by 78. The icon follows the size.
Built<ButtonWidget> IconButton(Parent parent, std::string name, const IconButtonOptions& options = {});

struct TabOptions {
    std::string text;
    std::string_view icon;
    bool selected = false;
};
// Tabs share the width of their row.
Built<TabWidget> Tab(Parent parent, std::string name, const TabOptions& options = {});

struct CellOptions {
    std::string text;  // the caption; room is kept for it and for the amount only when they are given here
    std::string_view icon;
    std::string amount;
    bool selected = false;
    bool slot = false;  // a small outlined square with the amount in its corner, as in a toolbar
};
// 136 by 152, or 88 by 84 as a slot.
Built<CellWidget> Cell(Parent parent, std::string name, const CellOptions& options = {});

struct SliderOptions {
    float value = 0;
    float lowest = 0;
    float highest = 1;
};
Built<SliderWidget> Slider(Parent parent, std::string name, const SliderOptions& options = {});

Built<ToggleWidget> Toggle(Parent parent, std::string name, bool on = false);

struct TextFieldOptions {
    std::string placeholder;
    std::string text;
    int characterLimit = 0;
};
Built<TextFieldWidget> TextField(Parent parent, std::string name, const TextFieldOptions& options = {});

}  // namespace ui
