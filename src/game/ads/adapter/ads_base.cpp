/*
 * Holds what the ad network adapters have in common: finding a placement record by name, keeping
 * the ad unit ids in force, and asking for the next ad after one has closed. The getPl functions
 * go through Lookup or LookupFull, which try names in order and write the requested name into the
 * shared record they return. Ids start from the built-in values, and those for banner, full and
 * gift give way to stored ones, so ReadBuiltInIds has to run before AtCreation copies them. The
 * close handlers queue a reload through AdsProcessCB instead of loading at once.
 */
#include "game/ads/adapter/ads_base.h"

#include "base/text.h"
#include "engine/storage/settings.h"
#include "game/ads/ads_helper.h"
#include "game/ads/ads_process_cb.h"
#include "platform/device.h"

namespace {

constexpr float kReloadSeconds = 2;

// Returns the record of the first key that is present, or null when none is. Records are shared,
// so getPlacement holds the name from the latest lookup, even when several names fall back to the
// same default.
template <class Placement>
std::shared_ptr<Placement> Lookup(const AdPlacements<Placement>& dic, const std::string& asked,
                                  std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) {
        if (std::shared_ptr<Placement> found = ValueOr(dic, key)) {
            found->getPlacement = asked;
            return found;
        }
    }
    return nullptr;
}

AdsBase::FullPlacement LookupFull(const AdPlacements<AdPlacementFull>& dic, const std::string& name, bool is4Show) {
    // full_2_home tries itself, then full_2_default, then full_default; full_home tries itself and
    // then full_default.
    const char* nearest = name.starts_with("full_2_") ? AdsBase::PLFull2Default : AdsBase::PLFullDefault;
    AdsBase::FullPlacement answer = Lookup(dic, name, {name, nearest, AdsBase::PLFullDefault});
    if (!is4Show || (answer && answer->isloaded)) return answer;
    // The scan runs to the end, so the last loaded record in dictionary order is returned. If none
    // is loaded, the answer stays the unloaded record or null, and callers still have to check
    // isloaded.
    for (const auto& [key, other] : dic) {
        if (!other->isloaded) continue;
        other->getPlacement = name;
        answer = other;
    }
    return answer;
}

}  // namespace

std::string WithPlacementPrefix(std::string_view prefix, std::string_view placement, std::string_view replaced) {
    // Testing the prefix first leaves an already converted name unchanged. With prefix openad_ and
    // replaced full_, full_splash becomes openad_splash and home becomes openad_home.
    if (placement.starts_with(prefix)) return std::string(placement);
    if (!replaced.empty() && placement.starts_with(replaced)) return ReplaceAll(placement, replaced, prefix);
    return Concat(prefix, placement);
}

void AdsBase::ReadBuiltInIds(std::string_view section) {
    auto read = [&](std::string_view key) { return platform::DeviceSetting(Concat("adapters.", section, ".", key)); };
    android_app_id = read("android_app_id");
    android_bn_id = read("android_bn_id");
    android_bncl_id = read("android_bncl_id");
    android_native_id = read("android_native_id");
    android_native_full_id = read("android_native_full_id");
    android_full_id = read("android_full_id");
    android_gift_id = read("android_gift_id");
}

void AdsBase::AtCreation() {
    appId = android_app_id;
    bannerId = Settings::GetText(IdKey("bn"), android_bn_id);
    bannerCollapseId = android_bncl_id;
    nativeId = android_native_id;
    nativeFullId = android_native_full_id;
    fullId = Settings::GetText(IdKey("full"), android_full_id);
    giftId = Settings::GetText(IdKey("gift"), android_gift_id);
    isEnable = false;
    adsFullSubType = adsType;
    // Runs last, so that an adapter's own setup finds the ids filled in and its change to isEnable
    // is not overwritten.
    AdsOnCreate();
}

// Network 3 keeps its banner id under mem_df3_bn_id, so adapters with different types do not share
// a stored id.
std::string AdsBase::IdKey(std::string_view format) const { return Format("mem_df{0}_{1}_id", adsType, format); }

