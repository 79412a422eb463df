// What can happen to an ad, whatever its network. Listeners are called on the main thread, never inside a request.
#pragma once

#include <functional>

namespace desktop {

enum class AdEvent { Loaded, LoadFailed, ShowFailed, Showed, Impression, Paid, Clicked, Rewarded, Dismissed };

using AdListener = std::function<void(AdEvent)>;

inline constexpr const char* kNoFillError = "No fill";
inline constexpr const char* kShowError = "The ad could not be shown";

// How the plugins report revenue: in billionths of a dollar, though they call them micros.
inline constexpr double kPluginUnitsPerUsd = 1e9;
inline constexpr int kExactPrecision = 3;

}  // namespace desktop
