// Sends the game's requests and links for http://village.localhost to the village service: the one that the device's
// description names, or else one of our own, started when it is first needed.
#pragma once

#include <optional>
#include <string>

#include "desktop/core/context.h"
#include "desktop/device/device_description.h"
#include "desktop/device/link_opener.h"
#include "desktop/village/village_service.h"

namespace desktop {

class VillageRoute {
public:
    VillageRoute(Context& context, DeviceDescription& description, LinkOpener& links);
    ~VillageRoute();

    // Any other address stays as it is.
    std::string Route(const std::string& url);

private:
    std::string ServiceAddress();

    Context& context_;
    DeviceDescription& description_;
    std::optional<VillageService> service_;
    bool hasTried_ = false;
};

}  // namespace desktop
