// Merges graphics into few draw calls. A graphic joins an earlier batch of its kind when it overlaps nothing that is
// drawn in between, so a screen of labelled buttons takes one call for the buttons and one for the labels.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/ui/model_view.h"

struct DrawList;

namespace ui {

struct SheetItem;

struct Batch {
    int order = 0;
    Ref<Material> material;
    Ref<Texture> texture;
    std::optional<Rect> clip;

    // A model is a batch by itself.
    Ref<ModelView> model;
    ModelView::Dressing dressing;

    std::vector<Rect> covered;  // in pixels

    bool IsLike(const Batch& other) const;
    bool Covers(const Rect& area) const;
};

class Batcher {
public:
    void Build(std::span<const SheetItem> items, const Mat4& worldToScreen);

    std::span<const Batch> All() const { return batches_; }
    void Submit(const Batch& batch, DrawList& list) const;

private:
    void AddModel(const SheetItem& item, ModelView& model, const Rect& area);
    size_t BatchFor(Batch kind, const Rect& area);

    std::vector<Batch> batches_;
    Mesh mesh_;  // with a part for each batch
};

}  // namespace ui
