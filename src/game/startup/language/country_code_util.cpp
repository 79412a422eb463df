/*
 * Two separate lookups, one from a short table of pairs and one from a list of cultures. They are
 * not inverses: "vi" gives "vn" and "vn" gives "vi" again, but "fa" gives "af", for which the list
 * has no culture, so the way back ends at "default".
 */
#include "game/startup/language/country_code_util.h"

#include <utility>

#include "base/log.h"
#include "base/text.h"

namespace {

// The languages must be in lower case, since the code is lowered before it is compared.
constexpr std::pair<std::string_view, std::string_view> kCountryOfLanguage[] = {
    {"sq", "al"}, {"ps", "af"}, {"fa", "af"}, {"hy", "am"}, {"vi", "vn"}, {"ar", "ae"}, {"ca", "ad"}, {"zh-hans", "cn"},
};

// The order decides, because the first match wins: "CH" gives "de" and not "fr" or "it", and "ES"
// gives "ca". Each piece but the last needs its space at the end, or two cultures would run
// together.
constexpr std::string_view kCultures =
    "af-ZA ar-AE ar-BH ar-DZ ar-EG ar-IQ ar-JO ar-KW ar-LB ar-LY ar-MA ar-OM ar-QA ar-SA ar-SY ar-TN ar-YE az-AZ "
    "be-BY bg-BG bs-BA ca-ES cs-CZ cy-GB da-DK de-AT de-CH de-DE de-LI de-LU dv-MV el-GR en-AU en-BZ en-CA en-CB "
    "en-GB en-IE en-JM en-NZ en-PH en-TT en-US en-ZA en-ZW es-AR es-BO es-CL es-CO es-CR es-DO es-EC es-ES es-GT "
    "es-HN es-MX es-NI es-PA es-PE es-PR es-PY es-SV es-UY es-VE et-EE eu-ES fa-IR fi-FI fo-FO fr-BE fr-CA fr-CH "
    "fr-FR fr-LU fr-MC gl-ES gu-IN he-IL hi-IN hr-BA hr-HR hu-HU hy-AM id-ID is-IS it-CH it-IT ja-JP ka-GE kk-KZ "
    "kn-IN ko-KR kok-IN ky-KG lt-LT lv-LV mi-NZ mk-MK mn-MN mr-IN ms-BN ms-MY mt-MT nb-NO nl-BE nl-NL nn-NO ns-ZA "
    "pa-IN pl-PL ps-AR pt-BR pt-PT qu-BO qu-EC qu-PE ro-RO ru-RU sa-IN se-FI se-NO se-SE sk-SK sl-SI sq-AL sr-BA "
    "sr-SP sv-FI sv-SE sw-KE syr-SY ta-IN te-IN th-TH tl-PH tn-ZA tr-TR tt-RU uk-UA ur-PK uz-UZ vi-VN xh-ZA zh-CN "
    "zh-HK zh-MO zh-SG zh-TW zu-ZA";

}  // namespace

std::string CountryCodeUtil::convertToCountryCode(std::string_view code) {
    const std::string lower = ToLower(code);
    for (const auto& [language, country] : kCountryOfLanguage) {
        if (lower == language) return std::string(country);
    }
    return lower;
}

std::string CountryCodeUtil::getLanguageCodeFromCountryCode(std::string_view countryCode) {
    if (countryCode.empty()) return "default";
    const std::string country = ToUpper(countryCode);
    for (const std::string& culture : Split(kCultures, ' ')) {
        // The search covers the whole culture, and case keeps its halves apart: "AR" skips "ar-AE"
        // and stops at "es-AR".
        if (!Contains(culture, country)) continue;
        // Cut at the dash and not after two letters, as "kok" and "syr" have three.
        const std::string language = culture.substr(0, culture.find('-'));
        Log::Info(Concat("diror: getLanguageCodeFromCountryCode countryCode=", countryCode, ", re=", language));
        return language;
    }
    return "default";
}
