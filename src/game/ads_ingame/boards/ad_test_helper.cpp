/*
 * Puts the given texture on the faces that already carry one, then marks the board loaded and
 * shows it.
 */
#include "game/ads_ingame/boards/ad_test_helper.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

void AdTestObject::initAds(BaseAdCanvas& adhelper, const std::string& placement, Ref<Texture> ttdf) {
    BaseAdCanvasObject::initAds(adhelper, placement, ttdf);
    if (BuildDicAdsOnce()) hideAds();
    if (ttdf) {
        for (AdTestInfo& face : listAdInfo) {
            const Ref<MeshRenderer> surface = face.mesh.As<MeshRenderer>();
            if (surface && !surface->materials.empty() && surface->SharedMaterial().texture) {
                // The shared material is only read; the picture goes into the surface's own, so
                // other surfaces keep theirs.
                surface->OwnMaterial().texture = ttdf;
            }
        }
    }
    isAdLoaded = true;
    showAds();
}
