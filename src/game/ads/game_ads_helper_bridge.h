// Receives what the device has to say about app-open ads, consent, tracking, and the app leaving and returning. The
// messages are addressed to its object by name, and their fields are separated by ";".
#pragma once

#include <string>

#include "base/event.h"
#include "engine/scene/component.h"

class GameAdsHelperBridge : public Component {
public:
    enum ConsentNews { kConsentFormHandled, kConsentResult };

    static inline Ref<GameAdsHelperBridge> Instance;
    // A ConsentNews value, and with kConsentResult the player's answer.
    static inline Event<int, const std::string&> CBRequestGDPR;

    GameAdsHelperBridge();

    // The consent form is not needed.
    static void gameOnNotShowCMP();
    static void onshowCmp();
    static void waitCheckAdsCloseErr();

private:
    void AtCreation() override;

    void gameIsBecomeActive();
};
