// An adapter whose full-screen ads come from a plugin. It names its formats in AdsOnCreate, with Serve, and fills their
// placements; loading, showing and reporting are then done here. Other formats fail as those of the null adapter do.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>

#include "game/ads/adapter/null_adapters.h"
#include "game/ads_networks/common/full_screen_kind.h"

class PluginAdapter : public NullAdapter {
public:
    // Formats whose ids may have changed under a running walk. Their next failed load starts again at the first id.
    std::set<PluginFormat> newIds;

    PluginAdapter();
    ~PluginAdapter() override;

    // Moves on to the next id after a failed load. False at the last one.
    bool StepCursor(PluginFormat format, AdECPMs& ids);

    bool showBanner(Name, const BannerLayout&, bool, AdCallBack) override { return false; }

    void loadOpenAd(Name placement, AdCallBack cb) override { LoadOrFail(AppOpen, placement, cb); }
    bool showOpenAd(Name placement, const FullShow& show, AdCallBack cb) override {
        return Show(AppOpen, placement, show, cb);
    }

    void loadNativeFull(Name placement, AdCallBack cb) override { Load(NativeFull, placement, cb); }
    bool showNativeFull(Name placement, const FullShow& show, AdCallBack cb) override {
        return Show(NativeFull, placement, show, cb);
    }

    void loadNativeIcFull(Name placement, AdCallBack cb) override { Load(NativeIconFull, placement, cb); }
    bool showNativeIcFull(Name placement, const FullShow& show, AdCallBack cb) override {
        return Show(NativeIconFull, placement, show, cb);
    }

    void loadMultiNtFull(Name placement, bool allIn1, AdCallBack cb) override {
        Load(MultiNativeFull, placement, cb, allIn1);
    }
    bool showMultiNtFull(Name placement, const FullShow& show, AdCallBack cb) override {
        return Show(MultiNativeFull, placement, show, cb);
    }

    void loadFull(Name placement, AdCallBack cb) override { LoadOrFail(Interstitial, placement, cb); }
    bool showFull(Name placement, const FullShow& show, AdCallBack cb) override {
        return Show(Interstitial, placement, show, cb);
    }
    void clearCurrFull(Name placement) override { Clear(Interstitial, placement); }
    int getFullLoaded(Name placement) override { return LoadedState(Interstitial, placement); }

    void loadFullRwInter(Name placement, AdCallBack cb) override { Load(RewardedInterstitial, placement, cb); }
    bool showFullRwInter(Name placement, const FullShow& show, AdCallBack cb) override {
        return Show(RewardedInterstitial, placement, show, cb);
    }

    void loadFullRwRw(Name placement, AdCallBack cb) override { Load(RewardedAsInterstitial, placement, cb); }
    bool showFullRwRw(Name placement, const FullShow& show, AdCallBack cb) override {
        return Show(RewardedAsInterstitial, placement, show, cb);
    }

    void loadGift(Name placement, AdCallBack cb) override { LoadOrFail(Rewarded, placement, cb); }
    bool showGift(Name placement, float timeDelay, AdCallBack cb) override {
        return Show(Rewarded, placement, {.timeDelay = timeDelay}, cb);
    }
    void clearCurrGift(Name placement) override { Clear(Rewarded, placement); }
    int getGiftLoaded(Name placement) override { return LoadedState(Rewarded, placement); }

protected:
    using enum PluginFormat;

    // Enables the adapter and subscribes it to its bridge's events for as long as it lives. The tables must outlive it.
    void Serve(PluginEvents& events, const WaterfallRules& rules, std::span<const FullScreenKind> kinds);
    // True the first time only: both the manager and the adapter's own start ask for its set-up.
    bool TakeFirstInit() { return std::exchange(isdoinit, false); }

private:
    class Waterfall;

    void AtDestruction() final;

    void tryLoadOpenAd(FullPlacement adpl) override { TryLoad(AppOpen, adpl); }
    void tryLoadNativeFull(FullPlacement adpl) override { TryLoad(NativeFull, adpl); }
    void tryLoadNativeIcFull(FullPlacement adpl) override { TryLoad(NativeIconFull, adpl); }
    void tryLoadMultiNtFull(FullPlacement adpl) override { TryLoad(MultiNativeFull, adpl); }
    void tryLoadFull(FullPlacement adpl) override { TryLoad(Interstitial, adpl); }
    void tryLoadFullRwInter(FullPlacement adpl) override { TryLoad(RewardedInterstitial, adpl); }
    void tryLoadFullRwRw(FullPlacement adpl) override { TryLoad(RewardedAsInterstitial, adpl); }
    void tryloadGift(FullPlacement adpl) override { TryLoad(Rewarded, adpl); }

    // A format that is not served gets no answer from Load, and AD_LOAD_FAIL from LoadOrFail.
    bool Load(PluginFormat format, Name placement, const AdCallBack& cb, bool allIn1 = false);
    void LoadOrFail(PluginFormat format, Name placement, const AdCallBack& cb);
    void TryLoad(PluginFormat format, const FullPlacement& adpl);
    bool Show(PluginFormat format, Name placement, const FullShow& show, const AdCallBack& cb);
    void Clear(PluginFormat format, Name placement);
    int LoadedState(PluginFormat format, Name placement);
    Waterfall* WaterfallOf(PluginFormat format) const;

    std::map<PluginFormat, std::unique_ptr<Waterfall>> waterfalls_;
    PluginEvents* events_ = nullptr;
    bool isdoinit = true;
    bool isFullRewardCom = false;  // isRewardCom, for the two rewarded formats of the interstitial's slot
};
