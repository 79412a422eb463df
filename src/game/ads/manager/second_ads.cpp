/*
 * Shows and loads a second full-screen ad, which comes behind an interstitial or rewarded ad or
 * once that closes. Offer checks the configuration, Admit checks the gate, the limits and the
 * every-Nth counter, and showFull2Circle walks the codes until a source opens. checkShowFull2
 * serves showing, forecasting and loading alike; its verdict separates chances that only need more
 * time, for which a load still pays, from refused ones. The first ad's callback and name are read
 * from the shared FullScreen, so that ad has to set them before Offer is called.
 */
#include "game/ads/manager/second_ads.h"

#include <algorithm>

#include "base/text.h"
#include "engine/storage/settings.h"
#include "game/ads/config/object_ads_cf.h"
#include "game/ads/manager/interstitials.h"
#include "game/ads/manager/removal.h"
#include "game/ads/manager/step_lists.h"
#include "game/services/fir_helper.h"
#include "platform/device.h"

namespace {

// The values of full2TypeShow.
enum Type { kBehindFull = 1, kBehindGift, kBehindBoth, kAfterFull, kAfterGift, kAfterBoth };

// The wait of a second ad behind the first; at a close, or after a multi-native ad, there is none.
constexpr int kBehindDelay = 2000;         // ms
constexpr int64_t kJustLaunched = 20'000;  // ms
constexpr int kMultiNativeCloseSeconds = 3;

// The last argument is the prefix that the first ad's placement carries. Anything that does not
// start with gift_ is treated as an interstitial's placement.
std::string SecondName(std::string_view placement) {
    return WithPlacementPrefix("full_2_", placement, placement.starts_with("gift_") ? "gift_" : "full_");
}

// Tells analytics why no second ad followed.
template <class... Details>
void Explain(const Details&... details) {
    // The leading digits name the check that failed, such as 33 for the day's limit, and the
    // values compared follow them. Reports are told apart by these digits, so a new check needs
    // its own.
    FIRhelper::logEvent4CheckErr(Concat("check_full_2_f", details...));
}

}  // namespace

// ---- Whether one is due

bool AdsHelper::SecondAds::FollowsAt(bool isFull, bool atClose) const {
    // Types 1 to 3 put the second ad behind the first, 4 to 6 at its close. Type 3 answers for
    // both kinds of first ad when atClose is false and for none when it is true; type 5 answers
    // only at the close of a rewarded ad.
    const int type = ads_.currConfig->full2TypeShow;
    if (atClose) return type == kAfterBoth || type == (isFull ? kAfterFull : kAfterGift);
    return type == kBehindBoth || type == (isFull ? kBehindFull : kBehindGift);
}

void AdsHelper::SecondAds::Offer(const Chance& chance) {
    const ObjectAdsCf& config = *ads_.currConfig;
    const int bit = chance.isFull ? ObjectAdsCf::kSecondAfterFull : ObjectAdsCf::kSecondAfterGift;
    // Three things must agree: the caller's permission, the type for this moment, and the bit for
    // this kind of first ad. The type alone is not enough if the bit is missing.
    if (chance.isAllowed && FollowsAt(chance.isFull, chance.atClose) && (config.fullFlagFor2vscl & bit)) {
        // Only the chance behind an ad is explained when it is turned down. The one at the close
        // stays silent, which avoids a second report for the same first ad.
        ads_.fullScreen_->WithAnswersHeld([&] { showFull2(chance); });
    } else if (!chance.atClose) {
        Explain(chance.isFull ? 0 : 9, chance.isAllowed, config.full2TypeShow, "_", config.fullFlagFor2vscl);
    }
}

