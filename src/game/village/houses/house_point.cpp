/*
 * Dresses a marker for one house: the unlock flag, read as 0 or 1, picks the tint shared by meshes
 * and name.
 */
#include "game/village/houses/house_point.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/text/world_text.h"

void HousePoint::Initialized(const HouseManager::MyHouse& house) {
    myHouse = house;
    const Color color = activeColors[house.isUnlock()];
    for (const Ref<MeshRenderer>& renderer : renderers) renderer->tint = color;
    nameTxt->SetText(house.houseName);
    nameTxt->SetColor(color.WithAlpha(1));
}
