// The ad configuration: every number, switch and list that decides when an ad shows and which network serves it. Lists
// are kept both as the text that is stored and as what it parses into. Keys, defaults and remote names are in the table
// of object_ads_cf_fields.cpp.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/ads/config/ad_rules.h"

class ObjectAdsCf {
public:
    // Bits of maskAdsStatus.
    enum FormatBit { kBanner = 1, kInterstitial = 2, kRewarded = 4 };
    // Bits of fullFlagFor2vscl.
    enum FollowOn { kSecondAfterFull = 1, kSecondAfterGift = 2, kCollapsible = 4 };
    // The settings that are saved and copied together.
    enum class Group { General, Banner, Full, Full2, Gift };

    explicit ObjectAdsCf(std::string country = "default", std::string_view campaign = "default");

    std::string countrycode;
    std::string mediaCampain;
    int maskAdsStatus = 15;

    // ---- App-open ads

    int OpenAdShowtype = 4;
    int OpenAdShowat = 0;  // first launch that shows one; -1 leaves the device's rules alone
    int OpenAdIsShowFirstOpen = 0;
    int OpenAdDelTimeOpen = 0;
    int OpenadLvshow = 0;
    int OpenAdTimeWaitShowFirst = 0;  // seconds
    int typeMyopenAd = 0;

    // ---- Banners and native ads. A period below 5 seconds is switched off.

    int verShowBanner = 0;  // lowest API level; saved but never loaded
    int timeReloadBanner = 0;
    int timeChangeCl2Banner = 0;
    int timeAutoReloadBanner = 0;
    int timeAutoReloadBannerCl = 0;
    int typeAutoReloadBannerCl = 0;
    std::string stepShowBanner;
    std::vector<int> bnStepShowCircle, bnStepShowRe;
    std::string clIntervalnumover;
    std::vector<IntervalLevelShowfull> clListIntervalShow;
    std::vector<int> nativeStepShow;

    // ---- Interstitials. Times are in ms.

    int fullTotalOfday = 0;
    int fullLevelStart = 0;
    int fullSessionStart = 0;
    int fullTimeStart = 0;  // after the first launch
    int fullDeltatime = 0;
    int fullImgDeltatime = 0;
    int fullShowPlaying = 0;     // 1: also during play
    int fullDefaultNumover = 2;  // every Nth chance, outside the level intervals
    int fullFlagFor2vscl = 7;
    int fullNtIsIc = 1;  // 1: code 20 shows the native ad with an icon
    int isLoadMaxLow = 0;
    int typeLoadStart = 1;
    std::string stepShowFull;
    std::vector<int> fullStepShowCircle, fullStepShowRe;
    std::string fullStepLevel;
    std::vector<StepLevelShowfull> fullListStepLevelShow;
    std::string fullIntervalnumover;
    std::vector<IntervalLevelShowfull> fullListIntervalShow;
    std::string excluseFullrunning;
    std::vector<int> fullExcluseShowRunning;

    // ---- Rewarded interstitials: the six numbers of cfFullRw. Times are in seconds.

    std::string cfFullRw = "-1,2,5,90,90,240";
    int fullRwType = 2;  // below 0: none
    int fullRwNumSession = 2;
    int fullRwNumTotal = 5;
    int fullRwTimeStart = 90;
    int fullRwTimeSession = 90;
    int fullRwDeltatime = 180;

    // ---- The second ad, which may follow another. Times are in ms.

    int full2TypeShow = 0;  // 0: none
    int full2LevelStart = 0;
    int full2Numover = 2;
    int full2Deltatime = 0;
    int full2Starttime = 0;    // after the first launch
    int full2Sessiontime = 0;  // after this launch
    int full2CountFull = 0;    // interstitials before the first second ad
    int full2Flag4VN = 0;      // regions without second ads
    std::string full2StepShow;
    std::vector<int> full2StepShowCircle, full2StepShowRe;

    // ---- Rewarded ads

    int giftTotalOfday = 0;
    int giftDeltatime = 0;  // ms
    std::string stepShowGift;
    std::vector<int> giftStepShowCircle, giftStepShowRe;

    // ---- Ad-unit ids

    std::string adCfPlacementOpen, adCfPlacementBanner, adCfPlacementCollapse, adCfPlacementRect, adCfPlacementBnNt,
        adCfPlacementNattiveCl, adCfPlacementNative, adCfPlacementNtFull, adCfPlacementNtIcFull, adCfPlacementMNtFull,
        adCfPlacementFull, adCfPlacementFullRwInter, adCfPlacementFullRwRw, adCfPlacementGift;
    std::string mytargetStepFloorECPMBanner, mytargetStepFloorECPMFull, mytargetStepFloorECPMGift;
    std::string yandexStepFloorECPMBanner, yandexStepFloorECPMFull, yandexStepFloorECPMGift;

    // ---- Special windows

    int specialType = 0;
    std::string specialData;
    std::vector<SpecialConditionShow> listSpecialShow;

    // ---- Stored settings, copies and remote values

    void loadFromPlayerPrefs();
    void saveAllConfig();
    void saveBNConfig() const;
    void saveFullConfig() const { Save(Group::Full); }
    void savefull2Cf() const { Save(Group::Full2); }
    void saveGiftConfig() const { Save(Group::Gift); }

    // `other` may be null, or this very record.
    void coppyFromOtherExcluseFull(const ObjectAdsCf* other);
    void copyCfFullFromOther(const ObjectAdsCf* other);

    // Takes the members of a remote entry that name settings of the group. Throws FormatError for one of a wrong kind.
    void ApplyRemote(Group group, const Json& entry);
    // Stores a placement id string under its remote format key, such as "cf_banner". Other keys change nothing.
    void SetPlacementIds(std::string_view formatKey, std::string ids);

    // Switches the second ad off in the flagged regions.
    void checkFlagVn();

    // ---- Parsing. An empty step list or list of codes changes nothing.

    void parSerStepBN(const std::string& text);
    void parSerStepFull(const std::string& text);
    void parSerStepGift(const std::string& text);
    void parSerStepFull2(const std::string& text);
    void parSerStepNative(const std::string& text);
    void parSerExcluseFull(const std::string& text);
    void parserIntervalnumoverShow(const std::string& text, bool isFull);
    void parserFullStepLevelShow(const std::string& text);
    void parserFullRw(const std::string& text);
    // From the remote object; throws FormatError when its "data" is not an array of objects.
    void parSerSpecial(const Json& special);
    // From the stored text.
    void parSerSpecialStep(const std::string& text);

    // The first range that holds the level, or null.
    const StepLevelShowfull* GetStepLevelShowfull(int level) const;
    static std::string listIntervaltoString(const std::vector<IntervalLevelShowfull>& list);

private:
    // In the order of cfFullRw.
    static constexpr int ObjectAdsCf::*kFullRwFields[] = {
        &ObjectAdsCf::fullRwType,      &ObjectAdsCf::fullRwNumSession,  &ObjectAdsCf::fullRwNumTotal,
        &ObjectAdsCf::fullRwTimeStart, &ObjectAdsCf::fullRwTimeSession, &ObjectAdsCf::fullRwDeltatime};

    void Save(Group group) const;
    void FinishLoadOrCopyExceptFull();
    void FillEmptyFullLists();
    std::string RewrittenForRegion(std::string steps) const;
};
