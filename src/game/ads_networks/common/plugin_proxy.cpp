/*
 * Turns a plugin's Java callbacks into PluginEvents and sends the game's calls down by method
 * name. One table pairs each event with its Java names, and the description's dialect decides
 * which names are registered and how their arguments are read. Coded callbacks share one method
 * per event and pass the routing test before they are posted; per-format callbacks have the format
 * in their name and skip that test.
 */
#include "game/ads_networks/common/plugin_proxy.h"

#include <algorithm>

#include "base/text.h"

namespace {

using enum PluginEvent;
using Callbacks = PluginDescription::Callbacks;

// valueMicros counts billionths of the currency: 2500000 becomes a value of 0.0025.
constexpr double kUnitsPerCurrency = 1e9;

// An empty name means that this kind of ad has no such method, and ListenPerFormat passes over it.
struct Callback {
    PluginEvent event;
    std::string_view coded;
    std::string_view ofFullScreen;  // follows "onFull" or "onGift"
    std::string_view ofBanner;      // follows "onBanner"
};

// The misspellings are the plugins' own.
constexpr Callback kCallbacks[] = {
    {Loaded, "onLoaded", "Loaded", "Loaded"},
    {LoadFail, "onLoadFail", "LoadFail", "LoadFail"},
    {FailedToShow, "onShowFail", "FailedToShow", ""},
    {Showed, "onShowed", "Showed", "Open"},
    {Impression, "onImpresstion", "Impresstion", "Impression"},
    {Click, "onClick", "Click", "Click"},
    {Dismissed, "onDismissed", "Dismissed", "Close"},
    {Reward, "onRewarded", "Reward", ""},
    {Paid, "onPaidEvent", "PaidEvent", "PaidEvent"},
};

// Reads a callback's arguments from left to right.
class Arguments {
public:
    explicit Arguments(const platform::JavaArgs& args) : args_(args) {}

    // The comma fold runs from left to right, so the fields must be named in the order of the Java
    // parameters. Each field's own type selects the conversion.
    template <class... Fields>
    void Take(Fields&... fields) {
        ((fields = args_.at(next_++).template AsParameter<Fields>()), ...);
    }

private:
    const platform::JavaArgs& args_;
    size_t next_ = 0;
};

// Every dialect must end with `value` filled in. MAX sends it ready in whole units; the other two
// send an integer that is scaled here.
void ReadRevenue(Callbacks dialect, Arguments& args, AdNotice& notice) {
    if (dialect != Callbacks::PerFormat) args.Take(notice.adNet);
    if (dialect == Callbacks::CodedByMax) {
        args.Take(notice.format, notice.adPlacement, notice.netPlacement, notice.value);
    } else {
        args.Take(notice.precisionType, notice.currencyCode, notice.valueMicros);
        notice.value = static_cast<double>(notice.valueMicros) / kUnitsPerCurrency;
    }
}

// The Arguments come by value with their position, so reading goes on behind whatever the caller
// has taken. A Coded Paid callback has the format at 0, then placement 1, id 2, network 3,
// precision 4, currency 5 and amount 6.
AdNotice ReadNotice(Callbacks dialect, PluginEvent event, Arguments args) {
    AdNotice notice;
    if (dialect != Callbacks::PerFormat) args.Take(notice.placement, notice.adsId);
    if (event == LoadFail || event == FailedToShow) args.Take(notice.err);
    if (event == Loaded && dialect == Callbacks::CodedByMax) args.Take(notice.adNet);
    if (event == Paid) ReadRevenue(dialect, args, notice);
    return notice;
}

bool IsAnyOf(PluginFormat format, std::initializer_list<PluginFormat> formats) {
    return std::ranges::count(formats, format) > 0;
}

}  // namespace

PluginProxy::PluginProxy(const PluginDescription& description, PluginEvents& events)
    : description_(description), events_(events), callbacks_(description.interfaceName) {
    // The handlers are registered before the plugin object receives callbacks_, so that it cannot
    // report an event that has no handler yet.
    if (description.callbacks == Callbacks::PerFormat) {
        ListenPerFormat();
    } else {
        ListenByCode();
    }
    plugin_ = platform::JavaObject::New(description.className, platform::CurrentActivity(), callbacks_);
}

platform::JavaValue PluginProxy::Call(std::string_view method, const platform::JavaArgs& args) const {
    // An unsupported method answers false without reaching Java, so callers need not know which
    // plugin lacks it.
    if (std::ranges::count(description_.unsupported, method) > 0) return false;
    return plugin_.Invoke(method, args);
}

void PluginProxy::ListenByCode() {
    for (const Callback& callback : kCallbacks) {
        callbacks_.OnArgs(callback.coded, [this, event = callback.event](const platform::JavaArgs& list) {
            Arguments args(list);
            int typeAds = 0;
            args.Take(typeAds);
            const auto format = static_cast<PluginFormat>(typeAds);
            if (IsRouted(format, event)) events_.Post(format, event, ReadNotice(description_.callbacks, event, args));
        });
    }
    // The tenth coded method has no PluginEvent. It gets an empty handler, and nothing is posted
    // for it.
    callbacks_.OnArgs("onDesTroyAd", [](const platform::JavaArgs&) {});
}

void PluginProxy::ListenPerFormat() {
    const auto listen = [this](std::string_view prefix, std::string_view name, PluginFormat format, PluginEvent event) {
        if (name.empty()) return;
        callbacks_.OnArgs(Concat(prefix, name), [this, format, event](const platform::JavaArgs& list) {
            events_.Post(format, event, ReadNotice(Callbacks::PerFormat, event, Arguments(list)));
        });
    };
    // Showed, for example, is registered as onBannerOpen, onFullShowed and onGiftShowed.
    for (const Callback& callback : kCallbacks) {
        listen("onBanner", callback.ofBanner, PluginFormat::Banner, callback.event);
        if (callback.event != Reward)
            listen("onFull", callback.ofFullScreen, PluginFormat::Interstitial, callback.event);
        listen("onGift", callback.ofFullScreen, PluginFormat::Rewarded, callback.event);
    }
}

// The format comes from Java as a bare number, so one that matches no routed format stops here. A
// reward counts only for the three rewarded formats, and a failed show is dropped for the five
// banner-like ones.
bool PluginProxy::IsRouted(PluginFormat format, PluginEvent event) const {
    using enum PluginFormat;
    if (std::ranges::count(description_.routed, format) == 0) return false;
    if (event == Reward) return IsAnyOf(format, {Rewarded, RewardedInterstitial, RewardedAsInterstitial});
    return event != FailedToShow ||
           !IsAnyOf(format, {Banner, Collapsible, RectBanner, BannerNative, CollapsibleNative});
}
