// Small tools that the whole game shares: time stamps, money texts, and the shape and density of the screen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/math.h"
#include "base/ref.h"

class Texture;

using TakeScreenShootCallback = std::function<void(Ref<Texture>)>;
using onLoadImageTexture = std::function<void(Ref<Texture>)>;

class SdkUtil {
public:
    // The version of this build, as stores and servers know it.
    static constexpr int kAppVersion = 39;

    // ---- Time stamps: milliseconds since 1970, UTC. Where one is taken, values up to a trillion are read as seconds.

    static int64_t CurrentTimeMilis();
    // Of the reading as it is, whatever its zone.
    static int64_t toTimestamp(DateTime datetime);
    // Stops at the ends of the calendar.
    static DateTime timeStamp2DateTime(int64_t secondsUTC);
    static TimeSpan MillisecondToTimeSpan(int64_t millisecond);
    // The days by which `from` is later than `to`. Every year counts 365 days; stamps are read as UTC dates.
    static int SubDay(int64_t from, int64_t to);
    static int SubDay(DateTime from, DateTime to);
    // "1:02:03"
    static std::string int2TimeString(int seconds);

    // ---- Amounts

    // "9999", "10K", "2M", "3B"
    static std::string convertMoneyToString(int64_t money);
    // Empty below 1. Only the last group is set off: "1234,567".
    static std::string getMoney(int va);
    // "1.234.567"
    static std::string converMoney(int64_t money);
    static std::string converMoneyK(int money) { return converMoney(money); }
    static std::string formatNumber(int number) { return converMoney(number); }

    // The stored name, or a new one that begins with "Player_".
    static std::string genPlayerName();

    // ---- The device

    // Whether the screen is shaped like a tablet's.
    static bool isiPad();
    // Whether a banner of 320 dp fits beside the 720 pixels that the interface needs.
    static bool HasRoomForBanner();
    static bool isDevicesStrong();
    // 0 when the platform does not tell.
    static int getAndroidBuildVersion();
    // The render scale, in percent.
    static void setScreenResolution(int resulation);
    static Int2 ScreenOriginSize();
    static float ScreenDpi();
    // Both in pixels.
    static float GetSizeBanner(int dp);
    static float getHeightBanner();

    // ---- Trace lines, which this build keeps silent

    static bool isLog() { return false; }
    static void logd(std::string_view) {}
    static void logW(std::string_view) {}
    static void logE(std::string_view) {}
};
