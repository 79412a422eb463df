/*
 * Turns the sorted items of a sheet into batches and one shared mesh. Build drops what cannot be
 * seen, gives each model a batch of its own, and lets BatchFor choose a batch for other graphics,
 * whose vertices Append then adds. The index of a batch is also the number of its part in the
 * mesh, so batches must keep their places from Build to Submit.
 */
#include "engine/ui/drawing/batcher.h"

#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/drawing/projection.h"
#include "engine/ui/drawing/sheet.h"

namespace ui {
namespace {

// The tint comes first, then the greying: pure red under a white tint becomes 0.3 in all three
// channels. Alpha keeps its tinted value.
Color32 Dressed(Color32 color, const SheetItem& item) {
    Color dressed = color.ToColor() * item.tint;
    if (item.grey) dressed.r = dressed.g = dressed.b = 0.3f * dressed.r + 0.59f * dressed.g + 0.11f * dressed.b;
    return Color32::From(dressed);
}

void Append(MeshData& mesh, size_t part, const VertexBuffer& geometry, const SheetItem& item) {
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    const bool keepsColors = item.tint == kWhite && !item.grey;
    // Vertices lie in the plane z = 0, so the third column of the matrix is not needed.
    const Vec3 right(item.transform[0]), up(item.transform[1]), origin(item.transform[3]);
    for (const Vertex& vertex : geometry.vertices) {
        mesh.positions.push_back(origin + right * vertex.position.x + up * vertex.position.y);
        mesh.uvs.emplace_back(vertex.uv, vertex.edge, 0);
        mesh.colors.push_back(keepsColors ? vertex.color : Dressed(vertex.color, item));
    }
    MeshData::Indices& indices = mesh.Part(part);
    // Indices count from the start of the geometry, but the parts share one vertex array, hence
    // the shift.
    for (uint32_t index : geometry.indices) indices.push_back(first + index);
}

}  // namespace

bool Batch::IsLike(const Batch& other) const {
    return !model && material == other.material && texture == other.texture && clip == other.clip;
}

bool Batch::Covers(const Rect& area) const {
    return std::ranges::any_of(covered, [&](const Rect& each) { return Overlap(each, area); });
}

void Batcher::Build(std::span<const SheetItem> items, const Mat4& worldToScreen) {
    batches_.clear();
    MeshData& mesh = mesh_.Edit();
    mesh.Clear();
    const Rect screen{{0, 0}, Display::Size()};

    for (const SheetItem& item : items) {
        Graphic* graphic = item.graphic.Get();
        // An invisible graphic is left out before its geometry is asked for.
        if (!graphic || item.tint.a * graphic->Alpha() <= 0) continue;
        const VertexBuffer& geometry = graphic->Geometry();
        auto* model = geometry.indices.empty() ? dynamic_cast<ModelView*>(graphic) : nullptr;
        if (geometry.indices.empty() && !model) continue;

        const Rect extent = model ? graphic->element.LocalRect() : geometry.Extent();
        // What lies wholly outside its clip, or outside the screen if it has none, takes no batch.
        const Rect area = Project(worldToScreen * item.transform, extent).Intersection(item.clip.value_or(screen));
        if (area.IsEmpty()) continue;
        if (model) {
            AddModel(item, *model, area);
            continue;
        }
        Ref<Material> material = graphic->GetMaterial();
        if (!material) material = graphic->DefaultMaterial(item.grey);
        Append(mesh, BatchFor({item.order, std::move(material), graphic->MainTexture(), item.clip}, area), geometry,
               item);
    }
}

void Batcher::AddModel(const SheetItem& item, ModelView& model, const Rect& area) {
    const Mat4& world = model.object.WorldMatrix();
    // Chosen so that displacement times world gives the item's transform. Without effects the two
    // are equal and no inverse is needed.
    const Mat4 displacement = item.transform == world ? Mat4(1) : item.transform * glm::inverse(world);
    batches_.push_back({.order = item.order,
                        .model = model,
                        .dressing = {item.tint * model.GetColor(), displacement, item.clip, area},
                        .covered = {area}});
}

size_t Batcher::BatchFor(Batch kind, const Rect& area) {
    // The earliest batch that will do is the best, as it leaves the most freedom to what comes later.
    size_t chosen = batches_.size();
    // Walks back from the newest batch and stops at one that overlaps the area, since going
    // beneath it would change what covers what. That batch itself may still be joined, as likeness
    // is tested first. After button A and its label, a button B elsewhere passes the label and
    // joins A's batch; label B then joins the labels and stops at the buttons.
    for (size_t index = batches_.size(); index-- > 0 && batches_[index].order == kind.order;) {
        if (batches_[index].IsLike(kind)) chosen = index;
        if (index == 0 || batches_[index].Covers(area)) break;
    }
    if (chosen == batches_.size()) batches_.push_back(std::move(kind));
    // Later graphics must see this area too, or they could slip beneath it.
    batches_[chosen].covered.push_back(area);
    return chosen;
}

// The batch must be an element of batches_ itself, not a copy, because its part is worked out from
// its address.
void Batcher::Submit(const Batch& batch, DrawList& list) const {
    if (batch.model) {
        batch.model->Collect(list, batch.dressing);
    } else if (batch.material) {
        list.Add({.mesh = &mesh_,
                  .part = static_cast<int>(&batch - batches_.data()),
                  .material = batch.material.Get(),
                  .texture = batch.texture.Get(),
                  .clip = batch.clip});
    }
}

}  // namespace ui
