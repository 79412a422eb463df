// The runner's boundary to the device. This build has no device side to it, so every answer is fixed and nothing is
// shared or scheduled.
#pragma once

#include <string>

#include "base/bytes.h"
#include "base/math.h"
#include "base/ref.h"

class Camera;
class RenderTarget;
class Texture;

namespace runner {

struct LocalNotificationModel;

struct ShareOptions {
    std::string titleOfShareMenu;
    std::string textToShare;
    std::string gameId;
};

class NativeFeaturesManager {
public:
    static std::string GetDeviceLanguageCode() { return "id"; }
    static std::string GetDeviceUID() { return ""; }

    static void SocialShare(const ShareOptions& options, const Ref<Texture>& imageToShare = nullptr);
    static void SocialShare(const ShareOptions& options, const Ref<Camera>& cameraToScreenShot, Int2 size);
    static void SocialShare(const ShareOptions& options, const Ref<RenderTarget>& rt, Int2 size);
    static void SocialShare(ByteView /*png*/, const ShareOptions&) {}

    static void ScheduleLocalNotif(int /*notifId*/, const LocalNotificationModel&) {}
    static void RegisterForNotifications() {}
    static std::string GetNotificationToken() { return ""; }
};

}  // namespace runner
