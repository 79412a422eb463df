#include "game/world/props/ad_mix_block.h"

#include "base/random.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/startup/settings/player_prefs_util.h"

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
    if (HasAd() || adMixBlock.empty() || GenAd(Random::Pick(adMixBlock))) return;
    for (const AdMixBlockData& size : adMixBlock) {
        if (GenAd(size)) return;
    }
}

bool AdMixBlock::GenAd(const AdMixBlockData& adData) {
    // TODO: once it exists, ad_ = AdCanvasHelper::GenAd("incity", adData.adCanvasSize, object.Position() +
    // object.Rotation() * adData.offset, false, {}, VantrelEnvironment::instance->distanceAnchor, follow, false, -1);
    // then ad_->SetObBoardEnable(false) and ad_->SetSize(object.Euler() + Vec3(0, 180, 0), adData.scale)
    if (HasAd() || !follow) render->object.SetActive(HasAd());
    if (HasAd()) render->mesh = adData.mesh;
    return HasAd();
}

bool AdMixBlock::FreeAd() {
    // TODO: call AdCanvasHelper::FreeAd(ad_) once it exists
    return static_cast<bool>(std::exchange(ad_, {}));
}
