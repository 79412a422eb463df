// Turns the configuration into what the walks use: lists that name only networks which are there, and the lists and
// spacing of the special window in force.
#pragma once

#include <vector>

#include "game/ads/ads_helper.h"
#include "game/ads/manager/step_codes.h"
#include "game/ads/manager/step_walks.h"

struct SpecialConditionShow;

class AdsHelper::StepLists {
public:
    explicit StepLists(AdsHelper& ads) : ads_(ads) {}

    // The full-screen lists are cleaned in place, within the configuration.
    std::vector<Ref<AdsBase>> listStepShowBNCircle, listStepShowBNRe;
    Rotation idxBNShowCircle, idxFullShowCircle, idxFull2ShowCircle, idxGiftShowCircle;
    int fullDeltalTimeCurr = 0;  // ms between interstitials

    void RebuildAll();
    // Also reads the placement rules anew.
    void initListBN();
    void initListFull();
    void initListFull2();
    void initListGift();

    // True when the lists have changed, and need rebuilding.
    bool checkSpecialCon(bool isForceNew);
    // Applies the variants that match the install's campaign, and empties the map.
    void checkWaitCampain(ConfigVariants& dicWait4Campain, bool is4Full);

private:
    bool IsEnabled(int network) const;
    void Clean(std::vector<int>& circle, std::vector<int>& re, std::optional<StepCode::Use> aliases) const;
    std::vector<Ref<AdsBase>> Mediators() const;
    void FillIfEmpty(std::vector<int>& circle) const;
    std::vector<Ref<AdsBase>> BannerNetworks(const std::vector<int>& codes) const;
    const SpecialConditionShow* CurrentWindow() const;
    void ApplyVariant(const ObjectAdsCf* variant, bool is4Full);

    AdsHelper& ads_;
    int specialStartCurr = 0, specialEndCurr = 0;
    bool isApplySpec = false;
};
