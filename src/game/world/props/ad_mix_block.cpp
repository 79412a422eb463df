/*
 * Shows an ad on a board in the scene. CheckGenAd asks for one when the settings allow it, GenAd
 * makes it and fits the renderer to it, and FreeAd gives it back, at the latest when the component
 * is disabled. allAdmix lists the enabled boards.
 */
#include "game/world/props/ad_mix_block.h"

#include "base/random.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/ads_ingame/boards/ad_canvas_helper.h"
#include "game/startup/settings/player_prefs_util.h"
#include "game/world/environment/vantrel_environment.h"

void AdMixBlock::AtEnable() {
    allAdmix.emplace_back(this);
    if (!HasAd() && !follow) render->object.SetActive(false);
}

void AdMixBlock::AtDisable() {
    FreeAd();
    std::erase(allAdmix, Ref<AdMixBlock>(this));
}

void AdMixBlock::CheckGenAd() {
    if (!PlayerPrefsUtil::EnableAdMixInTraffic() || (follow && !PlayerPrefsUtil::EnableAdMixInTrafficLight())) return;
    lastVisible = Time::Now();
    // A size picked at random is tried first; if that fails, the loop goes through the sizes in
    // order.
    if (HasAd() || adMixBlock.empty() || GenAd(Random::Pick(adMixBlock))) return;
    for (const AdMixBlockData& size : adMixBlock) {
        if (GenAd(size)) return;
    }
}

bool AdMixBlock::GenAd(const AdMixBlockData& adData) {
    const Ref<Object> viewer = VantrelEnvironment::instance ? VantrelEnvironment::instance->distanceAnchor : nullptr;
    ad_ = AdCanvasHelper::GenAd("incity", adData.adCanvasSize, object.Position() + object.Rotation() * adData.offset,
                                false, Vec3(0), viewer, follow ? kLookAtEachFrame : kLookAtNever, false, -1);
    if (ad_) {
        ad_->SetObBoardEnable(false);
        ad_->SetSize(object.Euler() + Vec3(0, 180, 0), adData.scale);
    }
    // Without an ad, a plain board is hidden, while one with follow set stays as it is.
    if (HasAd() || !follow) render->object.SetActive(HasAd());
    if (HasAd()) render->mesh = adData.mesh;
    return HasAd();
}

bool AdMixBlock::FreeAd() {
    // ad_ is emptied first; the local reference then tells whether there was an ad to free.
    const Ref<BaseAdCanvasObject> ad = std::exchange(ad_, {});
    AdCanvasHelper::FreeAd(ad);
    return static_cast<bool>(ad);
}
