/*
 * Rewrites addresses under kVillageBase before a request or link goes out. Http and the link
 * opener get the same callback into Route, which asks ServiceAddress for the target each time, so
 * a changed switch or description counts from the next request on.
 */
#include "desktop/village/village_route.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/net/http.h"
#include "engine/storage/paths.h"

namespace desktop {
namespace {

// No server can have port 0, so a request fails at once.
constexpr auto kNowhere = "http://127.0.0.1:0";

}  // namespace

VillageRoute::VillageRoute(Context& context, DeviceDescription& description, LinkOpener& links)
    : context_(context), description_(description) {
    links.route = [this](const std::string& url) { return Route(url); };
    Http::SetRoute(links.route);
}

VillageRoute::~VillageRoute() { Http::SetRoute(nullptr); }

std::string VillageRoute::Route(const std::string& url) {
    // The slash after the base keeps out a longer host name that merely starts with it.
    if (url != kVillageBase && !url.starts_with(Concat(kVillageBase, "/"))) return url;
    return ServiceAddress() + url.substr(kVillageBase.size());
}

std::string VillageRoute::ServiceAddress() {
    if (context_.switches.villageDown) return kNowhere;
    if (const std::string named = description_.Text("addresses.villageService"); !named.empty())
        return Trim(named, "/ ");

    // The flag is set before the attempt, so a start that failed is not tried again and later
    // requests go to kNowhere.
    if (!std::exchange(hasTried_, true)) {
        auto record = [this](const std::string& target, const std::string& body) {
            context_.calls.Add("village", target, {body});
        };
        try {
            service_.emplace(VillageService::Options{.folder = Paths::Data() / "desktop", .onEvent = record});
        } catch (const std::runtime_error& error) {
            Log::Error(Concat("The village service did not start: ", error.what()));
        }
    }
    return service_ ? service_->Address() : kNowhere;
}

}  // namespace desktop
