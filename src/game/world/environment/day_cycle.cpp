/*
 * Keeps the hour of the world and turns it into ambient light, a light direction, sky colours and
 * fog. Begin puts aside the atmosphere it finds and loads the stored hour, Advance moves the hour
 * on, and End puts the old atmosphere back. Every change of the hour ends in Show, which blends
 * two neighbouring rows of the mood table into the shared Atmosphere fields.
 */
#include "game/world/environment/day_cycle.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/storage/settings.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

constexpr std::string_view kTimeOfDayKey = "timeOfDay";
constexpr float kFirstMorning = 8;
constexpr float kHoursInDay = 24;
constexpr float kSunrise = 6, kSunset = 19;
// The 13 hours of day last 13 * 90 = 1170 seconds, the 11 of night 11 * 15 = 165.
constexpr float kSecondsPerDayHour = 90, kSecondsPerNightHour = 15;
constexpr float kStoredEveryHours = 0.25f;
// As a share of the visible distance.
constexpr float kFogStart = 0.66f;

struct Mood {
    float hour;
    uint32_t ambient, sunlight, zenith, horizon, sun, clouds;
};

// Show needs the rows in order of hour, from 0 to 24, with equal colours at both ends so that
// midnight leaves no step. Sunlight is black at sunrise and sunset, which hides the jump as sun
// and moon change places.
constexpr Mood kMoods[] = {
    {0, 0x66719F, 0x1A1F30, 0x101A45, 0x34457F, 0xE6ECFF, 0x4D5A8F},
    {4.5f, 0x66719F, 0x1A1F30, 0x101A45, 0x34457F, 0xE6ECFF, 0x4D5A8F},
    {kSunrise, 0xA59BB4, 0x000000, 0x6C8FD6, 0xFFCFA8, 0xFFD9A0, 0xFFDCC8},
    {7, 0xBDC2D1, 0x6B614D, 0x4AA3EE, 0xCDE9FB, 0xFFF6C8, 0xFFFFFF},
    {17, 0xBDC2D1, 0x6B614D, 0x4AA3EE, 0xCDE9FB, 0xFFF6C8, 0xFFFFFF},
    {18.3f, 0xBBAAB4, 0x8A5A2E, 0x5D8CDB, 0xFFD3A0, 0xFFD98A, 0xFFE6CF},
    {kSunset, 0x9A87A8, 0x000000, 0x4B5BB0, 0xF2A088, 0xFFB070, 0xF0B0B0},
    {20.5f, 0x66719F, 0x1A1F30, 0x101A45, 0x34457F, 0xE6ECFF, 0x4D5A8F},
    {kHoursInDay, 0x66719F, 0x1A1F30, 0x101A45, 0x34457F, 0xE6ECFF, 0x4D5A8F},
};

bool IsDay(float hours) { return hours >= kSunrise && hours < kSunset; }

// The sun by day and the moon by night cross the sky from +x to -x, leaning towards -z.
Vec3 LightDirection(float hours) {
    // Night runs past midnight, so it is counted from sunset: 2 o'clock gives Repeat(-17, 24) = 7
    // of 11 hours.
    const float share = IsDay(hours) ? InverseLerp(kSunrise, kSunset, hours)
                                     : Repeat(hours - kSunset, kHoursInDay) / (kHoursInDay - kSunset + kSunrise);
    // It climbs fast, so that the ground is bright for most of the day.
    const float height = std::sqrt(std::max(std::sin(share * kPi), 0.0f));
    return -Normalized(Vec3(0.7f * std::cos(share * kPi), height, -0.45f));
}

}  // namespace

void DayCycle::Begin() {
    before_ = {Atmosphere::ambient, Atmosphere::sun, Atmosphere::fog, Atmosphere::sky};
    const float visibleDistance = env_.visibleChunksDistance * CHUNK_SIZE;
    Atmosphere::fog = {.on = true, .start = visibleDistance * kFogStart, .end = visibleDistance};
    const float stored = Settings::GetFloat(kTimeOfDayKey, kFirstMorning);
    hours_ = stored >= 0 && stored < kHoursInDay ? stored : kFirstMorning;
    Show();
}

void DayCycle::End() {
    if (!before_) return;
    Atmosphere::ambient = before_->ambient;
    Atmosphere::sun = before_->sun;
    Atmosphere::fog = before_->fog;
    Atmosphere::sky = before_->sky;
    before_.reset();
}

void DayCycle::Advance() {
    if (!VantrelEnvironment::setTimeAndAzimuth) return;
    const float later = hours_ + Time::Delta() / (IsDay(hours_) ? kSecondsPerDayHour : kSecondsPerNightHour);
    // Each quarter of an hour goes through SetHours, which stores it. Midnight is such a mark, so
    // the wrap to 0 happens there too.
    if (FloorToInt(later / kStoredEveryHours) != FloorToInt(hours_ / kStoredEveryHours)) return SetHours(later);
    hours_ = later;
    Show();
}

void DayCycle::SetHours(float hours) {
    hours_ = Repeat(hours, kHoursInDay);
    Settings::SetFloat(kTimeOfDayKey, hours_);
    Show();
}

void DayCycle::Show() const {
    // The search leaves out the first and last rows, so next has a row before it and falls back to
    // the row of 24. At 5.25, last is 4.5 and next is 6, a blend of one half.
    const Mood* next = std::find_if(std::begin(kMoods) + 1, std::end(kMoods) - 1,
                                    [&](const Mood& mood) { return mood.hour > hours_; });
    const Mood* last = next - 1;
    const auto blend = [&](uint32_t Mood::*color) {
        return Lerp(Color::Hex(last->*color), Color::Hex(next->*color), InverseLerp(last->hour, next->hour, hours_));
    };
    Atmosphere::ambient = blend(&Mood::ambient);
    Atmosphere::sun = {LightDirection(hours_), blend(&Mood::sunlight)};
    Atmosphere::sky = {blend(&Mood::zenith), blend(&Mood::horizon), blend(&Mood::sun),
                       env_.enableClouds ? blend(&Mood::clouds) : kClear};
    if (VantrelEnvironment::updateFog) Atmosphere::fog.color = Atmosphere::sky.horizon;
}
