/*
 * Keeps a graphic's vertices and rebuilds them only when they are asked for after a change.
 * Setters raise a flag and mark the element's drawing dirty; Geometry later fills the buffer and
 * lets the enabled modifiers rewrite it.
 */
#include "engine/ui/graphic.h"

#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/materials.h"

namespace ui {

Graphic::Graphic() {
    // Checked before the registration below, so a second graphic throws and the first stays in
    // place.
    if (element.graphic_) throw std::logic_error(object.Path() + " has a graphic already; put the next on a child");
    element.graphic_ = this;
    MarkLayoutDirty();
}

void Graphic::SetColor(Color color) { Change(color_, color); }

float Graphic::ScreenScale() const {
    const Canvas* root = element.Root();
    return root && !root->GetCamera() ? root->ScaleFactor() : 1;
}

void Graphic::SetMaterial(Ref<Material> material) {
    material_ = std::move(material);
    MarkMaterialDirty();
}

Material& Graphic::GreyMaterial() { return GreyPictureMaterial(); }
Material& Graphic::DefaultMaterial(bool grey) const { return grey ? GreyMaterial() : Material::ForInterface(); }

void Graphic::MarkGeometryDirty() {
    geometryIsDirty_ = true;
    element.MarkDrawingDirty();
}

void Graphic::MarkAllDirty() {
    MarkGeometryDirty();
    MarkLayoutDirty();
}

const VertexBuffer& Graphic::Geometry() {
    // The flag is lowered before the rebuild, so a fill that throws is not repeated on each call,
    // but waits for the next mark or an outdated geometry.
    if (!std::exchange(geometryIsDirty_, false) && !IsGeometryOutdated()) return geometry_;
    geometry_.Clear();
    try {
        FillVertices(geometry_);
        for (const Ref<VertexModifier>& modifier : object.GetAll<VertexModifier>()) {
            if (modifier->IsEnabled()) modifier->Modify(geometry_);
        }
    } catch (...) {
        ReportFault("the geometry of " + object.Path());
        // Drops what was half filled, so a fault leaves no vertices.
        geometry_.Clear();
    }
    return geometry_;
}

void Graphic::FillVertices(VertexBuffer& buffer) {
    buffer.AddQuad(element.LocalRect(), {{0, 0}, {1, 1}}, Color32::From(color_));
}

void VertexModifier::MarkGeometryDirty() {
    if (Graphic* graphic = element.GetGraphic()) graphic->MarkGeometryDirty();
}

}  // namespace ui
