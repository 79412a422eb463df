// All of the phone's services, as this desktop supplies them. Making the object installs them, and destroying it shuts
// them down. Make it after the stored settings are open and before any game code runs; destroy it after
// Frame::ShutDown, since the game's last hooks still call them. See docs/stand-ins.md.
#pragma once

#include "desktop/ads/app_open_ad.h"
#include "desktop/ads/local_level_play.h"
#include "desktop/ads/local_native_ads.h"
#include "desktop/audio/local_audio_ads.h"
#include "desktop/backend/analytics_log.h"
#include "desktop/backend/local_attribution.h"
#include "desktop/backend/local_backend.h"
#include "desktop/backend/local_push.h"
#include "desktop/boards/local_board_ads.h"
#include "desktop/core/context.h"
#include "desktop/device/device_description.h"
#include "desktop/device/java_classes.h"
#include "desktop/device/link_opener.h"
#include "desktop/device/local_device.h"
#include "desktop/store/local_store.h"
#include "desktop/village/village_route.h"
#include "platform/service.h"

namespace desktop {

// Tests reach it through StandIns::Get().
class StandIns : public platform::Service<StandIns> {
public:
    StandIns();
    ~StandIns() override;

    // Also cuts off the game's web requests.
    void SetOffline(bool offline);

    Context context;
    Switches& switches = context.switches;
    CallLog& calls = context.calls;

    Install install = Install::Launch();
    DeviceDescription description;
    LinkOpener links{context};
    LocalDevice device{context, install, links};
    VillageRoute village{context, description, links};

    AnalyticsLog analytics{calls};
    LocalBackend backend{context, analytics};
    LocalPush push{context, install.pushToken};
    LocalAttribution attribution{context, analytics};
    LocalStore store{context};

    AppOpenAd appOpenAd{context, install.launches};
    LocalLevelPlay levelPlay{context};
    LocalNativeAds nativeAds{context};
    LocalGadsme gadsme{context};
    LocalAdverty adverty{context};
    LocalOdeeo odeeo{context};
    LocalAudiomob audiomob{context};
    JavaClasses java{context, install, description, appOpenAd};
};

}  // namespace desktop
