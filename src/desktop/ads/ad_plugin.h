// The Java object of an ad plugin. One mechanism serves every network: they differ in the methods that they have and in
// how their callbacks are spelt.
#pragma once

#include <map>
#include <span>
#include <string>

#include "desktop/ads/banner.h"
#include "desktop/ads/plugin_callbacks.h"
#include "desktop/core/java_methods.h"

namespace desktop {

struct AdPluginClass {
    std::string_view className;
    std::string_view callbackInterface;
    AdNetwork Switches::*network;
    Dialect dialect;
};

std::span<const AdPluginClass> AdPluginClasses();

struct FullScreenFormat;
struct BannerFormat;

class AdPlugin : public JavaStandIn, public Referable {
public:
    // Throws JavaError when the proxy implements another interface.
    AdPlugin(Context& context, const AdPluginClass& type, AdNetwork& network, JavaObject proxy);

private:
    void AddFullScreen(const FullScreenFormat& format);
    void AddBanner(const BannerFormat& format);
    void AddPlainBanner();

    std::string PlacementIn(const JavaArgs& args) const;
    void LoadFullScreen(const AdRequest& request);
    bool ShowFullScreen(const FullScreenFormat& format, const JavaArgs& args);

    Context& context_;
    AdNetwork& network_;
    const Dialect dialect_;
    const PluginCallbacks callbacks_;
    std::map<std::pair<AdCode, std::string>, std::string> loadedIds_;  // by format and placement
    std::map<AdCode, Banner> banners_;
};

}  // namespace desktop
