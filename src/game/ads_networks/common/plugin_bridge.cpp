/*
 * Names the bridge's scene object, then builds the proxy that carries its calls.
 */
#include "game/ads_networks/common/plugin_bridge.h"

#include "engine/scene/object.h"

void PluginBridge::Connect(std::string_view name, const PluginDescription& plugin, PluginEvents& events) {
    object.name = name;
    proxy_.emplace(plugin, events);
}
