/*
 * Hangs the services below one parent, in the order written, with FIRhelper first. Most get a
 * child object of their own, while the two purchase components share one.
 */
#include "game/services/services_template.h"

#include "engine/scene/object.h"
#include "game/services/analytics/apps_flyer_helper_script.h"
#include "game/services/downloads/down_load_util.h"
#include "game/services/downloads/image_loader.h"
#include "game/services/fir_helper.h"
#include "game/services/purchases/handle_sub.h"
#include "game/services/purchases/inapp_helper.h"
#include "game/services/trackers/adjust_helper.h"
#include "game/services/trackers/analytic_common_param.h"
#include "game/services/trackers/fb_helper.h"
#include "platform/device.h"

void AddServices(Object& parent) {
    parent.AddChild("FIRhelper").Add<FIRhelper>();

    Object& purchases = parent.AddChild("InappHelper");
    // Added before InappHelper, which is handed this very component on the next line.
    auto& subscriptions = purchases.Add<HandleSub>();
    purchases.Add<InappHelper>()._handleSub = subscriptions;

    auto& attribution = parent.AddChild("AppsFlyerHelper").Add<AppsFlyerHelperScript>();
    // These fields are assigned after Add has returned, so the component's constructor cannot make
    // use of them.
    attribution.devKey = platform::DeviceSetting("attribution.devKey");
    attribution.appID = platform::DeviceSetting("attribution.appId");
    attribution.getConversionData = true;

    parent.AddChild("AdjustHelper").Add<AdjustHelper>();
    parent.AddChild("AnalyticCommonParam").Add<AnalyticCommonParam>();
    parent.AddChild("FBHelper").Add<FBHelper>();
    parent.AddChild("ImageLoader").Add<ImageLoader>();
    parent.AddChild("DownLoadUtil").Add<DownLoadUtil>();
}
