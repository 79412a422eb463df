// Push messages, and the permission to show notifications.

#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/storage/settings.h"
#include "game/services/fir_helper.h"
#include "game/startup/settings/stored_setting.h"
#include "game/startup/util/main_thread_dispatcher.h"
#include "game/startup/util/sdk_util.h"
#include "platform/backend.h"
#include "platform/device.h"

namespace {

constexpr auto kTopic = "/topics/all";
constexpr auto kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr int kFirstLevelWithPermission = 33;
constexpr int kSecondsInDay = 86'400;

// The second value is the default: messages are wanted until SetActivePushNotificationsForUser
// stores otherwise.
constexpr StoredSwitch kWantsMessages{"is_enable_push_notification", true};
constexpr StoredInt kLastRequestTime{"mem_t_req_noti"};
constexpr StoredInt kRequestCount{"mem_count_req_noti"};

// Requests grow rarer: one day after each of the first two, two days after the third's predecessor
// count of 2 or 3, and five days from a count of 4 on.
int DaysBeforeNextRequest(int requestsSoFar) { return requestsSoFar < 2 ? 1 : requestsSoFar < 4 ? 2 : 5; }

}  // namespace

void FIRhelper::StartMessaging() {
    auto& push = platform::Push::Get();
    push.SetTokenRegistration(true);
    push.Attach({.tokenReceived = Bind(this, &FIRhelper::OnTokenReceived), .messageReceived = OnMessageReceived});
    // Passing the stored wish through the setter subscribes or unsubscribes anew at each start,
    // and stores the same wish again.
    SetActivePushNotificationsForUser(kWantsMessages());
}

// The stored wish stays as it is, so the next StartMessaging acts on it again.
void FIRhelper::StopMessaging() { platform::Push::Get().Detach(); }

void FIRhelper::SetActivePushNotificationsForUser(bool active) {
    // Stored without waiting for the answer to the subscription, whose callbacks do no more than
    // log.
    kWantsMessages.Set(active);
    if (active) {
        platform::Push::Get().Subscribe(kTopic, [] { Log::Info("Subscribed to notifications"); });
    } else {
        platform::Push::Get().Unsubscribe(kTopic, [] { Log::Info("Unsubscribed from notifications"); });
    }
}

// Both handlers run on the plugin's thread.
void FIRhelper::OnTokenReceived(const std::string& token) {
    // The token is captured by value, because the reference may be gone when the main thread gets
    // to this work.
    MainThreadDispatcher::Enqueue(Bind(this, [this, token] {
        SdkUtil::logd("fir OnTokenReceived");
        // An empty token leaves the last good one in place, both in gcm_id and in the settings.
        if (token.empty()) return;
        gcm_id = token;
        Settings::SetText("get_gcm_id", token);
    }));
}

void FIRhelper::OnMessageReceived(const platform::PushMessage& message) {
    // The whole message is copied for the same reason as the token.
    MainThreadDispatcher::Enqueue([message] {
        SdkUtil::logd("fir OnMessageReceived a new message");
        if (!message.from.empty()) SdkUtil::logd("fir OnMessageReceived from: " + message.rawData);
        SdkUtil::logd("fir OnMessageReceived data:");
        for (const auto& [key, value] : message.data) SdkUtil::logd(Concat("fir OnMessageReceived ", key, ": ", value));
    });
}

int FIRhelper::AndroidVersion() { return SdkUtil::getAndroidBuildVersion(); }

void FIRhelper::requestPermissionNoti() {
    auto& device = platform::Device::Get();
    // Android asks for this permission at run time only from API level 33 on.
    if (AndroidVersion() < kFirstLevelWithPermission || device.HasPermission(kPermission)) return;

    const int64_t now = Clock::UnixSeconds();
    // Measured in seconds, not calendar days: with two requests made, 2 * 86,400 = 172,800 seconds
    // must have passed.
    if (now - kLastRequestTime() < DaysBeforeNextRequest(kRequestCount()) * kSecondsInDay) return;
    // Time and count are noted before the player answers, so a refused request counts as well.
    kLastRequestTime.Set(static_cast<int>(now));
    kRequestCount.Set(kRequestCount() + 1);
    device.RequestPermission(kPermission);
}
