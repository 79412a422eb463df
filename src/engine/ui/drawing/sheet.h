// What a root canvas shows, as a flat list and as batches. Both are kept until something on the canvas changes.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/drawing/batcher.h"
#include "engine/ui/graphic.h"

namespace ui {

// A graphic with all that it inherits from above.
struct SheetItem {
    Ref<Graphic> graphic;
    Mat4 transform;  // into the world, with effects
    int order = 0;
    std::optional<Rect> clip;  // in pixels
    Rect place;                // the box round its rectangle, clipped, in pixels and without effects
    Color tint = kWhite;
    bool grey = false;
    bool reachable = true;  // by the pointer
};

class Sheet {
public:
    explicit Sheet(Canvas& canvas);

    void MarkDirty() { itemsAreDirty_ = batchesAreDirty_ = true; }

    // In the order of drawing.
    const std::vector<SheetItem>& Items();
    const Batcher& Batches();

    // The items of all canvases that show, in the order of drawing. They last until the interface changes.
    static std::vector<const SheetItem*> AllItems();

private:
    void Visit(Object& object, SheetItem inherited, bool isDisplaced);
    void AddItem(const Element& element, SheetItem item);

    Canvas& canvas_;
    Mat4 worldToScreen_;
    std::vector<SheetItem> items_;
    Batcher batcher_;
    int atlasEdition_ = 0;
    bool itemsAreDirty_ = true;
    bool batchesAreDirty_ = true;
};

}  // namespace ui
