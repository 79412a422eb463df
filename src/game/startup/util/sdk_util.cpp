/*
 * Gathers helpers for time stamps, money texts, the player's name and the device's screen and
 * hardware. The banner sizes build on isiPad and ScreenDpi, and setScreenResolution has to record
 * the screen's size before it changes the scale. The player's name is made once and then read from
 * Settings.
 */
#include "game/startup/util/sdk_util.h"

#include <unistd.h>

#include <algorithm>

#include "base/clock.h"
#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/render/display.h"
#include "engine/storage/settings.h"
#include "platform/java.h"

namespace {

constexpr int64_t kLargestStampInSeconds = 1'000'000'000'000;
constexpr int64_t kFirstSecond = -62'135'596'800;  // of the year 1
constexpr int64_t kLastSecond = 253'402'300'799;   // of the year 9999
constexpr int kDaysInYear = 365;

constexpr float kTabletAspect = 1.65f;
constexpr float kBaseDpi = 160;  // at which a dp is a pixel
constexpr float kUnknownDpi = 264;
constexpr int kTabletBannerDp = 90;
constexpr int64_t kStrongMemoryMegabytes = 4000;

}  // namespace

int64_t SdkUtil::CurrentTimeMilis() { return toTimestamp(Clock::UtcNow()); }

int64_t SdkUtil::toTimestamp(DateTime datetime) { return datetime.UnixMilliseconds(); }

DateTime SdkUtil::timeStamp2DateTime(int64_t secondsUTC) {
    // Larger numbers are taken for milliseconds, so 1'700'000'000 and 1'700'000'000'000 give the
    // same moment. The result stays within the years 1 to 9999.
    if (secondsUTC > kLargestStampInSeconds) {
        return DateTime::FromUnixMilliseconds(std::min(secondsUTC, kLastSecond * 1000));
    }
    return DateTime::FromUnixSeconds(std::clamp(secondsUTC, kFirstSecond, kLastSecond));
}

TimeSpan SdkUtil::MillisecondToTimeSpan(int64_t millisecond) {
    return TimeSpan::FromMilliseconds(static_cast<double>(millisecond));
}

int SdkUtil::SubDay(int64_t from, int64_t to) { return SubDay(timeStamp2DateTime(from), timeStamp2DateTime(to)); }

int SdkUtil::SubDay(DateTime from, DateTime to) {
    return from.DayOfYear() - to.DayOfYear() + (from.Year() - to.Year()) * kDaysInYear;
}

std::string SdkUtil::int2TimeString(int seconds) {
    // 3725 gives 1:02:05, and hours go on past a day: 90000 gives 25:00:00.
    return Format("{0}:{1:d2}:{2:d2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string SdkUtil::convertMoneyToString(int64_t money) {
    // Division cuts instead of rounding, so 1'999'999 gives 1M. Below 10'000 the number is written
    // out.
    if (money >= 1'000'000'000) return Concat(money / 1'000'000'000, "B");
    if (money >= 1'000'000) return Concat(money / 1'000'000, "M");
    if (money >= 10'000) return Concat(money / 1'000, "K");
    return ToText(money);
}

std::string SdkUtil::getMoney(int va) {
    if (va < 1) return "";
    return va < 1000 ? ToText(va) : Format("{0},{1:000}", va / 1000, va % 1000);
}

std::string SdkUtil::converMoney(int64_t money) {
    std::string text = ToText(money);
    const int firstDigit = money < 0 ? 1 : 0;
    // Working from the right keeps the remaining positions valid. The bound stops a point from
    // following the minus sign: -123456 gives -123.456.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ".");
    return text;
}

std::string SdkUtil::genPlayerName() {
    constexpr const char* kKey = "mem_name_player";
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
    std::string name = Settings::GetText(kKey);
    if (!name.empty()) return name;
    name = Format("Player_{0:0000}", CurrentTimeMilis() % 10'000);
    for (int count = 0; count < 3; ++count) name += Random::Pick(kLetters);
    Settings::SetText(kKey, name);
    return name;
}

bool SdkUtil::isiPad() {
    const int shortSide = std::min(Display::Width(), Display::Height());
    const int longSide = std::max(Display::Width(), Display::Height());
    // The sides are sorted, so rotation does not matter: 2048 by 1536 gives 1.33, a tablet, and
    // 1920 by 1080 gives 1.78, which is not.
    return shortSide > 0 && static_cast<float>(longSide) / shortSide < kTabletAspect;
}

// What lies beyond 720 pixels must be over 320 dp wide: at 160 dpi, a width of 1080 leaves 360.
bool SdkUtil::HasRoomForBanner() { return isiPad() || 160 / Display::Dpi() * (Display::Width() - 720) > 320; }

bool SdkUtil::isDevicesStrong() {
    // Widened first, since the product can overflow where `long` has 32 bits.
    const int64_t bytes = int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE);
    return bytes >> 20 >= kStrongMemoryMegabytes;
}

int SdkUtil::getAndroidBuildVersion() {
    try {
        return platform::JavaClass("android.os.Build$VERSION").Field<int>("SDK_INT");
    } catch (const std::exception&) {
        return 0;
    }
}

void SdkUtil::setScreenResolution(int resulation) {
    // The first call fixes the size for the whole run, so it must come before the scale is set.
    ScreenOriginSize();
    Display::SetRenderScale(resulation / 100.0f);
}

Int2 SdkUtil::ScreenOriginSize() {
    static const Int2 origin = Display::Size();
    return origin;
}

float SdkUtil::ScreenDpi() {
    const float reported = Display::Dpi();
    // A report of 0 or less becomes 264, and one up to 1 is raised by half, so 1 gives 1.5.
    const float dpi = reported <= 0 ? kUnknownDpi : reported <= 1 ? reported * 1.5f : reported;
    Log::Info(Concat("diror: Android dpi=", reported));
    Log::Info(Concat("diror: screen dpi=", dpi));
    return dpi;
}

// A tablet gets 90 dp whatever `dp` says. Elsewhere 50 dp at 320 dpi are 50 * 320 / 160 = 100
// pixels.
float SdkUtil::GetSizeBanner(int dp) { return (isiPad() ? kTabletBannerDp : dp) * ScreenDpi() / kBaseDpi; }

float SdkUtil::getHeightBanner() { return ScreenDpi() * (isiPad() ? 100 : 60) / kBaseDpi; }
