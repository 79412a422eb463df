// One kind of AdMob banner. The plugin is asked to show it straight away and draws it once it has an ad, while the
// placement's ids are tried in order.
#pragma once

#include "engine/scene/routine.h"
#include "game/ads_admob/banners/banner_kinds.h"

class AdsAdmobMy;

// Counts game time up to a limit that may change while it runs.
class BannerTimer {
public:
    void Start() { seconds_ = 0; }
    void Stop() { seconds_.reset(); }
    bool IsRunning() const { return seconds_.has_value(); }
    // Running, with a limit of 5 seconds or more: a shorter one switches the timer off.
    bool Counts(int limit) const;
    // Counts this frame. True, and stopped, once the limit is reached.
    bool Reaches(int limit);

private:
    std::optional<float> seconds_;
};

class BannerWaterfall {
public:
    using Name = const std::string&;
    using Placement = BannerKind::Placement;

    BannerWaterfall(AdsAdmobMy& adapter, const BannerKind& kind) : adapter_(adapter), kind_(kind) {}
    virtual ~BannerWaterfall() = default;

    // Subscribes to the bridge's events.
    virtual void Serve();

    void Load(Name placement, const AdCallBack& cb);
    void TryLoad(const Placement& adpl);
    // True, and AD_SHOW, when an ad that has loaded before is shown at once. Otherwise `cb` hears how the load ends.
    virtual bool Show(Name placement, const BannerLayout& layout, const AdCallBack& cb);
    virtual void Hide();
    virtual void Destroy();
    // Each frame.
    void CountToReload(Name placement, int seconds);

protected:
    // The placement is null when the notice names none of ours.
    using Handler = std::function<void(const Placement& adpl, const AdNotice& notice)>;
    void On(PluginEvent event, Handler handler);

    virtual void OnFilled(AdPlacementInView& adpl);
    virtual void OnImpression(AdPlacementInView& adpl);
    // A placement that has an ad is asked for, or one that is asked for gets an ad.
    virtual void OnShownLoaded() {}
    virtual void OnLoadedWhileShown() {}
    // After the caller has been told that no id fills.
    virtual void OnExhausted(const AdPlacementInView& adpl);

    AdsHelper& Ads() const;
    Placement Find(Name placement) const;
    void BeginLoad(const Placement& adpl);

    AdsAdmobMy& adapter_;
    const BannerKind& kind_;
    BannerTimer reloadTimer_;

private:
    void OnLoaded(AdPlacementInView& adpl, const AdNotice& notice);
    void OnLoadFail(const Placement& adpl, const AdNotice& notice);
    void StepWaterfall(const Placement& adpl);
    void OnClick(const Placement& adpl);
    void OnPaid(const Placement& adpl, const AdNotice& notice);

    // The adapter's trace lines, which go nowhere in this build: the kind's prefix, the names, the line, the values.
    template <class... Values>
    void Trace(std::string_view names, const std::string& line, const Values&... values) const;
    void TraceWhole(const std::string& line) const;
    static std::string Names(const AdPlacementInView& adpl);
    bool IsPlain() const;

    void ReportLoad(const AdPlacementInView& adpl, const AdNotice& notice, bool filled) const;
    std::string ReportedName(const Placement& adpl) const;
    void GiveUp(const Placement& adpl, bool triedAll);
    void HideOthers() const;
    Routine waitLoadNextBanner(Placement adpl);
};
