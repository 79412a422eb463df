// The runner's design events, which go to the engine's analytics service. Errors, resources and purchases are accepted
// but not reported anywhere.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "platform/analytics.h"

namespace runner {

enum class TransactionType { Credit, Debit };

struct PurchaseReport {
    float dollarValue = 0;
    std::string currencyIsoCode;
    double price = 0;
    std::string inAppName, inAppID, inAppShop, receipt, signature;
};

class AnalyticsManager {
public:
    static void InitAnalytics() {}

    // An event with more than five parameters is refused. `val` is added to them as "value".
    static void TrackDesign(const std::string& eventName, std::optional<float> val = {},
                            platform::EventParams data = {});

    // Ending sends the design event "<name>_timed", with the seconds since the first beginning.
    static void BeginTimedEvent(const std::string& eventName, platform::EventParams dimensions = {});
    static void EndTimedEvent(const std::string& eventName);

    static void TrackErrorEvent(std::string_view /*errCode*/, std::string_view /*reason*/) {}
    static void TrackResource(TransactionType, std::string_view /*currency*/, float /*amount*/,
                              std::string_view /*itemType*/, std::string_view /*itemId*/) {}
    static void TrackPurchase(const PurchaseReport&) {}

private:
    struct TimeTrackedEvent {
        platform::EventParams Data;
        DateTime StartTime;
    };

    static void TrackEvent(const std::string& eventName, platform::EventParams data, std::optional<float> eventValue);

    static inline std::map<std::string, TimeTrackedEvent> trackedEvents_;
};

}  // namespace runner