void AdsBase::RememberId(std::string& id, std::string_view format, const std::string& adid) {
    // A value that is not an ad unit id leaves both the id in force and the stored one as they
    // were.
    if (!IsAdUnitId(adid)) return;
    id = adid;
    Settings::SetText(IdKey(format), adid);
}

bool AdsBase::Refuse(const AdCallBack& cb) {
    Call(cb, AD_LOAD_FAIL);
    return false;
}

AdsBase::BannerPlacement AdsBase::getPlBanner(Name placement, int type) {
    if (type == kPlainBanner) return Lookup(dicPLBanner, placement, {placement, PLBnDefault});
    if (type == kCollapseBanner) return Lookup(dicPLCl, placement, {placement, PLClDefault});
    return Lookup(dicPLRect, placement, {placement, PLRectDefault});
}

AdsBase::NativePlacement AdsBase::getPlBnNt(Name placement) {
    return Lookup(dicPLBnNt, placement, {placement, PLBnDefault});
}
AdsBase::NativePlacement AdsBase::getPlNt(Name placement) {
    return Lookup(dicPLNative, placement, {placement, PLNtDefault});
}
AdsBase::NativePlacement AdsBase::getPlNtCl(Name placement) {
    return Lookup(dicPLNativeCl, placement, {placement, PLClDefault});
}
AdsBase::FullPlacement AdsBase::getPlGift(Name placement) {
    return Lookup(dicPLGift, placement, {placement, PLGiftDefault});
}

AdsBase::FullPlacement AdsBase::getPlOpenAd(Name placement) {
    // Only the key is converted; the record still notes the name as it was asked for.
    const std::string key = WithPlacementPrefix("openad_", placement, "full_");
    return Lookup(dicPLOpenAd, placement, {key, PLOpenDefault});
}

AdsBase::FullPlacement AdsBase::getPlFull(Name placement, bool is4Show) {
    return LookupFull(dicPLFull, placement, is4Show);
}
AdsBase::FullPlacement AdsBase::getPlFullRwInter(Name placement, bool is4Show) {
    return LookupFull(dicPLFullRwInter, placement, is4Show);
}
AdsBase::FullPlacement AdsBase::getPlFullRwRw(Name placement, bool is4Show) {
    return LookupFull(dicPLFullRwRw, placement, is4Show);
}
AdsBase::FullPlacement AdsBase::getPlNtFull(Name placement, bool is4Show) {
    // The prefixed name is also the one noted in the record. A request for 2_home becomes
    // full_2_home, and so falls back to full_2_default before full_default.
    return LookupFull(dicPLNtFull, WithPlacementPrefix("full_", placement), is4Show);
}
AdsBase::FullPlacement AdsBase::getPlNtIcFull(Name placement, bool is4Show) {
    return LookupFull(dicPLNtIcFull, WithPlacementPrefix("full_", placement), is4Show);
}
AdsBase::FullPlacement AdsBase::getPlMultiNtFull(Name placement, bool is4Show) {
    return LookupFull(dicPLMultiNtFull, WithPlacementPrefix("full_", placement), is4Show);
}

void AdsBase::onFullClose(Name placement) {
    if (!advhelper->isFullLoadWhenClose) return;
    // The closure copies the placement, because the caller's string may be gone when the reload
    // runs. The level is read at that later time, not at the close.
    auto reload = [manager = advhelper, placement] {
        manager->loadFull4ThisTurn(placement, manager->levelCurr4Full, {.ischecknumover = false});
    };
    AdsProcessCB::Instance().Enqueue(Bind(advhelper, reload), kReloadSeconds);
}

void AdsBase::onGiftClose(Name placement) {
    if (!advhelper->isGiftLoadWhenClose) return;
    auto reload = [manager = advhelper, placement] { manager->loadGift4ThisTurn(placement, manager->levelCurr4Gift); };
    AdsProcessCB::Instance().Enqueue(Bind(advhelper, reload), kReloadSeconds);
}
