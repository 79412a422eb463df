#include "engine/ui/prepare_pictures.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace {

void Prepare(const Ref<Texture>& texture) {
    if (texture) texture->Prepare();
}

}  // namespace

void PreparePictures(const Object& root, Inactive inactive) {
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>(inactive)) {
        for (const Ref<Material>& material : renderer->materials) {
            if (material) Prepare(material->texture);
        }
    }
    for (const Ref<SpriteRenderer>& renderer : root.GetAllInChildren<SpriteRenderer>(inactive)) {
        if (renderer->sprite) Prepare(renderer->sprite->texture);
    }
    for (const Ref<ui::Graphic>& graphic : root.GetAllInChildren<ui::Graphic>(inactive)) {
        Prepare(graphic->MainTexture());
    }
}