// TooEarly means that time alone stands in the way, so a loaded ad may soon be of use; Refused
// means that loading is pointless for now. Forecasts and loads ask this too, so the reports from
// Explain do not stand for show attempts alone.
auto AdsHelper::SecondAds::checkShowFull2(int level) -> Verdict {
    const ObjectAdsCf& config = *ads_.currConfig;
    FullScreen& screen = *ads_.fullScreen_;
    const auto because = [](Verdict verdict, const auto&... details) {
        Explain(details...);
        return verdict;
    };
    using enum Verdict;

    if (!(config.fullFlagFor2vscl & (ObjectAdsCf::kSecondAfterFull | ObjectAdsCf::kSecondAfterGift))) {
        return because(Refused, "31_", config.fullFlagFor2vscl);
    }
    if (level < config.full2LevelStart) return because(Refused, "32_", config.full2LevelStart, "_", level);
    const int left = screen.countFullShowOfDay.Left();
    if (left <= 0) return because(Refused, "33_", left, "_", config.fullTotalOfday);
    // Enough first interstitials must have been shown: with full2CountFull 2, one shown
    // interstitial refuses and two pass.
    const int shown = screen.CountShown(kInterstitial);
    if (shown < config.full2CountFull) return because(Refused, "34_", shown, "_", config.full2CountFull);

    // A clock set back before the first launch would give a negative age, which is raised to 0.
    const int64_t sinceFirstLaunch = std::max<int64_t>(screen.SinceFirstLaunch(), 0);
    const int64_t sinceLaunch = screen.Since(screen.timeOpenSession);
    if (sinceFirstLaunch < config.full2Starttime || sinceLaunch < config.full2Sessiontime) {
        // The larger of the two ages decides. At 15,000 and 5,000 ms an unmet limit is TooEarly,
        // because 15,000 is below 20,000. At 25,000 ms since the first launch it is Refused, so
        // nothing is loaded for it.
        return std::max(sinceFirstLaunch, sinceLaunch) < kJustLaunched ? because(TooEarly, "35")
                                                                       : because(Refused, "36");
    }
    if (screen.Since(screen.tFull2Show) < config.full2Deltatime) return because(TooEarly, "37_", config.full2Deltatime);
    return Due;
}

// Counts the chance as well.
bool AdsHelper::SecondAds::Admit(const Chance& chance, Name placement) {
    const auto refuse = [](const auto&... details) {
        Explain(details...);
        return false;
    };
    if (kFullShowGate.IsClosed(ads_)) return refuse("1");
    if (chance.isDuringPlay) return refuse("2");

    // Stored even if the chance is refused further down; the offer at the close of a rewarded ad
    // takes its level from here.
    ads_.levelCurr4Full = chance.level;
    const Verdict verdict = checkShowFull2(chance.level);
    // The chance is lost either way, but an ad is fetched now for the next one. After Refused
    // there is no load.
    if (verdict == Verdict::TooEarly) Load(placement, chance.level, {});
    if (verdict != Verdict::Due) return refuse("3");

    const int everyNth = ads_.currConfig->full2Numover;
    // With everyNth 3, the counter reaches 1 and 2 and refuses, then 3 passes. Values of 0 and 1
    // let every counted chance through. This comes last, so that chances refused above do not
    // count.
    if (chance.ischecknumover && ++deltaloverCountFull2 < everyNth) return refuse("4_", everyNth);
    return true;
}

// ---- Showing

void AdsHelper::SecondAds::showFull2(const Chance& chance) {
    const std::string placement = SecondName(chance.placement);
    if (!Admit(chance, placement)) return;

    FIRhelper::logEvent("show_ads_full2_call");
    FullScreen& screen = *ads_.fullScreen_;
    // The second ad reports to the caller of the first, so it gets a copy of that callback and the
    // original stays in place.
    screen._cbFull2Show = chance.isFull ? screen._cbFullShow : screen._cbGiftShow;
    if (showFull2Circle(chance, placement)) {
        // Reset only after a show. If no source opened, the counter stays at or above its limit
        // and the next chance passes this test at once.
        deltaloverCountFull2 = 0;
        CBShowFullGift.Raise(kInterstitial);
        return;
    }
    if (!platform::Device::Get().IsNetworkReachable()) FIRhelper::logEvent("show_ads_full2_fail_not_con");
    Load(placement, chance.level, {});
}

