/*
 * Prepares the lists that the ad walks run through. A special window or a campaign variant first
 * changes the configuration; the full-screen and gift lists are then cleaned in place, while
 * banner codes are resolved to adapters in lists of their own. Each rebuild also brings the
 * rotations back into range. The order matters: a window may replace step lists, so
 * checkSpecialCon has to run before RebuildAll.
 */
#include "game/ads/manager/step_lists.h"

#include <algorithm>

#include "base/text.h"
#include "engine/scene/resources.h"
#include "engine/storage/settings.h"
#include "game/ads/config/object_ads_cf.h"
#include "game/services/analytics/apps_flyer_helper_script.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/session/sdk_manager.h"

namespace {

// Shorter texts count as missing.
constexpr int kLeastText = 4;
// A source of fewer characters than this is ignored, and the name then matches on its campaign
// alone.
constexpr int kLeastSource = 2;

// A name is "campaign" or "campaign_source", and the campaign "cany" stands for any.
bool MatchesCampaign(const std::string& name, const std::string& campaign) {
    // Only the name is lowered here; the campaign must arrive in lower case, as checkWaitCampain
    // passes it.
    const std::vector<std::string> parts = Split(ToLower(name), '_');
    // The underscore makes the first part match as a whole: "us" fits "us_fb_01", but neither
    // "usa_fb" nor a bare "us".
    if (parts[0] != "cany" && !campaign.starts_with(parts[0] + "_")) return false;
    if (parts.size() < 2 || CharacterCount(parts[1]) < kLeastSource) return true;
    const Ref<AppsFlyerHelperScript> attribution = AppsFlyerHelperScript::Instance;
    if (attribution && attribution->checkSameSource(parts[1])) return true;
    const std::vector<std::string> campaignParts = Split(campaign, '_');
    // The source may also stand second in the campaign itself: "us_fb" fits "us_fb_01" through
    // "fb" even when the attribution does not confirm it.
    return campaignParts.size() >= 2 && campaignParts[1] == parts[1];
}

}  // namespace

// ---- Cleaning

void AdsHelper::StepLists::RebuildAll() {
    initListBN();
    initListFull();
    initListFull2();
    initListGift();
}

void AdsHelper::StepLists::initListFull() {
    ObjectAdsCf& config = *ads_.currConfig;
    Clean(config.fullStepShowCircle, config.fullStepShowRe, StepCode::kFirstAd);
    FillIfEmpty(config.fullStepShowCircle);
    // The rotation keeps its place across rebuilds and returns to 0 only when the list has become
    // too short for it.
    idxFullShowCircle.Fit(config.fullStepShowCircle.size());
}

// Unlike the other full-screen lists, this one is not filled when cleaning empties it, so it may
// stay empty; Fit then sets the rotation to 0.
void AdsHelper::StepLists::initListFull2() {
    ObjectAdsCf& config = *ads_.currConfig;
    Clean(config.full2StepShowCircle, config.full2StepShowRe, StepCode::kSecondAd);
    idxFull2ShowCircle.Fit(config.full2StepShowCircle.size());
}

void AdsHelper::StepLists::initListGift() {
    ObjectAdsCf& config = *ads_.currConfig;
    // Without aliases each code is taken as a plain network id, so 24 is kept only if a network 24
    // is registered and enabled.
    Clean(config.giftStepShowCircle, config.giftStepShowRe, std::nullopt);
    FillIfEmpty(config.giftStepShowCircle);
    idxGiftShowCircle.Fit(config.giftStepShowCircle.size());
}

void AdsHelper::StepLists::initListBN() {
    listStepShowBNCircle = BannerNetworks(ads_.currConfig->bnStepShowCircle);
    // The circle falls back to the enabled mediators and then to the AdMob adapter, so it always
    // has an entry. The second list gets no such filling and may be empty.
    if (listStepShowBNCircle.empty()) listStepShowBNCircle = Mediators();
    if (listStepShowBNCircle.empty()) listStepShowBNCircle = {ads_.adsAdmob};
    listStepShowBNRe = BannerNetworks(ads_.currConfig->bnStepShowRe);
    idxBNShowCircle.Fit(listStepShowBNCircle.size());

    // Stored rules win over the bundled ones. A text that is too short is not parsed, which leaves
    // the present rules in force.
    std::string rules = Settings::GetText("cf_ads_placement");
    if (rules.empty()) rules = Resources::Text("cfadsplacement").value_or("");
    if (CharacterCount(rules) >= kLeastText) ads_.parserConfigAdsPlacement(rules);
}

