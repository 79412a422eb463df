// Draws a sprite in the world, in its object's xy plane with the pivot at the origin.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

class Material;
class Sprite;

class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite;
    Color color = kWhite;
    Ref<Material> material;    // Material::ForSprites() when empty
    bool facesCamera = false;  // instead of turning with its object

    Bounds WorldBounds() const override;
    void Collect(DrawList& list) override;

private:
    // Asks ahead for its sprite's picture, which may show before long.
    void AtCreation() override;
    Rect LocalRect() const;

    Mesh quad_;
    Rect quadRect_;
    Rect quadUv_;
};
