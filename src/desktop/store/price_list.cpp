#include "desktop/store/price_list.h"

#include "base/json.h"

namespace desktop {
namespace {

// The number in a text such as "$4.99" or "4,99 USD".
std::optional<double> ReadPrice(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    const size_t first = text.find_first_of(kDigits);
    if (first == text.npos) return std::nullopt;
    const std::string_view number = text.substr(first, text.find_last_of(kDigits) + 1 - first);
    return TryParseDouble(ReplaceAll(number, ",", Contains(number, ".") ? "" : "."));
}

void AddListings(const Json& country, PriceList& prices) {
    for (const auto& [group, products] : country.Members()) {
        for (const Json& product : products.Items()) {
            const std::optional<double> usd = ReadPrice(product["price"].TextOr());
            if (!usd) continue;
            prices.try_emplace(product["pkg"].TextOr(),
                               Listing{.title = product["title"].TextOr(product["id"].TextOr()),
                                       .usd = *usd,
                                       .periodDays = product["period"].IntOr(0)});
        }
    }
}

}  // namespace

PriceList ReadPriceList(std::string_view catalogue) {
    const Json countries = Json::TryParse(catalogue).value_or(nullptr);
    PriceList prices;
    AddListings(countries["default"], prices);
    for (const auto& [code, country] : countries.Members()) AddListings(country, prices);
    return prices;
}

}  // namespace desktop