// A network that is not registered counts as disabled.
bool AdsHelper::StepLists::IsEnabled(int network) const {
    const Ref<AdsBase> adapter = ValueOr(ads_.listAds, network);
    return adapter && adapter->isEnable;
}

void AdsHelper::StepLists::Clean(std::vector<int>& circle, std::vector<int>& re,
                                 std::optional<StepCode::Use> aliases) const {
    // With aliases, 24 is judged by AdMob, network 0. A rewarded code such as 62 is looked up as
    // network 62 instead of 6, and so is dropped unless an adapter is registered under that
    // number.
    const auto isUnusable = [&](int code) {
        const StepCode* alias = aliases ? StepCode::Find(code, *aliases) : nullptr;
        // Only the rewarded-interstitial rule may put a mediator's rewarded ad in an interstitial's place.
        return !IsEnabled(alias && alias->format != FullFormat::Rewarded ? alias->network : code);
    };
    std::erase_if(circle, isUnusable);
    std::erase_if(re, isUnusable);
}

std::vector<Ref<AdsBase>> AdsHelper::StepLists::Mediators() const {
    std::vector<Ref<AdsBase>> mediators;
    for (const auto& [network, adapter] : ads_.listAds) {
        if (IsEnabled(network) &&
            (adapter->adsType == ad_network::kMax || adapter->adsType == ad_network::kLevelPlay)) {
            mediators.push_back(adapter);
        }
    }
    return mediators;
}

// Only the circle is filled. AdMob is the last resort and is added without asking whether it is
// enabled, so the circle never ends up empty.
void AdsHelper::StepLists::FillIfEmpty(std::vector<int>& circle) const {
    if (!circle.empty()) return;
    for (const Ref<AdsBase>& mediator : Mediators()) circle.push_back(mediator->adsType);
    if (circle.empty()) circle.push_back(ad_network::kAdmob);
}

// While no adapter is enabled yet, all of them are kept.
std::vector<Ref<AdsBase>> AdsHelper::StepLists::BannerNetworks(const std::vector<int>& codes) const {
    const auto& registry = ads_.listAds;
    const bool anyEnabled =
        std::any_of(registry.begin(), registry.end(), [&](auto& each) { return IsEnabled(each.first); });
    std::vector<Ref<AdsBase>> networks;
    for (const int code : codes) {
        // In a banner list, the native code 20 stands for the adapter registered under 10, which
        // is taken even when it is disabled. Other codes are network ids.
        const bool isBannerNative = code == step_code::kAdmobNative;
        const Ref<AdsBase>* adapter = FindIn(registry, isBannerNative ? int{ad_network::kAdmobLow} : code);
        if (adapter && (isBannerNative || !anyEnabled || IsEnabled(code))) networks.push_back(*adapter);
    }
    return networks;
}

// ---- Special windows

const SpecialConditionShow* AdsHelper::StepLists::CurrentWindow() const {
    const Ref<SDKManager> session = SDKManager::Instance;
    if (!session) return nullptr;
    const int value = ads_.currConfig->specialType == 0 ? session->counSessionGame : session->totalTimePlayGame;
    for (const SpecialConditionShow& window : ads_.currConfig->listSpecialShow) {
        // The end is exclusive and the first fitting window wins: a window from 3 to 5 covers the
        // values 3 and 4.
        if (window.startCon <= value && value < window.endCon) return &window;
    }
    return nullptr;
}

bool AdsHelper::StepLists::checkSpecialCon(bool isForceNew) {
    ObjectAdsCf& config = *ads_.currConfig;
    // No window from 0 to 0 can contain a value, so after this reset whichever window fits counts
    // as new.
    if (isForceNew) specialStartCurr = specialEndCurr = 0;
    const bool wasApplied = std::exchange(isApplySpec, false);
    // The spacing starts from the ordinary value on each call, so it falls back by itself once no
    // window overrides it.
    fullDeltalTimeCurr = config.fullDeltatime;

    if (const SpecialConditionShow* window = CurrentWindow()) {
        const bool isNew = window->startCon != specialStartCurr || window->endCon != specialEndCurr;
        specialStartCurr = window->startCon;
        specialEndCurr = window->endCon;
        // Unlike the other remote times, this one is taken as milliseconds.
        if (window->deltal4Show > 1) fullDeltalTimeCurr = window->deltal4Show;

        const bool hasFull = CharacterCount(window->stepFull) >= kLeastText;
        const bool hasGift = CharacterCount(window->stepGift) >= kLeastText;
        // The step texts are parsed only on entering a window. Parsing again on each check would
        // put back entries that Clean has removed, while a false result tells the caller that no
        // rebuild is needed.
        if (isNew && hasFull) config.parSerStepFull(window->stepFull);
        if (isNew && hasGift) config.parSerStepGift(window->stepGift);
        isApplySpec = hasFull || hasGift;
        if (isApplySpec) return isNew;
    }
    // Reached when no window fits, or when the one that fits brings no lists. If the previous call
    // had applied a window's lists, the ordinary step texts are parsed again and the caller has to
    // rebuild.
    if (wasApplied) {
        config.parSerStepFull(config.stepShowFull);
        config.parSerStepGift(config.stepShowGift);
    }
    return wasApplied;
}

