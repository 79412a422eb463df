// Loading the catalogue, and what can be asked about its products.

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/scene/resources.h"
#include "engine/storage/paths.h"
#include "engine/storage/settings.h"
#include "game/services/downloads/down_load_util.h"
#include "game/services/fir_helper.h"
#include "game/services/purchases/handle_sub.h"
#include "game/services/purchases/inapp_helper.h"
#include "game/services/purchases/inapp_util.h"
#include "game/startup/language/country_code_util.h"

namespace {

constexpr auto kPackagedCatalogue = "Inapp/Android/data";
constexpr int kShortestCatalogue = 10;

std::filesystem::path DownloadedCatalogue() { return Paths::Data() / "files/cf_ina_ga.txt"; }
std::filesystem::path PriceFile() { return Paths::Data() / "files/mem_iap_price.txt"; }

void LogFailure(const std::exception& error) { Log::Error(Concat("diror: IAP ex=", error.what())); }

}  // namespace

// Fetches the file that LoadCatalogue reads. The new catalogue takes effect when an InappHelper is
// next created, not in one already running.
void FIRhelper::getListSkuApp() {
    // The stored link is an address behind a marker of three characters.
    constexpr auto kLinkKey = "mem_link_inapp";
    constexpr std::string_view kDownloadedMarker = "105";
    constexpr int kShortestLink = 10;

    const std::string link = Settings::GetText(kLinkKey);
    // The length includes the marker, so an address needs at least seven characters. The marker
    // 105 means that this address has been downloaded.
    if (CharacterCount(link) < kShortestLink || link.starts_with(kDownloadedMarker)) return;
    const std::string address = Substring(link, kDownloadedMarker.size());
    CreateFolder(DownloadedCatalogue().parent_path());
    DownLoadUtil::downloadText(address, DownloadedCatalogue().string(), [=](int state) {
        // The marker changes after the file is stored, so a failed download is tried again at the
        // next call. A link of "abc" plus address becomes "105" plus address.
        if (state == DownLoadUtil::kStored) Settings::SetText(kLinkKey, Concat(kDownloadedMarker, address));
    });
}

void InappHelper::LoadCatalogue() {
    const std::string downloaded = DecodeText(TryReadFile(DownloadedCatalogue()).value_or(""));
    // A missing file gives an empty text and falls short of the minimum. A downloaded catalogue
    // that does not parse, or has no usable list, also leads to the packaged one.
    if (CharacterCount(downloaded) >= kShortestCatalogue && UseCatalogue(downloaded)) return;
    UseCatalogue(Resources::Text(kPackagedCatalogue).value_or(""));
}

// Gives false, with the error logged, when the text cannot be used. listCurr is replaced as the
// last step, so a failure leaves the list in use as it was.
bool InappHelper::UseCatalogue(std::string_view text) {
    try {
        InappUtil::parserDataSkus(text, listAll);
        const std::string country = CountryCodeUtil::convertToCountryCode(Settings::GetText("mem_countryCode"));
        const InappCountryOb* list = FindIn(listAll, listAll.contains(country) ? country : "default");
        if (!list) throw FormatError("The catalogue has no list \"default\"");
        listCurr = *list;
        return true;
    } catch (const FormatError& error) {
        LogFailure(error);
        return false;
    }
}

void InappHelper::savePrice() const {
    Json::Object prices;
    for (const auto& [sku, product] : listCurr.listWithSku) prices.emplace_back(sku, product->price);
    try {
        // A failure to write is logged and otherwise ignored; the game keeps the prices it has.
        ReplaceFileOrThrow(PriceFile(), Json(std::move(prices)).Dump());
    } catch (const FileError& error) {
        LogFailure(error);
    }
}

void InappHelper::getMemPrice() {
    const Json prices = Json::TryParse(TryReadFile(PriceFile()).value_or("")).value_or(Json());
    // A missing file, broken JSON or an absent sku leaves the product's price as it is.
    for (const auto& [sku, product] : listCurr.listWithSku) product->price = prices[sku].TextOr(product->price);
}

// The pointer belongs to listCurr and must not be kept beyond a change of that list. Null for an
// unknown id.
PkgObject* InappHelper::Listed(std::string_view skuid) const { return ValueOr(listCurr.listWithId, skuid).get(); }

const platform::Product* InappHelper::InStore(std::string_view skuid) const {
    const PkgObject* listed = Listed(skuid);
    // The store is searched after initialisation only, so callers get null until then and use
    // their fallback.
    return listed && initialized_ ? platform::Store::Get().Find(listed->sku) : nullptr;
}

std::string InappHelper::getPrice(std::string_view skuid) const {
    if (const platform::Product* product = InStore(skuid)) return product->localizedPriceText;
    return ListedValue(skuid, &PkgObject::price);
}

std::string InappHelper::getCurrency(std::string_view skuid) const {
    if (const platform::Product* product = InStore(skuid)) return product->isoCurrencyCode;
    return ListedValue(skuid, &PkgObject::currency);
}

double InappHelper::getDecimalPrice(std::string_view skuid) const {
    const platform::Product* product = InStore(skuid);
    return product ? product->localizedPrice : 0;
}

double InappHelper::getPriceDecimal(std::string_view skuid) const {
    return InStore(skuid) ? getDecimalPrice(skuid) : getPointVip(skuid);
}

int InappHelper::getDayReward(std::string_view skuid) const { return ListedValue(skuid, &PkgObject::periodSub); }

// A day number as DayNumber counts it, not a time stamp. StartDayPack sets it and AdvanceDayPack
// puts it back to 0 when the pack has run out.
int InappHelper::GetPurchaseDate(std::string_view skuid) const { return ListedValue(skuid, &PkgObject::dayPurchased); }

int InappHelper::getPointVip(std::string_view skuid) const { return ListedValue(skuid, &PkgObject::vip); }

bool InappHelper::isExpireSub(std::string_view skuid) const { return _handleSub->isExpired(skuid); }

// Points into the listed product, so a change through it changes the catalogue in use.
InappRcvObject* InappHelper::getReceiver(std::string_view skuid) const {
    PkgObject* listed = Listed(skuid);
    return listed ? &listed->rcv : nullptr;
}

int InappHelper::getMoneyRcv(std::string_view skuid, std::string_view key) const {
    InappRcvObject* reward = getReceiver(skuid);
    return reward ? reward->getMoney(key) : 0;
}

int InappHelper::getItemRcv(std::string_view skuid, std::string_view key) const {
    InappRcvObject* reward = getReceiver(skuid);
    return reward ? reward->getItem(key) : 0;
}

const InappRcvItemsObject* InappHelper::getEquipmentRcv(std::string_view skuid, std::string_view key) const {
    InappRcvObject* reward = getReceiver(skuid);
    return reward ? reward->getEquipment(key) : nullptr;
}

bool InappHelper::getRemoveAllAds(std::string_view skuid) const {
    // One of the two flags is enough. A product whose removeads holds just another positive value
    // passes getRemoveAdsFull but not this test.
    constexpr int kAll = InappRcvObject::kRemovesAllAds | InappRcvObject::kRemovesAdsWhileSubscribed;
    const InappRcvObject* reward = getReceiver(skuid);
    return reward && (reward->removeads & kAll) != 0;
}

bool InappHelper::getRemoveAdsFull(std::string_view skuid) const {
    const InappRcvObject* reward = getReceiver(skuid);
    return reward && reward->removeads > 0;
}
