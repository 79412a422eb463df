// A second event tracker. This build is connected to none, so its events go nowhere.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/attribution.h"

enum class AdjustEventName {
    AdsFull,
    AdsGift,
    AdsTotal,
    Inapp,
    LevelFail,
    LevelPass,
    ResGet,
    ResSpend,
    Retention,
    LevelPlay,
};

struct MyAdjustEvent {
    std::string name;
    std::string TokenAndroid;
    std::string TokenIOS;

    // The token for Android is the one returned, whatever TokenIOS holds.
    const std::string& getEventToken() const { return TokenAndroid; }
};

class AdjustHelper : public Component {
public:
    static inline Ref<AdjustHelper> Instance;

    std::string appTokenAndroid = "{Your App Token}";
    std::string appTokeniOS = "{Your App Token}";
    // Only the names are given; both tokens of each entry are empty.
    std::vector<MyAdjustEvent> listEvent{{"AdsFull"}, {"AdsGift"}, {"AdsTotal"}};

    static bool IsEditor() { return false; }
    // Static and with an empty body, so calls need no Instance and both arguments are ignored.
    static void LogEvent(AdjustEventName /*nameEvent*/, const platform::TextPairs& /*dicparam*/ = {}) {}

private:
    void AtCreation() override {
        // The first helper created keeps the place, and a later one does not replace it while it
        // is set.
        if (!Instance) Instance = this;
    }
};
