// The attribution client: tells where an install came from, and takes events, ad revenue and promotion clicks.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/service.h"

namespace platform {

using TextPairs = std::vector<std::pair<std::string, std::string>>;

// Called on the main thread in a later frame; hand each over through Bind. Any may be left empty. The data are JSON
// objects, with members such as "media_source" and "campaign".
struct ConversionListener {
    std::function<void(const std::string& data)> conversionSucceeded;
    std::function<void(const std::string& error)> conversionFailed;
    std::function<void(const std::string& data)> appOpenAttributed;
    std::function<void(const std::string& error)> appOpenFailed;
};

enum class Mediation { AdMob = 1, LevelPlay = 2, Max = 3 };

struct AdRevenue {
    std::string network;
    Mediation mediation = Mediation::AdMob;
    std::string currency;
    double value = 0;
    TextPairs params;
};

class Attribution : public Service<Attribution> {
public:
    virtual void SetHost(std::string_view host) = 0;
    virtual void SetDebug(bool debug) = 0;
    virtual void Initialize(std::string_view developerKey, std::string_view appId, ConversionListener listener) = 0;
    // The conversion data follow.
    virtual void Start() = 0;

    // These four are usable from any thread.
    virtual void SendEvent(std::string_view name, const TextPairs& params) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
    virtual void RecordPromotionClick(std::string_view appId, std::string_view campaign, const TextPairs& params) = 0;
    virtual void RecordPromotionImpression(std::string_view appId, std::string_view campaign,
                                           const TextPairs& params) = 0;

    // The members of a listener's data, in order, each as text. None when the data are not a JSON object.
    virtual TextPairs ReadData(std::string_view data) = 0;
};

}  // namespace platform
