/*
 * Walks an object tree for the textures that its mesh renderers, sprite renderers and interface
 * graphics use, and calls one method on each. Both public functions share the walk, so they agree
 * on what counts as a picture. Nothing is remembered between calls, so objects added later need a
 * call of their own.
 */
#include "engine/ui/prepare_pictures.h"

#include <functional>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace {

// Each picture that the renderers and interface graphics of `root` and below it draw, once for each that draws it.
void ForEachPicture(const Object& root, Inactive inactive, const std::function<void(Texture&)>& visit) {
    // Empty textures are skipped here for all three kinds. A texture that two renderers share is
    // visited twice.
    const auto each = [&](const Ref<Texture>& texture) {
        if (texture) visit(*texture);
    };
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>(inactive)) {
        for (const Ref<Material>& material : renderer->materials) {
            if (material) each(material->texture);
        }
    }
    for (const Ref<SpriteRenderer>& renderer : root.GetAllInChildren<SpriteRenderer>(inactive)) {
        if (renderer->sprite) each(renderer->sprite->texture);
    }
    for (const Ref<ui::Graphic>& graphic : root.GetAllInChildren<ui::Graphic>(inactive)) each(graphic->MainTexture());
}

}  // namespace

void PreparePictures(const Object& root, Inactive inactive) {
    ForEachPicture(root, inactive, [](Texture& texture) { texture.Prepare(); });
}

void KeepPicturesOnGraphicsCard(const Object& root) {
    ForEachPicture(root, Inactive::Include, [](Texture& texture) { texture.StayOnGraphicsCard(); });
}
