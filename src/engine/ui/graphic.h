// What an element shows; one to an object. A graphic fills a vertex buffer when it is about to be drawn, and again only
// after it was marked dirty. This base draws a plain rectangle in its colour.
#pragma once

#include "engine/ui/element.h"
#include "engine/ui/vertex_buffer.h"

class Material;
class Texture;

namespace ui {

class Graphic : public ElementComponent {
public:
    // Whether the pointer hits it. It does so even when it is fully transparent.
    bool blocksPointer = true;

    Graphic();

    Color GetColor() const { return color_; }
    void SetColor(Color color);
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

    // Empty for the default one.
    Ref<Material> GetMaterial() const { return material_; }
    void SetMaterial(Ref<Material> material);
    // Shared: draws pictures without their colours.
    static Material& GreyMaterial();

    void MarkGeometryDirty();
    void MarkLayoutDirty() { element.MarkLayoutDirty(); }
    // The material or the texture.
    void MarkMaterialDirty() { element.MarkDrawingDirty(); }
    void MarkAllDirty();

    // Up to date, and modified by the object's vertex modifiers.
    const VertexBuffer& Geometry();

    // Empty for plain white.
    virtual Ref<Texture> MainTexture() const { return nullptr; }
    // The height is the one that goes with the present width.
    virtual float PreferredSize(Axis) const { return 0; }
    // Asked about points inside the rectangle.
    virtual bool AcceptsHit(Vec2 /*localPoint*/) const { return true; }
    virtual Material& DefaultMaterial(bool grey) const;

protected:
    // The buffer comes empty.
    virtual void FillVertices(VertexBuffer& buffer);
    // For geometry that depends on something which cannot mark it dirty.
    virtual bool IsGeometryOutdated() const { return false; }
    // Pixels to a unit, for a canvas that lies over the screen; 1 in the world.
    float ScreenScale() const;

    // Stores a value and, when it differs, marks the geometry dirty. Tells whether it differed.
    template <class T>
    bool Change(T& field, const std::type_identity_t<T>& value) {
        if (field == value) return false;
        field = value;
        MarkGeometryDirty();
        return true;
    }

private:
    VertexBuffer geometry_;
    Ref<Material> material_;
    Color color_ = kWhite;
    bool geometryIsDirty_ = true;
};

// Rewrites the vertices of the graphic on the same object while it is enabled. Several run in the order of adding.
class VertexModifier : public ElementComponent {
public:
    virtual void Modify(VertexBuffer& buffer) = 0;

protected:
    void AtEnable() override { MarkGeometryDirty(); }
    void AtDisable() override { MarkGeometryDirty(); }
    void MarkGeometryDirty();
};

}  // namespace ui
