// The interface's components by name only, for headers that just keep Refs to them.
#pragma once

namespace ui {

class BarWidget;
class ButtonWidget;
class Canvas;
class CellWidget;
class CounterWidget;
class Element;
class Graphic;
class GridLayout;
class Group;
class Image;
class Layout;
class LineLayout;
class Mask;
class ModelView;
class PointerEvent;
class PointerEvents;
class RawImage;
class RecyclingList;
class ScrollView;
class SliderWidget;
class TabWidget;
class Text;
class TextFieldWidget;
class ToggleWidget;
class WorldText;

}  // namespace ui
