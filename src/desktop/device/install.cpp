/*
 * Loads the install's identity, fills the gaps with random values and writes the result back at
 * each launch. Launch reads the kept file, repairs it, counts the launch and calls Save, so ids
 * made up now are found again next time. RandomHex supplies the digits for everything but the
 * secret.
 */
#include "desktop/device/install.h"

#include <fmt/format.h>

#include <random>

#include "base/crypto.h"
#include "base/files.h"
#include "desktop/core/desktop_files.h"

namespace desktop {
namespace {

constexpr std::string_view kFile = "install.json";
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr int kDeviceIdDigits = 32;
constexpr int kSecretBytes = 32;
constexpr int kPushTokenDigits = 64;

std::string RandomUuid() {
    // Groups of 8, 4, 4, 4 and 12 digits; the fixed 4 and 8 mark a random UUID of the standard
    // variant.
    return fmt::format("{}-{}-4{}-8{}-{}", RandomHex(8), RandomHex(4), RandomHex(3), RandomHex(3), RandomHex(12));
}

// Upper-case digits fail too, since kHexDigits has only lower-case ones.
bool IsHex(std::string_view text, size_t digits) {
    return text.size() == digits && text.find_first_not_of(kHexDigits) == text.npos;
}

}  // namespace

Install Install::Launch() {
    const Json kept = ReadKeptObject(kFile);
    Install install{.deviceId = kept["deviceId"].TextOr(),
                    .secret = kept["secret"].TextOr(),
                    .advertisingId = kept["advertisingId"].TextOr(RandomUuid()),
                    .pushToken = kept["pushToken"].TextOr(RandomHex(kPushTokenDigits)),
                    .launches = kept["launches"].IntOr(0) + 1};
    // A missing id is empty text, which fails the length check and so is replaced like a malformed
    // one.
    if (!IsHex(install.deviceId, kDeviceIdDigits)) install.deviceId = RandomHex(kDeviceIdDigits);
    // Kept for the life of the install: with another, the service would refuse the village's next upload.
    if (!IsHex(install.secret, 2 * kSecretBytes)) install.secret = ToHex(RandomBytes(kSecretBytes));
    for (const Json& permission : kept["permissions"].Items()) install.permissions.insert(permission.TextOr());
    install.Save();
    return install;
}

void Install::Save() const {
    const Json kept = Json::Object{{"deviceId", deviceId},
                                   {"secret", secret},
                                   {"advertisingId", advertisingId},
                                   {"pushToken", pushToken},
                                   {"permissions", Json::Array(permissions.begin(), permissions.end())},
                                   {"launches", launches}};
    ReplaceFile(KeptFile(kFile), kept.Dump(), FileAccess::OwnerOnly);
}

std::string RandomHex(int digits) {
    std::random_device entropy;
    std::string text;
    // 16 digits divide the generator's range evenly, so none is favoured.
    for (int i = 0; i < digits; ++i) text += kHexDigits[entropy() % kHexDigits.size()];
    return text;
}

}  // namespace desktop
