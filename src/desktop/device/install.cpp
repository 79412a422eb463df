#include "desktop/device/install.h"

#include <fmt/format.h>

#include <random>

#include "base/files.h"
#include "desktop/core/desktop_files.h"

namespace desktop {
namespace {

constexpr std::string_view kFile = "install.json";
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr int kDeviceIdDigits = 32;
constexpr int kPushTokenDigits = 64;

std::string RandomUuid() {
    return fmt::format("{}-{}-4{}-8{}-{}", RandomHex(8), RandomHex(4), RandomHex(3), RandomHex(3), RandomHex(12));
}

bool IsDeviceId(std::string_view id) {
    return id.size() == kDeviceIdDigits && id.find_first_not_of(kHexDigits) == id.npos;
}

}  // namespace

Install Install::Launch() {
    const Json kept = ReadKeptObject(kFile);
    Install install{.deviceId = kept["deviceId"].TextOr(),
                    .advertisingId = kept["advertisingId"].TextOr(RandomUuid()),
                    .pushToken = kept["pushToken"].TextOr(RandomHex(kPushTokenDigits)),
                    .launches = kept["launches"].IntOr(0) + 1};
    if (!IsDeviceId(install.deviceId)) install.deviceId = RandomHex(kDeviceIdDigits);
    for (const Json& permission : kept["permissions"].Items()) install.permissions.insert(permission.TextOr());
    install.Save();
    return install;
}

void Install::Save() const {
    const Json kept = Json::Object{{"deviceId", deviceId},
                                   {"advertisingId", advertisingId},
                                   {"pushToken", pushToken},
                                   {"permissions", Json::Array(permissions.begin(), permissions.end())},
                                   {"launches", launches}};
    ReplaceFile(KeptFile(kFile), kept.Dump());
}

std::string RandomHex(int digits) {
    std::random_device entropy;
    std::string text;
    for (int i = 0; i < digits; ++i) text += kHexDigits[entropy() % kHexDigits.size()];
    return text;
}

}  // namespace desktop
