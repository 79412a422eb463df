// The game's end of an ad plugin: a component that holds the proxy, and names the plugin's methods.
//
//     class SomeBridge : public SoleBridge<SomeBridge> {
//     public:
//         SomeBridge() : SoleBridge("SomeBridge", kSomePlugin) {}
//         void loadFull(Name placement, Name adsId) { Send("loadFull", placement, adsId); }
//     };
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/ads/adapter/ads_base.h"
#include "game/ads_networks/common/plugin_proxy.h"

// How a full-screen native ad takes clicks. Only the plugins know what the numbers mean.
using ClickRules = std::array<int, 6>;

// Cells of a grid over a native ad in which it takes no clicks.
struct ExclusionGrid {
    int rows = 0;
    int columns = 0;
    std::string areaExcluse;
};

class PluginBridge : public Component {
public:
    using Name = const std::string&;

    void Initialize() { Send("Initialize"); }

protected:
    // Without a proxy, nothing is sent and every question is answered with false.
    template <class... Args>
    void Send(std::string_view method, const Args&... args) const {
        if (proxy_) proxy_->Call(method, {platform::JavaValue(args)...});
    }
    template <class... Args>
    bool Ask(std::string_view method, const Args&... args) const {
        return proxy_ && proxy_->Call(method, {platform::JavaValue(args)...}).template As<bool>();
    }

    void Connect(std::string_view name, const PluginDescription& plugin, PluginEvents& events);
    // The plugin takes the sixth rule as a flag.
    void SendClickRules(const ClickRules& v) const { Send("setCfNtFull", v[0], v[1], v[2], v[3], v[4], v[5] > 0); }

private:
    void AtDestruction() override { proxy_.reset(); }

    std::optional<PluginProxy> proxy_;
};

// The calls of the plugins that draw full-screen native ads.
class NativeFullBridge : public PluginBridge {
public:
    void setLog(bool isLog) { Send("setLog", isLog); }
    void setTestDevices(Name testDevices) { Send("setTestDevices", testDevices); }
    void setCfNtFull(const ClickRules& rules) { SendClickRules(rules); }
    void setCfNtFullFbExcluse(const ExclusionGrid& grid) {
        Send("setCfAreaExcluseFlicAsFull", grid.rows, grid.columns, grid.areaExcluse);
    }

    void loadNativeFull(Name placement, Name adsId) { Send("loadNativeFull", placement, adsId); }
    bool showNativeFull(Name placement, const FullShow& how) { return ShowNative("showNativeFull", placement, how); }
    void loadNativeIcFull(Name placement, Name adsId) { Send("loadNativeIcFull", placement, adsId); }
    bool showNativeIcFull(Name placement, const FullShow& how) {
        return ShowNative("showNativeIcFull", placement, how);
    }

private:
    bool ShowNative(std::string_view method, Name placement, const FullShow& how) {
        return Ask(method, placement, /*isNham*/ !how.isHideBtClose, how.timeClose, how.timeNtDl);
    }
};

// Makes the first bridge of its class the one that serves. Later ones stay inert.
template <class Self, class Calls = PluginBridge>
class SoleBridge : public Calls {
public:
    static inline Ref<Self> Instance;
    static inline PluginEvents events;

protected:
    // Native messages address the bridge's object by `name`.
    SoleBridge(std::string_view name, const PluginDescription& plugin) : name_(name), plugin_(plugin) {}

private:
    void AtCreation() final {
        if (Instance) return;
        Instance = static_cast<Self*>(this);
        this->Connect(name_, plugin_, events);
    }

    std::string_view name_;
    const PluginDescription& plugin_;
};
