// The native ads that the game draws in its own views. An ad is loaded ahead of need, handed to a view, or released;
// a view releases its ad as soon as it has bound it, and the last few released ads are kept for reuse.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/adapter/ads_base.h"
#include "game/ads/native/ads_native_admob.h"

namespace platform {
class NativeAdLoader;
struct AdValue;
}  // namespace platform

class NativePool {
public:
    using Name = const std::string&;
    using View = Ref<AdsNativeObject>;
    using Record = std::shared_ptr<AdsNativeAdmob>;

    explicit NativePool(AdsBase& adapter) : adapter_(adapter) {}

    // Without a view, the ad is stored for a later show.
    void Load(Name placement, const View& view, const AdCallBack& cb);
    void TryLoad(AdPlacementNative& adpl, int idxId, const View& view, const AdCallBack& cb);
    // A stored ad answers AD_LOAD_OK twice: once from the view, and once from here.
    void Show(Name placement, const View& view, bool isRefresh, const AdCallBack& cb);
    void Free(const View& view);
    void FreeAll();

    // Takes the oldest stored ad of the placement or of its stand-ins; null when there is none.
    Record getNativeMem(Name placement);
    void save2Mem(Name placement, const Record& ad, platform::NativeAdLoader& adLoader);

private:
    // A load that a view waits for.
    struct Object4LoadNative {
        View adNative;
        AdCallBack cbLoad;
    };
    struct Attempt {
        const platform::NativeAdLoader* loader;
        std::string placement;
        int idxId;
        std::string adsId;
    };

    void HandleNativeAdLoaded(const Attempt& attempt, std::shared_ptr<platform::NativeAd> ad);
    void HandleAdFailedToLoad(const Attempt& attempt);
    void HandleNativeAdPaidEvent(Name adsId, const platform::AdValue& paid) const;
    void ListenForClicks(platform::NativeAdLoader& loader, Name placement);
    static void HandleNativeAdClicked(Name placement);
    AdsBase::NativePlacement EndAttempt(const Attempt& attempt, bool filled);

    void Hand(const Record& record, const View& view);
    void Release(const Record& record);
    void Trim();
    bool IsInAView(const AdsNativeAdmob& record) const;

    AdsBase& adapter_;
    std::map<const platform::NativeAdLoader*, Object4LoadNative> dicAdsNative;
    std::map<std::string, std::deque<Record>> dicMemNew;   // by placement
    std::deque<Record> listAdNativeUse, listAdNativeFree;  // oldest first
    std::vector<View> views_;                              // all that may hold one of these ads
};
