/*
 * Passes each format's calls to the Waterfall that Serve made for it, and answers for formats that
 * have none: shows return false, the loaded state is 0, and a pending load is failed. Serve has to
 * run first, since it fills the map in which the other calls look.
 */
#include "game/ads_networks/common/plugin_adapter.h"

#include "game/ads_networks/common/waterfall.h"

// Defaulted here, after waterfall.h is included, because the map's unique_ptr cannot destroy an
// incomplete Waterfall.
PluginAdapter::PluginAdapter() = default;
PluginAdapter::~PluginAdapter() = default;

void PluginAdapter::Serve(PluginEvents& events, const WaterfallRules& rules, std::span<const FullScreenKind> kinds) {
    isEnable = true;
    events_ = &events;
    for (const FullScreenKind& kind : kinds) {
        waterfalls_[kind.format] = std::make_unique<Waterfall>(*this, events, rules, kind);
        if (rules.startsWithNewIds) newIds.insert(kind.format);
    }
}

void PluginAdapter::AtDestruction() {
    // events_ is still null if Serve never ran.
    if (events_) events_->Remove(this);
}

bool PluginAdapter::StepCursor(PluginFormat format, AdECPMs& ids) {
    // With three ids, the cursor goes no further than index 2.
    if (ids.idxCurrEcpm + 1 >= std::ssize(ids.list)) return false;
    // erase returns 1 if the format was marked and removes the mark, so the walk restarts once;
    // unmarked, index 0 goes on to 1.
    ids.idxCurrEcpm = newIds.erase(format) ? 0 : ids.idxCurrEcpm + 1;
    return true;
}

PluginAdapter::Waterfall* PluginAdapter::WaterfallOf(PluginFormat format) const {
    const auto* found = FindIn(waterfalls_, format);
    return found ? found->get() : nullptr;
}

bool PluginAdapter::Load(PluginFormat format, Name placement, const AdCallBack& cb, bool allIn1) {
    Waterfall* waterfall = WaterfallOf(format);
    if (waterfall) waterfall->Load(placement, cb, allIn1);
    return waterfall != nullptr;
}

void PluginAdapter::LoadOrFail(PluginFormat format, Name placement, const AdCallBack& cb) {
    if (!Load(format, placement, cb)) Refuse(cb);
}

void PluginAdapter::TryLoad(PluginFormat format, const FullPlacement& adpl) {
    if (Waterfall* waterfall = WaterfallOf(format)) {
        waterfall->TryLoad(adpl);
    } else {
        FailPendingLoad(*adpl);
    }
}

bool PluginAdapter::Show(PluginFormat format, Name placement, const FullShow& show, const AdCallBack& cb) {
    Waterfall* waterfall = WaterfallOf(format);
    return waterfall && waterfall->Show(placement, show, cb);
}

void PluginAdapter::Clear(PluginFormat format, Name placement) {
    if (Waterfall* waterfall = WaterfallOf(format)) waterfall->Clear(placement);
}

int PluginAdapter::LoadedState(PluginFormat format, Name placement) {
    Waterfall* waterfall = WaterfallOf(format);
    return waterfall ? waterfall->LoadedState(placement) : 0;
}
