/*
 * Converts colours, versions, numbers and currency symbols, and makes up names. Results follow
 * from the arguments alone, except that ElapsedSince reads the clock, GenerateRandomName draws at
 * random, and the money functions consult the language table or the device's country. Unusable
 * input is met differently: ParseColor and IsClientVersionDeprecated can throw, while
 * GetFormatFromISO falls back and GetCurrencySymbol returns nothing.
 */
#include "game/runner_platform/utils/value_utils.h"

#include <bit>

#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "game/runner_platform/localization/localization_manager.h"
#include "platform/device.h"

namespace runner::ZentavoUtils {
namespace {

constexpr int kFirstDecentHour = 10;

constexpr std::string_view kNamePrefixes =
    "Al Ch De E Ek El Et Ga Gar Ha Han Her Ho I Il Is Ja Ka Ki L La Le Me Mi Na Ny O Ph Po Qu Ra Ri S Sa So T Tor "
    "Th U Urn Ve Xe Y Ze Zo Zel Mo Em Ar Wh Bu Dy Os Or Ol As Amek Eld Ma Lu Ja Khal Ta";
constexpr std::string_view kNameMiddles =
    "a an d do du e eith em en gro i l la lan li lo lu lilu lv m ma mai man n ne no o ol oz ru ra ren ri ro s y "
    "sa so tan to u uk un va van ve ven yo g oi ya yo oya uki ouga anya oki an eke mor any nnon cy cky zel dro ba";
constexpr std::string_view kNameSuffixes =
    "ai arm ath dakan den di dir dn dra eek en han in ine ir kal kan khan lo lelo lor mi mok nar ne nor ole or "
    "orm ran ren ri stein t tar tar thrad tine tok tor touk un ur vor wad ya our los set ser cer cet em et etto "
    "netto nk o gi dorf liu chan charm dur go macto ken tha";

// Three of the symbols end in a blank.
constexpr std::pair<std::string_view, std::string_view> kCurrencies[] = {
    {"€", "EUR"},   {"$b", "BOB"},  {"R$", "BRL"}, {"лв", "BGN"},  {"₡", "CRC"},   {"Kč", "CZK"},   {"Ft", "HUF"},
    {"₹ ", "INR"},  {"Rp", "IDR"},  {"₪", "ILS"},  {"CHF", "CHF"}, {"RM", "MYR"},  {"د.م.", "MAD"}, {"₨", "PKR"},
    {"S/.", "PEN"}, {"₱", "PHP"},   {"zł", "PLN"}, {"lei", "RON"}, {"руб", "RUB"}, {"﷼", "SAR"},    {"R", "ZAR"},
    {"₩", "KRW"},   {"NT$", "TWD"}, {"฿ ", "THB"}, {"₺ ", "TRY"},  {"₴", "UAH"},   {"د.إ.", "AED"}, {"₫", "VND"},
};

// Symbols that many currencies share mean the one of the device's country.
struct SharedSymbol {
    std::string_view symbol, country, code;
};
constexpr SharedSymbol kSharedSymbols[] = {
    {"$", "us", "USD"}, {"$", "ca", "CAD"},  {"$", "au", "AUD"},  {"$", "nz", "NZD"},
    {"$", "mx", "MXN"}, {"$", "sg", "SGD"},  {"£", "gb", "GBP"},  {"¥", "jp", "JPY"},
    {"¥", "cn", "CNY"}, {"Kr", "se", "SEK"}, {"Kr", "no", "NOK"}, {"Kr", "dk", "DKK"},
};

std::string Bucket(double value, int step, int max, std::string_view unit) {
    // The upper edge belongs to its bucket: with step 5 and max 20, 5 gives "0-5", 7 gives "5-10"
    // and 21 gives ">20". Values below 0 land in the first bucket. A step of 0 or less would never
    // reach max, so it skips the loop.
    for (int low = 0; low < max && step > 0; low += step) {
        if (value <= low + step) return Concat(low, unit, "-", low + step, unit);
    }
    return Concat(">", max, unit);
}

std::array<int, 3> ParseVersion(std::string_view version) {
    // Fewer than three parts throw, and further ones are ignored. The parts become numbers, so
    // 1.9.0 comes before 1.10.0, which a comparison of texts would reverse.
    const std::vector<std::string> parts = Split(version, '.');
    return {ParseInt(parts.at(0)), ParseInt(parts.at(1)), ParseInt(parts.at(2))};
}

}  // namespace

Color ParseColor(std::string_view colorStr) {
    if (!TryParseHex(colorStr)) throw FormatError(Concat("not a hexadecimal colour: ", colorStr));
    if (const std::optional<Color> color = ParseHexColor(colorStr)) return *color;
    Log::Warning(Concat("Invalid COLOR : ", colorStr));
    return kWhite;
}

std::string RGBToHex(Color color) {
    auto byte = [](float channel) { return TruncateToInt(channel * 255); };
    // Each channel must lie within 0 to 1, or it spills into its neighbour. (1, 0.5, 0) gives 255,
    // 127 and 0, hence "FF7F00"; alpha is dropped.
    return ToText(byte(color.r) * 65536 + byte(color.g) * 256 + byte(color.b), "X6");
}

DateTime FitIntoDecenthours(DateTime notifTime) {
    // Only early times move, and they stay on their day: 03:20 becomes 10:00, while 22:30 is kept.
    return std::max(notifTime, notifTime.Date().AddHours(kFirstDecentHour));
}
// 5 gives 8, 8 stays 8, and anything below 1 gives 1. The result fits an int for arguments up to
// 2^30.
int PowerOfTwo(int i) { return static_cast<int>(std::bit_ceil<unsigned>(std::max(i, 1))); }

bool IsClientVersionDeprecated(std::string_view clientV, std::string_view serverV) {
    return !clientV.empty() && ParseVersion(clientV) < ParseVersion(serverV);
}

std::string BucketValue(int val, int step, int max) { return Bucket(val, step, max, ""); }
std::string ElapsedSince(DateTime start, int step, int max) {
    return Bucket((Clock::UtcNow() - start).TotalSeconds(), step, max, "s");
}
// The percentage is rounded up to a whole number before it is cut down to the step: 1 of 3 is
// 33.3, then 34, and 30 for a step of 10.
int BucketIntValue(int val, int step, int max) { return step == 0 ? 0 : CeilToInt(100.0 * val / max) / step * step; }

std::string GenerateRandomName() {
    std::string name;
    for (std::string_view table : {kNamePrefixes, kNameMiddles, kNameSuffixes}) {
        const std::vector<std::string> choices = Split(table, ' ');
        name += Random::Pick(choices);
    }
    return name;
}

std::string GetFormatFromISO(float amount, const std::string& isoCode, const std::string& defaultFormat) {
    const std::string* format = FindIn(LocalizationManager::Instance().Currencies, isoCode);
    if (!format) return defaultFormat.empty() ? ToText(amount, "0.00") : defaultFormat;
    const int whole = FloorToInt(amount);
    const int hundredths = FloorToInt((amount - whole) * 100);
    if (hundredths != 0) return Format(*format, whole, ToText(hundredths, "00"));
    // Without hundredths the format can leave a lone separator behind, as in "4." or "4,", which
    // is taken out here.
    return removeFirst(removeFirst(Format(*format, whole, ""), '.'), ',');
}

std::string removeFirst(std::string result, char str) {
    if (const size_t at = result.find(str); at != std::string::npos) result.erase(at, 1);
    return result;
}

std::optional<std::string> GetCurrencySymbol(std::string_view symbol) {
    for (const auto& [known, code] : kCurrencies) {
        if (known == symbol) return std::string(code);
    }
    const std::string country = platform::DeviceSetting("country");
    // On a device set to "ca", "$" gives CAD; in a country that is not listed it gives nothing.
    // Symbols and countries have to match exactly, including case and blanks.
    for (const SharedSymbol& shared : kSharedSymbols) {
        if (shared.symbol == symbol && shared.country == country) return std::string(shared.code);
    }
    return std::nullopt;
}

}  // namespace runner::ZentavoUtils
