// This machine as a phone: it is online, and grants every permission that it is asked for.
#pragma once

#include "desktop/core/context.h"
#include "desktop/device/install.h"
#include "desktop/device/link_opener.h"
#include "platform/device.h"

namespace desktop {

// Answers the game's questions about the device from the kept install and the test switches, and
// passes links to the opener. It stores nothing itself, so a switch flipped during a run counts
// from the next call. The context, the install and the opener must outlive it.
class LocalDevice : public platform::Device {
public:
    LocalDevice(Context& context, Install& install, LinkOpener& links)
        : context_(context), install_(install), links_(links) {}

    std::string UniqueId() override { return install_.deviceId; }
    std::string Secret() override { return install_.secret; }
    bool IsNetworkReachable() override { return !context_.switches.offline; }
    bool HasPermission(std::string_view permission) override { return install_.permissions.contains(permission); }
    void OpenLink(std::string_view link) override { links_.Open(link); }

    void RequestPermission(std::string_view permission) override {
        context_.calls.Add("device", "RequestPermission", {std::string(permission)}, "granted");
        // emplace reports whether the permission is new, so the file is written only on the first
        // grant, though each request is logged.
        if (install_.permissions.emplace(permission).second) install_.Save();
    }

private:
    Context& context_;
    Install& install_;
    LinkOpener& links_;
};

}  // namespace desktop
