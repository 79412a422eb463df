// The first scene: the service managers, which live for the whole process, and the splash screen that loads the main
// scene.

#include "engine/scene/scene.h"
#include "game/ads/ads_helper_template.h"
#include "game/ads/ads_process_cb.h"
#include "game/ads_ingame/ads_ingame_template.h"
#include "game/services/services_template.h"
#include "game/sharing/web/api_manager.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/device/social_helper.h"
#include "game/startup/session/sdk_manager_template.h"
#include "game/startup/util/main_thread_dispatcher.h"
#include "platform/messages.h"

namespace {

// Only a root outlives its scene, so every service hangs under the manager's. They are created in this order.
void BuildStartUpScene(Object& stage) {
    Object& services = stage.AddChild("SDKManager");
    BuildSDKManager(services);
    Object& queues = services.AddChild("MainThreadExecutor");
    queues.Add<MainThreadDispatcher>();
    queues.Add<AdsProcessCB>();
    services.AddChild("ApiManager").Add<ApiManager>();
    AddServices(services);
    services.AddChild(std::string(platform::kDeviceMessageReceiver)).Add<GameHelper>();
    AddAdsHelper(services);
    AddAdCanvasHelper(services);
    AddAdAudioHelper(services);
    services.AddChild("SocialHelper").Add<SocialHelper>();
}

const SceneRegistration kScene("StartUp", BuildStartUpScene, 0);

}  // namespace