// Shows go straight to the template's adapters, enabled or not.
std::optional<FullSource> AdsHelper::SecondAds::Source(int code) const {
    // The code is looked up as one of a second ad's list. An unknown code gives nothing, and the
    // walk goes on to the next.
    const StepCode* step = StepCode::Find(code, StepCode::kSecondAd);
    if (!step) return std::nullopt;
    const Ref<AdsBase> adapter =
        step->network == ad_network::kAdmob ? ads_.adsAdmobMy : ValueOr(ads_.listAds, step->network);
    if (!adapter) return std::nullopt;
    return ads_.fullScreen_->SourceOf(*adapter, step);
}

bool AdsHelper::SecondAds::showFull2Circle(const Chance& chance, Name placement) {
    // Without the AdMob adapter no second ad is shown at all, not even from another network.
    if (!ads_.adsAdmobMy) return false;
    const ObjectAdsCf& config = *ads_.currConfig;
    Rotation& rotation = ads_.lists_->idxFull2ShowCircle;
    std::vector<int> codes = rotation.Order(config.full2StepShowCircle, config.full2StepShowRe);
    // Native codes in the list are tried once more at the end. With kAdmobNative followed by
    // kLowFloor, the walk is kAdmobNative, kLowFloor, kAdmobNative. The copy is extended, and the
    // configured lists stay as they are.
    for (const int native : {step_code::kAdmobNative, step_code::kMaxNative}) {
        if (std::count(codes.begin(), codes.end(), native)) codes.push_back(native);
    }
    // Walk gets the size of the configured first list, not that of the extended codes.
    return rotation.Walk(codes, config.full2StepShowCircle.size(),
                         [&](int code) { return TryShow(chance, placement, code); });
}

bool AdsHelper::SecondAds::TryShow(const Chance& chance, Name placement, int code) {
    FullScreen& screen = *ads_.fullScreen_;
    const std::optional<FullSource> source = Source(code);
    if (!source) return false;
    // An AdMob interstitial does not open right behind another ad of that family.
    if (code == step_code::kLowFloor && !chance.atClose &&
        ad_network::checkAdShowIsSame("admob", screen.nameShowFullGift)) {
        return false;
    }

    // A multi-native ad closes after a fixed 3 seconds and on a click; for the others the stored
    // setting and the chance decide.
    const bool isMulti = source->IsMultiNative();
    const FullShow show{
        .timeDelay = chance.isWaitAd ? FullScreen::kWaitOverlaySeconds : 0,
        .isShow2 = true,
        .isDelay = source->format == FullFormat::AppOpen,
        .timeNtDl = chance.atClose || chance.followsMultiNative ? 0 : kBehindDelay,
        .timeClose = isMulti ? kMultiNativeCloseSeconds : Settings::GetInt("cf_time_close_ntfull2", 3),
        .isHideBtClose = chance.isHideBtClose,
        .isAutoCloseWhenClick = isMulti || chance.isAutoCloseWhenClick,
    };
    if (!screen.Show(*source, placement, show,
                     {.isFull = chance.isFull, .isSecond = true, .isWaitAd = chance.isWaitAd})) {
        return false;
    }
    // Find gives a result here, since Source has already found a step for the same code.
    FIRhelper::logEvent("show_ads_full2");
    FIRhelper::logEvent(Concat("show_ads_full2_", StepCode::Find(code)->eventSuffix));
    return true;
}

// Forecasts the family of the ad that would come behind, which RewardedAds::Show uses to choose
// its delay. Empty means no clash to expect: nothing due, nothing loaded, or a native ad that is
// not from Meta. The every-Nth counter is neither asked nor changed, so an ad forecast here may
// still be held back.
std::string AdsHelper::SecondAds::full2WillShow(Name placement, int level) {
    const ObjectAdsCf& config = *ads_.currConfig;
    if (checkShowFull2(level) != Verdict::Due || !ads_.adsAdmobMy || config.full2TypeShow < kBehindFull) return "";

    for (const int code : ads_.lists_->idxFull2ShowCircle.Order(config.full2StepShowCircle, config.full2StepShowRe)) {
        const std::optional<FullSource> source = Source(code);
        // Multi-native and unloaded sources are skipped, so the first loaded one of the rest
        // decides.
        if (!source || source->IsMultiNative() || !source->IsLoaded(placement)) continue;
        const int network = StepCode::Find(code)->network;
        if (network == ad_network::kMeta) return "fb";
        if (source->IsNative()) return "";
        return network == ad_network::kMaxCustom ? source->NetName() : "admob";
    }
    return "";
}

