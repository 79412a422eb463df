// The runner's helpers for colours, numbers, dates, names and money.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/color.h"
#include "base/date_time.h"
#include "base/random.h"

namespace runner::ZentavoUtils {

// RRGGBB or RRGGBBAA; white for any other length. Throws FormatError for what is not hexadecimal.
Color ParseColor(std::string_view colorStr);
std::string RGBToHex(Color color);

// Moves a time before 10:00 to 10:00.
DateTime FitIntoDecenthours(DateTime notifTime);
int PowerOfTwo(int i);
// Compares "major.minor.patch".
bool IsClientVersionDeprecated(std::string_view clientV, std::string_view serverV);

// Buckets for reports, such as "5-10", "0s-5s" and ">20".
std::string BucketValue(int val, int step, int max);
std::string ElapsedSince(DateTime start, int step, int max);
// The percentage of `max`, rounded down to a multiple of `step`.
int BucketIntValue(int val, int step, int max);

inline float RandomFloat(float max, float min) { return Random::Range(min, max); }
template <class List>
void ShuffleList(List& list) {
    Random::Shuffle(list);
}
std::string GenerateRandomName();

// In the language table's format for that currency; without one, `defaultFormat` or the plain amount.
std::string GetFormatFromISO(float amount, const std::string& isoCode, const std::string& defaultFormat);
std::string removeFirst(std::string result, char str);
// The ISO 4217 code of a currency symbol.
std::optional<std::string> GetCurrencySymbol(std::string_view symbol);

}  // namespace runner::ZentavoUtils