// ---- Campaigns

void AdsHelper::StepLists::checkWaitCampain(ConfigVariants& dicWait4Campain, bool is4Full) {
    // The map is emptied before the campaign is looked at, so a variant gets one chance at most.
    // With a missing or too short campaign the variants are dropped unapplied.
    const ConfigVariants variants = std::exchange(dicWait4Campain, {});
    const std::string campaign = SDKManager::Instance ? ToLower(SDKManager::Instance->mediaCampain) : "";
    if (CharacterCount(campaign) < kLeastText) return;

    // The walk does not stop at the first match: with several fitting keys each variant is applied
    // in map order, the later ones over the earlier.
    for (const auto& [key, variant] : variants) {
        const std::vector<std::string> names = Split(key, ',');
        if (std::none_of(names.begin(), names.end(), [&](auto& name) { return MatchesCampaign(name, campaign); }))
            continue;
        ads_.currConfig->mediaCampain = campaign;
        ApplyVariant(variant.get(), is4Full);
    }
}

// Saving comes before the rebuild, because the rebuild removes unusable networks from the
// configuration's own lists.
void AdsHelper::StepLists::ApplyVariant(const ObjectAdsCf* variant, bool is4Full) {
    ObjectAdsCf& config = *ads_.currConfig;
    if (is4Full) {
        config.copyCfFullFromOther(variant);
        config.saveFullConfig();
        initListFull();
    } else {
        config.coppyFromOtherExcluseFull(variant);
        config.saveAllConfig();
        initListBN();
        initListGift();
    }
}

// ---- The manager's entries

void AdsHelper::configWithRegion(bool iSFromFir) {
    currConfig->saveAllConfig();
    // The window is forced to count as new, since the fresh configuration may have replaced the
    // lists that it had set.
    lists_->checkSpecialCon(true);
    lists_->RebuildAll();
    initECPMFloorAdMobMy(iSFromFir);
    initECPMFloorMytarget();

    const ObjectAdsCf& config = *currConfig;
    if (config.OpenAdShowat == -1) return;
    GameHelper::configAppOpenAd(config.OpenAdShowtype, config.OpenAdShowat, config.OpenAdIsShowFirstOpen,
                                config.OpenAdDelTimeOpen, Settings::GetText("mem_df0_open_id", OpenAdIdAndroid));
    if (isDisableAds(kBanner)) hideBanner();
}

void AdsHelper::checkCampain(bool isCheck) {
    // With isCheck false the waiting full-screen variants are discarded, and only the region
    // variants can still apply.
    if (!isCheck) dicFullWait4Campain.clear();
    lists_->checkWaitCampain(dicFullWait4Campain, true);
    lists_->checkWaitCampain(dicRegionWait4Campain, false);
}

void AdsHelper::checkChangeSpecialCon() {
    if (lists_->checkSpecialCon(false)) lists_->RebuildAll();
}

// Unlike checkChangeSpecialCon, this rebuilds even when the window is the same as before.
void AdsHelper::reinit() {
    try {
        lists_->checkSpecialCon(true);
        lists_->RebuildAll();
    } catch (const std::exception&) {
        // The lists that were in force remain usable.
    }
}

// The floors are fetched anew only when the caller passes true.
void AdsHelper::initECPMFloorAdMobMy(bool iSFromFir) {
    if (adsAdmobMy && iSFromFir) adsAdmobMy->checkFloorInitRemote();
}

void AdsHelper::initECPMFloorMytarget() {
    for (const Ref<AdsBase>& adapter : {adsMyTarget, adsMyYandex}) {
        if (!adapter) continue;
        adapter->initBanner();
        adapter->initFull();
        adapter->initGift();
    }
}
