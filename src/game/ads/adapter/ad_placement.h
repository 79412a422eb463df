// A placement is a named spot for ads of one format. It holds that spot's state and its waterfall: the ad-unit ids to
// try, highest floor first.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "game/ads/ad_state.h"

// Shorter ids are placeholders, and are ignored wherever ids are read.
inline bool IsAdUnitId(std::string_view id) { return id.size() > 3; }

struct AdECPMItem {
    std::string adsId;
    std::string adnetname;  // the network that served this id's last ad
    bool isLoading = false;
    bool isLoaded = false;
    int64_t timeShow = 0;    // seconds since the epoch
    int64_t time4Count = 0;  // start of the period that countTimeShow counts, in seconds
    int64_t countTimeShow = 0;
    double revenue = 0;
    std::shared_ptr<void> adObject;

    // What an id keeps when its waterfall is replaced.
    void coppyFrom(const AdECPMItem& other);
};

struct AdECPMs {
    int idxHighPriority = -1;  // the last id of the high-priority head; -1 without one
    int idxCurrEcpm = 0;       // the id being tried, or last loaded
    std::vector<AdECPMItem> list;

    // Appends those of the ";"-separated ids that are new.
    void listFromDstring(std::string_view ids);
    // Puts these ids first. Known ids keep their state, and the others stay behind them.
    void ReplaceIds(std::string_view ids);
    // Takes over the state of a former list, and appends the ids that only it has. Returns their number.
    int Inherit(std::vector<AdECPMItem> former);
    // The id at the cursor, which returns to the start when it is past the end. Null when there are no ids.
    AdECPMItem* Current();
    bool IsAtHighPriority() const { return idxCurrEcpm <= idxHighPriority; }
    bool isContain(std::string_view id) const;
    // The same ids, without their state.
    void coppyIdSFrom(const AdECPMs& other);
};

struct AdPlacementBase {
    AdPlacementBase();

    int64_t idPl;  // unique in the process
    std::string placement;
    std::string getPlacement;  // the name of the last lookup, which reports carry
    bool isLoading = false;
    bool isloaded = false;
    int countLoad = 0;  // attempts within the current request
    bool isAdHigh = false;
    bool isCheckNewIds = false;  // it has already given up a loaded ad for new ids
    AdECPMs adECPM;
    AdCallBack cbLoad;

    void setObjectAd4Id(std::string_view id, const std::shared_ptr<void>& adObject);
    void setStateAd4Id(std::string_view id, bool isloading, bool isloaded, std::string_view nameNet,
                       std::optional<double> revenue = {});
    bool containAdsId(std::string_view id) const { return adECPM.isContain(id); }
};

// A placement whose ad shares the screen with the game.
struct AdPlacementInView : AdPlacementBase {
    bool isShow = false;  // it is wanted
    bool isRealShow = false;
    AD_BANNER_POS posBanner = AD_BANNER_POS::TOP;
};

struct AdPlacementBanner : AdPlacementInView {
    std::shared_ptr<void> banner;
};

struct AdPlacementNative : AdPlacementInView {
    bool hasLoaded = false;
    bool flagCountShow = true;  // its next display is still to be counted

    void coppyFrom(const AdPlacementNative& other);
};

class AdPlacementFull : public AdPlacementBase {
public:
    AdCallBack cbShow;
    bool isAddCondition = false;  // the all-in-one flag of a multi-native load
    int loadsBegun = 0;           // tells a retry whether its load is still the latest

    void coppyFrom(const AdPlacementFull& other);

    // The flag expires by itself, in case the network never reports the close.
    void setShowing(bool isShow);
    bool getShowing();

private:
    bool isShowing = false;
    int64_t tShow = 0;  // ms
};

// Shared, because a request in flight may hold a placement while its dictionary is rebuilt.
template <class Placement>
using AdPlacements = OrderedMap<std::string, std::shared_ptr<Placement>>;

// Creates or updates the placements of one item "name;name,highIndex,id;id". Configured items replace ids and built-in
// ones only add to them. Throws FormatError when the index is no number; other malformed items are skipped.
template <class Placement>
void addAdPlacement(AdPlacements<Placement>& dic, std::string_view data, bool isReplaceIds);

// The same for each item of a "#"-separated list.
template <class Placement>
void addAdPlacements(AdPlacements<Placement>& dic, std::string_view items, bool isReplaceIds);

// Whether such a list names a placement, or an id of a placement, that the dictionary lacks.
template <class Placement>
bool namesAnythingNew(const AdPlacements<Placement>& dic, std::string_view items);