// ---- Loading

bool AdsHelper::SecondAds::LoadAhead(Name placement, int level, bool isFull) {
    // Looks only at types that show behind the first ad. For types that show at the close it
    // returns false without loading, and the caller can tell from that that no load was asked for.
    if (level < ads_.currConfig->full2LevelStart || !FollowsAt(isFull, false)) return false;
    Load(placement, level, {});
    return true;
}

void AdsHelper::SecondAds::Load(Name placement, int level, const AdCallBack& cb) {
    const ObjectAdsCf& config = *ads_.currConfig;
    // What is loaded now shows at the next level.
    if (kFullLoadGate.IsClosed(ads_) || level < config.full2LevelStart ||
        ads_.fullScreen_->countFullShowOfDay.Left() <= 0 || checkShowFull2(level + 1) == Verdict::Refused) {
        // A TooEarly verdict does not end up here: the ad is loaded while the time runs out.
        // Refusals answer at once, so the caller is not left waiting.
        return Call(cb, AD_LOAD_FAIL);
    }
    if (config.full2StepShowCircle.empty()) ads_.lists_->initListFull2();
    // Checked again because filling the list may leave it empty.
    if (config.full2StepShowCircle.empty()) return Call(cb, AD_LOAD_FAIL);
    loadCursor_.Begin(ads_.lists_->idxFull2ShowCircle, config.full2StepShowCircle.size(),
                      config.full2StepShowRe.size());
    loadFull2Circle(SecondName(placement), cb);
}

// Asks one code after another: a step that is unknown, has no adapter or fails leads to the next
// call, and the cursor's end answers AD_LOAD_FAIL. The placement already has its second-ad name
// here, so it is passed on unchanged.
void AdsHelper::SecondAds::loadFull2Circle(Name placement, const AdCallBack& cb) {
    const ObjectAdsCf& config = *ads_.currConfig;
    const std::optional<int> code = loadCursor_.Next(config.full2StepShowCircle, config.full2StepShowRe);
    if (!code) return Call(cb, AD_LOAD_FAIL);

    const StepCode* step = StepCode::Find(*code, StepCode::kSecondAd);
    AdsBase* adapter = step ? ads_.getAdsFromId(*code) : nullptr;
    // For an AdMob step, an adapter of another network is not accepted, because the step's format
    // is meant for AdMob.
    if (!adapter || (step->network == ad_network::kAdmob && adapter->adsType != ad_network::kAdmob)) {
        return loadFull2Circle(placement, cb);
    }
    const AdCallBack answer = Bind(ads_, [this, placement, cb](AD_State state) {
        // Only AD_LOAD_OK ends the chain; any other state, waiting included, moves on to the next
        // code.
        state == AD_LOAD_OK ? Call(cb, AD_LOAD_OK) : loadFull2Circle(placement, cb);
    });
    ads_.fullScreen_->SourceOf(*adapter, step).Load(placement, answer);
}

// ---- The manager's entries

void AdsHelper::loadFull2(Name placement, int level, AdCallBack cb) { secondAds_->Load(placement, level, cb); }

bool AdsHelper::isFull24Show(Name placement) {
    // A fresh Rotation gives the order, so asking does not touch the shared one that decides which
    // network shows next.
    const std::vector<int> codes = Rotation().Order(currConfig->full2StepShowCircle, currConfig->full2StepShowRe);
    return interstitials_->IsAnyLoaded(codes, WithPlacementPrefix("full_", placement));
}
