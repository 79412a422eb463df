// Between language codes and country codes.
#pragma once

#include <string>
#include <string_view>

struct CountryCodeUtil {
    // In lower case. Most codes stay as they are: "FR" gives "fr", and "vi" gives "vn".
    static std::string convertToCountryCode(std::string_view code);
    // The first language that is spoken there, or "default".
    static std::string getLanguageCodeFromCountryCode(std::string_view countryCode);
};
