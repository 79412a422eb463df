/*
 * Stores a face's template scales and ties a board to its provider; a face without a renderer
 * keeps the scale it already had.
 */
#include "game/ads_ingame/boards/base_ad_canvas.h"

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

void BaseAdInfo::SetCache() {
    if (defaultMesh) defaultScale = defaultMesh->object.LocalScale();
    if (mesh) meshScale = mesh->object.LocalScale();
}

void BaseAdCanvasObject::initAds(BaseAdCanvas& adhelper, const std::string& placement, Ref<Texture> /*ttdf*/) {
    adCanvasHelper_ = adhelper;
    this->placement = placement;
}
