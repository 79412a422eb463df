// One full-screen format of one network. A load tries the placement's ids in order until one fills, and is answered
// inside the plugin's event. A show is answered through the queue, after the placement is ready for its next load.
#pragma once

#include "game/ads_networks/common/plugin_adapter.h"

class PluginAdapter::Waterfall {
public:
    Waterfall(PluginAdapter& adapter, PluginEvents& events, const WaterfallRules& rules, const FullScreenKind& kind);

    // A placement that is loading, loaded or on screen ignores the request, and never answers it.
    void Load(Name placement, const AdCallBack& cb, bool allIn1);
    void TryLoad(const FullPlacement& adpl);
    bool Show(Name placement, const FullShow& show, const AdCallBack& cb);
    int LoadedState(Name placement);
    // Drops a loaded ad, unless it is of high priority.
    void Clear(Name placement);

private:
    // What a format is like on every network.
    struct Traits;
    static const Traits& TraitsOf(PluginFormat format);

    // The placement is null when the notice names none of ours.
    using Handler = void (Waterfall::*)(const FullPlacement& adpl, const AdNotice& notice);
    void Deliver(Handler handler, AdNotice notice);

    void OnLoaded(const FullPlacement& adpl, const AdNotice& notice);
    void OnLoadFail(const FullPlacement& adpl, const AdNotice& notice);
    void OnShowed(const FullPlacement& adpl, const AdNotice& notice);
    void OnFailedToShow(const FullPlacement& adpl, const AdNotice& notice);
    void OnReward(const FullPlacement& adpl, const AdNotice& notice);
    void OnDismissed(const FullPlacement& adpl, const AdNotice& notice);
    void OnFinishShow(const FullPlacement& adpl, const AdNotice& notice);
    void OnClick(const FullPlacement& adpl, const AdNotice& notice);
    void OnPaid(const FullPlacement& adpl, const AdNotice& notice);

    FullPlacement Find(Name placement, bool is4Show) const;
    void EndLoadAttempt(AdPlacementFull& adpl, const AdNotice& notice, bool filled);
    bool AskPlugin(AdPlacementFull& adpl, const FullShow& show);
    void ShowLater(const FullPlacement& adpl, const FullShow& show, const AdCallBack& cb, float seconds);
    void EndShow(AdPlacementFull& adpl, AD_State reward, AD_State end);
    void AskForNextAd(Name placement);
    bool IsSecondAd() const;

    PluginAdapter& adapter_;
    const WaterfallRules& rules_;
    const FullScreenKind& kind_;
    const Traits& traits_;
    std::string lastId_;
};
