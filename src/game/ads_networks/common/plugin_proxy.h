// Owns the Java object of an ad plugin. Calls go down to it by name, and its callbacks come up as PluginEvents.
#pragma once

#include <string_view>
#include <vector>

#include "game/ads_networks/common/plugin_events.h"
#include "platform/java.h"

// What sets one plugin object apart from the others.
struct PluginDescription {
    enum class Callbacks {
        Coded,       // ten methods, each beginning with the format code, the placement and the id
        CodedByMax,  // the same, with MAX's own load result and revenue
        PerFormat,   // a method for each format and event, with neither placement nor id
    };

    std::string_view className;
    std::string_view interfaceName;
    Callbacks callbacks = Callbacks::Coded;
    std::vector<PluginFormat> routed;           // coded callbacks about other formats are dropped
    std::vector<std::string_view> unsupported;  // methods that are not sent, and answer false
};

class PluginProxy {
public:
    // Both must outlive the proxy. Throws JavaError when the plugin is missing.
    PluginProxy(const PluginDescription& description, PluginEvents& events);

    platform::JavaValue Call(std::string_view method, const platform::JavaArgs& args) const;

private:
    void ListenByCode();
    void ListenPerFormat();
    bool IsRouted(PluginFormat format, PluginEvent event) const;

    const PluginDescription& description_;
    PluginEvents& events_;
    platform::JavaObject plugin_;
    platform::JavaProxy callbacks_;
};
