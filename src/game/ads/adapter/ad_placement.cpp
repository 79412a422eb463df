/*
 * Turns configured lists of placements into records and keeps each record's ids in order when a
 * new list arrives. A list is split into items, and each name in an item gets a record of its own
 * with the same ids. New ids either go to the front, with the state of known ones carried over, or
 * join the end. Existing records are updated in place, so whoever holds one sees the new ids.
 */
#include "game/ads/adapter/ad_placement.h"

#include <algorithm>

#include "base/clock.h"
#include "base/text.h"

namespace {

constexpr int64_t kShowingMilliseconds = 11000;
constexpr size_t kShortestName = 3;
constexpr size_t kShortestIdField = 6;

int64_t maxid = 0;

// One item of a placement string. A malformed one has no names.
struct PlacementItem {
    std::vector<std::string> names;
    std::string highIndex, ids;
};

PlacementItem ParseItem(std::string_view text) {
    const std::vector<std::string> fields = Split(text, ',');
    // Callers loop over the names, so an item without any has no effect, not even a failure over
    // its index.
    if (fields.size() != 3 || fields[2].size() < kShortestIdField) return {};
    PlacementItem item{Split(fields[0], ';'), fields[1], fields[2]};
    std::erase_if(item.names, [](const std::string& name) { return name.size() < kShortestName; });
    return item;
}

}  // namespace

// The loading flag, the network name, the revenue and the ad object are not taken over.
void AdECPMItem::coppyFrom(const AdECPMItem& other) {
    adsId = other.adsId;
    isLoaded = other.isLoaded;
    timeShow = other.timeShow;
    time4Count = other.time4Count;
    countTimeShow = other.countTimeShow;
}

void AdECPMs::listFromDstring(std::string_view ids) {
    for (const std::string& id : Split(ids, ';')) {
        // Checks the growing list, so an id repeated within the string is added once.
        if (IsAdUnitId(id) && !isContain(id)) list.push_back({.adsId = id});
    }
}

void AdECPMs::ReplaceIds(std::string_view ids) {
    // Empties the list first, or known ids would count as present and keep their old places.
    std::vector<AdECPMItem> former = std::exchange(list, {});
    idxCurrEcpm = 0;
    listFromDstring(ids);
    Inherit(std::move(former));
}

int AdECPMs::Inherit(std::vector<AdECPMItem> former) {
    const size_t ownIds = list.size();
    for (AdECPMItem& item : former) {
        // Own ids B, C and former ids A, B give B, C, A, with the former state of B and a result
        // of 1.
        const auto kept = std::ranges::find(list, item.adsId, &AdECPMItem::adsId);
        if (kept == list.end()) {
            list.push_back(std::move(item));
        } else {
            kept->coppyFrom(item);
        }
    }
    return static_cast<int>(list.size() - ownIds);
}

// The pointer goes into the list, so it holds only until the list grows or is replaced.
AdECPMItem* AdECPMs::Current() {
    if (idxCurrEcpm >= std::ssize(list)) idxCurrEcpm = 0;
    return list.empty() ? nullptr : &list[idxCurrEcpm];
}

bool AdECPMs::isContain(std::string_view id) const { return std::ranges::count(list, id, &AdECPMItem::adsId) > 0; }

void AdECPMs::coppyIdSFrom(const AdECPMs& other) {
    // Built aside, so that copying a list onto itself works.
    AdECPMs copy{.idxHighPriority = other.idxHighPriority, .idxCurrEcpm = other.idxCurrEcpm};
    for (const AdECPMItem& item : other.list) copy.list.push_back({.adsId = item.adsId});
    *this = std::move(copy);
}

// Two made in the same millisecond 1000 get 1000 and 1001, and a clock that is set back does not
// repeat an id.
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
        // Without a new revenue the former one stays.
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
    // Reading also clears an expired flag: an ad shown at 5000 ms counts as closed from 16000.
    if (Clock::UnixMilliseconds() - tShow >= kShowingMilliseconds) isShowing = false;
    return isShowing;
}

template <class Placement>
void addAdPlacement(AdPlacements<Placement>& dic, std::string_view data, bool isReplaceIds) {
    const PlacementItem item = ParseItem(data);
    for (const std::string& name : item.names) {
        std::shared_ptr<Placement>& record = dic[name];
        if (!record) record = std::make_shared<Placement>();
        record->placement = name;
        // Set in both modes, so an item that only adds ids can move the end of the high-priority
        // head as well.
        record->adECPM.idxHighPriority = ParseInt(item.highIndex);
        if (isReplaceIds) {
            record->adECPM.ReplaceIds(item.ids);
        } else {
            record->adECPM.listFromDstring(item.ids);
        }
    }
}

template <class Placement>
void addAdPlacements(AdPlacements<Placement>& dic, std::string_view items, bool isReplaceIds) {
    // An index that is no number ends the whole list here; the items before it stay applied.
    for (const std::string& item : Split(items, '#')) addAdPlacement(dic, item, isReplaceIds);
}

template <class Placement>
bool namesAnythingNew(const AdPlacements<Placement>& dic, std::string_view items) {
    for (const std::string& text : Split(items, '#')) {
        const PlacementItem item = ParseItem(text);
        for (const std::string& name : item.names) {
            const std::shared_ptr<Placement> record = ValueOr(dic, name);
            const auto isKnown = [&](const std::string& id) { return record->containAdsId(id); };
            // The test for a missing record must come first, since isKnown reads the record.
            if (!record || !std::ranges::all_of(Split(item.ids, ';'), isKnown)) return true;
        }
    }
    return false;
}

// The templates are defined in this file, so each placement type needs its lines here for other
// files to link.
template void addAdPlacement(AdPlacements<AdPlacementBanner>&, std::string_view, bool);
template void addAdPlacement(AdPlacements<AdPlacementNative>&, std::string_view, bool);
template void addAdPlacement(AdPlacements<AdPlacementFull>&, std::string_view, bool);
template void addAdPlacements(AdPlacements<AdPlacementBanner>&, std::string_view, bool);
template void addAdPlacements(AdPlacements<AdPlacementNative>&, std::string_view, bool);
template void addAdPlacements(AdPlacements<AdPlacementFull>&, std::string_view, bool);
template bool namesAnythingNew(const AdPlacements<AdPlacementBanner>&, std::string_view);
template bool namesAnythingNew(const AdPlacements<AdPlacementNative>&, std::string_view);
template bool namesAnythingNew(const AdPlacements<AdPlacementFull>&, std::string_view);
