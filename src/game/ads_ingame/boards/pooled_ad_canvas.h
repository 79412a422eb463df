// A network's boards, pooled by size: each size starts with one board made by the template, which is handed out
// first; further ones are copies of it. The network never destroys a board.
#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "game/ads_ingame/boards/base_ad_canvas.h"

class PooledAdCanvas : public BaseAdCanvas {
public:
    static constexpr int kMostInUse = 15;  // of one size

    struct ObjectWithType {
        std::vector<Ref<BaseAdCanvasObject>> listAds;
    };

    std::vector<Ref<BaseAdCanvasObject>> AdsTemplates;  // one a size; set by the template
    OrderedMap<AdCanvasSize, ObjectWithType> listAdsFree, listAdsUse;
    Ref<Camera> mainCamera;

    Ref<BaseAdCanvasObject> getAdsWithType(const std::string& placement, AdCanvasSize type, Vec3 pos, Vec3 forward,
                                           Ref<Object> _target, int stateLookat, bool isFloowY);
    Ref<BaseAdCanvasObject> getTemplate(AdCanvasSize type) const;

    void onStart() override {}
    void onDestroyAd() override {}
    void onChangeCamera(Ref<Camera> newCamera) override { mainCamera = std::move(newCamera); }
    void onShowCmpNative() override {}
    void onCMPOK(const std::string& /*iABTCv2String*/) override {}
    void onUpdate() override { updateBoardsInUse(); }
    Ref<BaseAdCanvasObject> genAd(const std::string& placement, AdCanvasSize type, Vec3 pos, bool isDisableObj,
                                  Vec3 forward, Ref<Object> _target, int stateLookat, bool isFloowY) override;
    void initClick(bool /*isClick*/) override {}
    void freeAd(BaseAdCanvasObject& ad) override;
    void freeAll() override;

protected:
    // Fills the pools with the templates, each set up for `placement`.
    void seedPools(const std::string& placement);
    // A board just copied from its template, after its set-up.
    virtual void onNewCopy(BaseAdCanvasObject& /*board*/) {}
    void updateBoardsInUse();
    template <class Fn>
    void forEachInUse(Fn&& fn) {
        for (auto& [size, pool] : listAdsUse) {
            for (const Ref<BaseAdCanvasObject>& board : std::vector(pool.listAds)) {
                if (board) fn(*board);
            }
        }
    }

    void AtDestruction() override;

private:
    Ref<BaseAdCanvasObject> copyTemplate(AdCanvasSize type, const std::string& placement, Vec3 pos);
    Ref<BaseAdCanvasObject> takeFree(ObjectWithType& pool);
};
