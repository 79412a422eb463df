// A block that can carry an advertising board. The in-world ad service decides when it asks for one.
#pragma once

#include <vector>

#include "game/ads_ingame/boards/base_ad_canvas.h"
#include "game/world/items/world_item.h"

class Mesh;
class MeshRenderer;

struct AdMixBlockData {
    AdCanvasSize adCanvasSize = Size6x5;
    Ref<Mesh> mesh;  // what stands behind a board of that size
    Vec3 offset;     // in the block's rotation
    Vec3 scale{1};
};

class AdMixBlock : public Vantrel::Item {
public:
    // The enabled ones.
    static inline std::vector<Ref<AdMixBlock>> allAdmix;

    // Set by the template.
    bool follow = false;  // the board turns to the viewer
    Ref<MeshRenderer> render;
    std::vector<AdMixBlockData> adMixBlock;

    double lastVisible = 0;

    // Unless it has a board, it tries for one of any size.
    void CheckGenAd();
    bool GenAd(const AdMixBlockData& adData);
    bool HasAd() const { return static_cast<bool>(ad_); }
    // False when there was none.
    bool FreeAd();

private:
    void AtEnable() override;
    void AtDisable() override;

    Ref<BaseAdCanvasObject> ad_;
};
