#include "game/ads/adapter/ad_placement.h"

#include <algorithm>

#include "base/clock.h"
#include "base/text.h"

namespace {

constexpr int64_t kShowingMilliseconds = 11000;
constexpr size_t kShortestName = 3;
constexpr size_t kShortestIdField = 6;

int64_t maxid = 0;

}  // namespace

void AdECPMItem::coppyFrom(const AdECPMItem& other) {
    adsId = other.adsId;
    isLoaded = other.isLoaded;
    timeShow = other.timeShow;
    time4Count = other.time4Count;
    countTimeShow = other.countTimeShow;
}

void AdECPMs::listFromDstring(std::string_view ids) {
    for (const std::string& id : Split(ids, ';')) {
        if (IsAdUnitId(id) && !isContain(id)) list.push_back({.adsId = id});
    }
}

void AdECPMs::ReplaceIds(std::string_view ids) {
    std::vector<AdECPMItem> former = std::exchange(list, {});
    idxCurrEcpm = 0;
    listFromDstring(ids);
    for (AdECPMItem& item : former) {
        const auto kept = std::ranges::find(list, item.adsId, &AdECPMItem::adsId);
        if (kept == list.end()) {
            list.push_back(std::move(item));
        } else {
            kept->coppyFrom(item);
        }
    }
}

bool AdECPMs::isContain(std::string_view id) const { return std::ranges::count(list, id, &AdECPMItem::adsId) > 0; }

void AdECPMs::coppyIdSFrom(const AdECPMs& other) {
    AdECPMs copy{.idxHighPriority = other.idxHighPriority, .idxCurrEcpm = other.idxCurrEcpm};
    for (const AdECPMItem& item : other.list) copy.list.push_back({.adsId = item.adsId});
    *this = std::move(copy);
}

AdPlacementBase::AdPlacementBase() : idPl(maxid = std::max(Clock::UnixMilliseconds(), maxid + 1)) {}

void AdPlacementBase::setObjectAd4Id(std::string_view id, const std::shared_ptr<void>& adObject) {
    for (AdECPMItem& item : adECPM.list) {
        if (item.adsId == id) item.adObject = adObject;
    }
}

void AdPlacementBase::setStateAd4Id(std::string_view id, bool isloading, bool isloaded, std::string_view nameNet,
                                    std::optional<double> revenue) {
    for (AdECPMItem& item : adECPM.list) {
        if (item.adsId != id) continue;
        item.isLoading = isloading;
        item.isLoaded = isloaded;
        item.adnetname = nameNet;
        item.revenue = revenue.value_or(item.revenue);
    }
}

void AdPlacementNative::coppyFrom(const AdPlacementNative& other) {
    isShow = other.isShow;
    placement = other.placement;
    adECPM.coppyIdSFrom(other.adECPM);
}

void AdPlacementFull::coppyFrom(const AdPlacementFull& other) {
    placement = other.placement;
    adECPM.coppyIdSFrom(other.adECPM);
}

void AdPlacementFull::setShowing(bool isShow) {
    isShowing = isShow;
    if (isShow) tShow = Clock::UnixMilliseconds();
}

bool AdPlacementFull::getShowing() {
    if (Clock::UnixMilliseconds() - tShow >= kShowingMilliseconds) isShowing = false;
    return isShowing;
}

template <class Placement>
void addAdPlacement(AdPlacements<Placement>& dic, std::string_view data, bool isReplaceIds) {
    const std::vector<std::string> fields = Split(data, ',');
    if (fields.size() != 3 || fields[2].size() < kShortestIdField) return;
    for (const std::string& name : SplitNonEmpty(fields[0], ';')) {
        if (name.size() < kShortestName) continue;
        std::shared_ptr<Placement>& record = dic[name];
        if (!record) record = std::make_shared<Placement>();
        record->placement = name;
        record->adECPM.idxHighPriority = ParseInt(fields[1]);
        if (isReplaceIds) {
            record->adECPM.ReplaceIds(fields[2]);
        } else {
            record->adECPM.listFromDstring(fields[2]);
        }
    }
}

template <class Placement>
void addAdPlacements(AdPlacements<Placement>& dic, std::string_view items, bool isReplaceIds) {
    for (const std::string& item : Split(items, '#')) addAdPlacement(dic, item, isReplaceIds);
}

template void addAdPlacement(AdPlacements<AdPlacementBanner>&, std::string_view, bool);
template void addAdPlacement(AdPlacements<AdPlacementNative>&, std::string_view, bool);
template void addAdPlacement(AdPlacements<AdPlacementFull>&, std::string_view, bool);
template void addAdPlacements(AdPlacements<AdPlacementBanner>&, std::string_view, bool);
template void addAdPlacements(AdPlacements<AdPlacementNative>&, std::string_view, bool);
template void addAdPlacements(AdPlacements<AdPlacementFull>&, std::string_view, bool);
