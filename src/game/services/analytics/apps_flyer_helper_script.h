// Starts the attribution client, and remembers which media source and campaign brought the player.
#pragma once

#include <string>
#include <string_view>

#include "base/ordered_map.h"
#include "engine/scene/component.h"
#include "platform/attribution.h"

class AppsFlyerHelperScript : public Component {
public:
    static inline Ref<AppsFlyerHelperScript> Instance;

    // ---- Set by the scene

    std::string devKey;
    std::string appID;
    bool isDebug = false;
    bool getConversionData = false;

    // The conversion data have arrived in this launch.
    bool isGetData = false;

    // Starts the client, unless that has been done.
    void checkStartAF();
    // Whether the player came from the media source with this short code, such as "fb".
    bool checkSameSource(std::string_view sortSource) const;
    // Adds or replaces short codes: "code,source;code,source".
    void mapNewMediaSource(std::string_view data);

    static void logEvent(std::string_view eventName, const platform::TextPairs& dicPrams = {});
    static void logPurchase(std::string_view sku, std::string_view value, std::string_view currency);

    // `conversionData` is a JSON object.
    void onConversionDataSuccess(const std::string& conversionData);
    // The data as the server's event log takes them.
    static std::string EventLogPayload(const platform::TextPairs& conversion);
    // Pretends that a paid campaign brought the player.
    Routine test4Editor();

private:
    void AtCreation() override;
    void AtStart() override;
    void SendToEventLog(const platform::TextPairs& conversion);
    void FinishAttribution(bool changed);

    OrderedMap<std::string, std::string> dicMediaSource;
    int isLogCon = 1;  // conversions still to be sent to the server's event log
    bool isStartAf = false;
};
