/*
 * Draws a text as a mesh in the scene. A new text or style is only measured at first, and Collect
 * builds the mesh when its edition differs from the atlas's. The mesh lies round the origin at the
 * style's size, and the transform handed to the draw list places it.
 */
#include "engine/ui/text/world_text.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"
#include "engine/ui/drawing/materials.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/typesetting.h"

namespace ui {

WorldText::WorldText(const TextStyle& style, std::string text) : text_(std::move(text)), style_(style) {
    castsShadows = receivesShadows = false;
    Measure();
}

void WorldText::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Measure();
}

void WorldText::SetStyle(const TextStyle& style) {
    // A change of colour alone also needs a new mesh, since the vertices carry their colours.
    if (std::exchange(style_, style) != style) Measure();
}

void WorldText::Measure() {
    size_ = Paragraph(text_, true).Break(Paragraph::kUnlimited, style_.lineSpacing).size * style_.size;
    meshEdition_ = -1;
}

Bounds WorldText::WorldBounds() const {
    const Bounds local{{-size_ * style_.align, 0}, {size_ * (1.0f - style_.align), 0}};
    if (!facesCamera) return local.Transformed(object.WorldMatrix());
    // Facing the camera, the text can turn any way, so the box reaches as far as its farthest
    // corner on all sides. A centred text of 2 by 1 at scale 1 has a reach of about 1.12.
    const float reach = Length(glm::max(-local.min, local.max) * object.WorldScale());
    return Bounds::Around(object.Position(), Vec3(2 * reach));
}

void WorldText::FillMesh() {
    // Taken before AddTo looks glyphs up, so that an edition begun meanwhile leads to another fill
    // at the next Collect.
    meshEdition_ = GlyphAtlas::Edition();
    const Paragraph paragraph(text_, true);
    VertexBuffer buffer;
    paragraph.AddTo(buffer, paragraph.Break(Paragraph::kUnlimited, style_.lineSpacing), style_, {});

    MeshData& data = mesh_.Edit();
    data.Clear();
    for (const Vertex& vertex : buffer.vertices) {
        data.positions.emplace_back(vertex.position, 0);
        data.uvs.emplace_back(vertex.uv, vertex.edge, 0);
        data.colors.push_back(vertex.color);
    }
    data.Part() = std::move(buffer.indices);
}

void WorldText::Collect(DrawList& list) {
    if (meshEdition_ != GlyphAtlas::Edition()) FillMesh();
    if (mesh_.Data().positions.empty()) return;
    Mat4 transform = object.WorldMatrix();
    if (facesCamera && list.camera) {
        // Leaves out the object's own rotation, and the sign of its scale, which would mirror the
        // letters.
        transform = ComposeMatrix(object.Position(), list.camera->object.Rotation(), glm::abs(object.WorldScale()));
    }
    list.Add({.mesh = &mesh_,
              .material = showsThroughWalls ? &LetterMaterial() : &WorldLetterMaterial(),
              .transform = transform,
              .texture = &GlyphAtlas::GetTexture()});
}

}  // namespace ui
