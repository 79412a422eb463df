/*
 * Moves an ObjectAdsCf between the stored settings, other records and remote entries, driven by
 * three tables: numbers, texts that get parsed, and id strings. Load, save, copy and ApplyRemote
 * walk the tables they need, so a setting with a row needs little code of its own. A text normally
 * travels as its string and is parsed again on arrival, which rebuilds the lists made from it.
 * Step lists still empty after a load or copy then get the built-in steps. ApplyRemote calls none
 * of the save methods; its caller has to see to storing.
 */
#include <algorithm>

#include "base/json.h"
#include "base/log.h"
#include "base/math.h"
#include "engine/storage/settings.h"
#include "game/ads/config/ad_ids_config.h"
#include "game/ads/config/app_config.h"
#include "game/ads/config/object_ads_cf.h"

namespace {

using Cf = ObjectAdsCf;
using enum ObjectAdsCf::Group;

// Remote values give times in seconds. Most are stored as the milliseconds that the record holds.
enum Unit { kPlain, kMilliseconds, kMillisecondsStoredAsSeconds };

// `fallback` is in the stored unit, which for kMillisecondsStoredAsSeconds means seconds. It
// applies when a load finds nothing under the key, and may differ from the member's initial value
// in the class: OpenAdShowat starts at 0 but loads as 1.
struct NumberField {
    Cf::Group group;
    int Cf::*member;
    const char* key;
    int fallback;
    // Null keeps a setting out of reach of ApplyRemote, as with specialType and typeLoadStart.
    const char* remote = nullptr;
    Unit unit = kPlain;
};

// `parse` is a plain function pointer, so With and AsIntervals wrap the record's parsing methods
// to give them all one signature.
struct TextField {
    Cf::Group group;
    std::string Cf::*member;
    const char* key;
    const char* fallback;
    const char* remote;
    void (*parse)(Cf& record, const std::string& text);
};

// Ids are plain strings without a parser. The fallback is a function, so it is called during a
// load and not when the table is built. Rows without a formatKey, the floor strings, cannot be set
// through SetPlacementIds.
struct IdsField {
    std::string Cf::*member;
    const char* key;
    std::string (*fallback)();
    const char* formatKey = "";
};

template <void (Cf::*parse)(const std::string&)>
void With(Cf& record, const std::string& text) {
    (record.*parse)(text);
}

// parserIntervalnumoverShow takes a second argument that With cannot pass: false goes with
// clIntervalnumover, true with fullIntervalnumover.
template <bool isFull>
void AsIntervals(Cf& record, const std::string& text) {
    record.parserIntervalnumoverShow(text, isFull);
}

// The unit decides where a conversion happens. For fullTimeStart a remote 90 becomes 90000 in the
// record, is saved as 90 and loads as 90000 again; for fullDeltatime a remote 30 becomes 30000 and
// is stored as 30000. Changing a row's unit or key therefore changes how values already stored on
// devices are read.
constexpr NumberField kNumbers[] = {
    {General, &Cf::maskAdsStatus, "cf_mask_ads_status", 15, "maskAdsStatus"},
    {General, &Cf::OpenAdShowtype, "cf_open_ad_type", 4, "cf_open_ad_typen"},
    {General, &Cf::OpenAdShowat, "cf_open_ad_showat", 1, "cf_open_ad_showat"},
    {General, &Cf::OpenAdIsShowFirstOpen, "cf_open_ad_show_firstopen", 1, "cf_open_ad_show_firstopen"},
    {General, &Cf::OpenAdDelTimeOpen, "cf_open_ad_deltime", 30, "cf_open_ad_deltime"},
    {General, &Cf::OpenadLvshow, "cf_open_ad_level_show", 1, "cf_open_ad_level_show"},
    {General, &Cf::OpenAdTimeWaitShowFirst, "cf_open_ad_wait_first", 60, "cf_open_ad_wait_first"},
    {General, &Cf::typeMyopenAd, "cf_type_myopenad", 0, "cf_type_myopenad"},
    {General, &Cf::specialType, "cf_special_type", 0},

    {Banner, &Cf::timeReloadBanner, "cf_time_reload_banner", 36000, "bnReload"},
    {Banner, &Cf::timeChangeCl2Banner, "cf_time_change_banner", 15, "bnChangeCl"},
    {Banner, &Cf::timeAutoReloadBanner, "cf_time_autoreload_banner", -1, "bnAutoReload"},
    {Banner, &Cf::timeAutoReloadBannerCl, "cf_time_autoreload_bannercl", -1, "bnclAutoReload"},
    {Banner, &Cf::typeAutoReloadBannerCl, "cf_type_autoreload_bannercl", 0, "bnclTypeAutoReload"},

    {Full, &Cf::fullTotalOfday, "cf_fullTotalOfday", 200, "fullTotalOfday"},
    {Full, &Cf::fullLevelStart, "cf_fullLevelStart", 1, "fullLevelStart"},
    {Full, &Cf::fullSessionStart, "cf_fullSessionStart", 1, "fullSessionStart"},
    {Full, &Cf::fullTimeStart, "cf_fullTimeStart", 0, "fullTimeStart", kMillisecondsStoredAsSeconds},
    {Full, &Cf::fullFlagFor2vscl, "cf_fullFlagFor2vscl", 7, "fullFlagFor2vscl"},
    {Full, &Cf::fullNtIsIc, "cf_fullNtIsIc", 1, "fullNtIsIc"},
    {Full, &Cf::fullDefaultNumover, "cf_fulldefaultnumover", 1, "defaultFullNumover"},
    {Full, &Cf::fullShowPlaying, "cf_fullShowPlaying", 0, "fullShowPlaying"},
    {Full, &Cf::fullDeltatime, "cf_fullDeltatime", 30000, "fullDeltatime", kMilliseconds},
    {Full, &Cf::fullImgDeltatime, "cf_fullImgDeltatime", 90000, "fullImgDeltatime", kMilliseconds},
    {Full, &Cf::isLoadMaxLow, "cf_load_maxlow", 0, "loadMaxLow"},
    {Full, &Cf::typeLoadStart, "cf_type_full_start", 1},

    {Full2, &Cf::full2LevelStart, "cf_full2LevelStart", 1, "full2LevelStartn"},
    {Full2, &Cf::full2Starttime, "cf_full2Starttime", 0, "full2StartTime", kMilliseconds},
    {Full2, &Cf::full2Sessiontime, "cf_full2Sessiontime", 3600000, "full2SessionTime", kMilliseconds},
    {Full2, &Cf::full2CountFull, "cf_full2CountFull", 0, "full2CountFull"},
    {Full2, &Cf::full2Deltatime, "cf_full2Deltatime", 30000, "full2Deltatime", kMilliseconds},
    {Full2, &Cf::full2TypeShow, "cf_full2TypeShow", 3, "full2TypeShow"},
    {Full2, &Cf::full2Flag4VN, "cf_full2Flag4VN", 0, "full2FlagVn"},
    {Full2, &Cf::full2Numover, "cf_full2numover", 1, "full2Numover"},

    {Gift, &Cf::giftTotalOfday, "cf_giftTotalOfday", 200, "giftTotalOfday"},
    {Gift, &Cf::giftDeltatime, "cf_giftDeltatime", 5000, "giftDeltatime", kMilliseconds},
};

// Has a name because saveBNConfig writes this key once more, outside the table.
constexpr auto kCollapseIntervalsKey = "cf_clNumover";

constexpr TextField kTexts[] = {
    {General, &Cf::specialData, "cf_special_data", "", nullptr, With<&Cf::parSerSpecialStep>},
    {Banner, &Cf::stepShowBanner, "cf_step_banner", AppConfig::defaultStepBanner, "step_show_banner",
     With<&Cf::parSerStepBN>},
    {Banner, &Cf::clIntervalnumover, kCollapseIntervalsKey, "", "interval_showcl", AsIntervals<false>},
    {Full, &Cf::excluseFullrunning, "cf_full_excluse_run", AppConfig::defaultExcluseFull, "fullExcluseRun",
     With<&Cf::parSerExcluseFull>},
    {Full, &Cf::fullIntervalnumover, "cf_fullNumover", "", "interval_showfull", AsIntervals<true>},
    {Full, &Cf::fullStepLevel, "cf_fullsteplevel", "", "steplevel_showfull", With<&Cf::parserFullStepLevelShow>},
    {Full, &Cf::stepShowFull, "cf_step_full", AppConfig::defaultStepFull, "step_show_full", With<&Cf::parSerStepFull>},
    {Full, &Cf::cfFullRw, "cf_fullrw", "-1,2,5,90,90,240", "logic_fullrw", With<&Cf::parserFullRw>},
    {Full2, &Cf::full2StepShow, "cf_full2StepShow", "cir:20#re:60,61,21,10", "full2Step", With<&Cf::parSerStepFull2>},
    {Gift, &Cf::stepShowGift, "cf_step_gift", AppConfig::defaultStepGift, "step_show_gift", With<&Cf::parSerStepGift>},
};

// All in the General group.
constexpr IdsField kIds[] = {
    {&Cf::adCfPlacementOpen, "cf_placement_openad", AdIdsConfig::AdmobPlOpenAd, "cf_openad"},
    {&Cf::adCfPlacementNative, "cf_placement_native", AdIdsConfig::AdmobPlNative, "cf_native"},
    {&Cf::adCfPlacementBanner, "cf_placement_banner", AdIdsConfig::AdmobPlBanner, "cf_banner"},
    {&Cf::adCfPlacementBnNt, "cf_placement_bnnt", AdIdsConfig::AdmobPlBnNt, "cf_native_bn"},
    {&Cf::adCfPlacementNattiveCl, "cf_placement_ntcl", AdIdsConfig::AdmobPlBnNativeCl, "cf_native_cl"},
    {&Cf::adCfPlacementCollapse, "cf_placement_collapse", AdIdsConfig::AdmobPlCl, "cf_banner_collapse"},
    {&Cf::adCfPlacementRect, "cf_placement_rect", AdIdsConfig::AdmobPlRect, "cf_banner_rect"},
    {&Cf::adCfPlacementNtFull, "cf_placement_ntfull", AdIdsConfig::AdmobPlNtFull, "cf_nativefull"},
    {&Cf::adCfPlacementNtIcFull, "cf_placement_nticfull", AdIdsConfig::AdmobPlNtIcFull, "cf_nativeicfull"},
    {&Cf::adCfPlacementMNtFull, "cf_placement_mntfull", AdIdsConfig::AdmobPlMNtFull, "cf_multintfull"},
    {&Cf::adCfPlacementFull, "cf_placement_full", AdIdsConfig::AdmobPlFullAll, "cf_full"},
    {&Cf::adCfPlacementFullRwInter, "cf_placement_fullrwinter", AdIdsConfig::AdmobPlFullRwInter, "cf_fullRwInter"},
    {&Cf::adCfPlacementFullRwRw, "cf_placement_fullrwrw", AdIdsConfig::AdmobPlFullRwRw, "cf_fullRwRw"},
    {&Cf::adCfPlacementGift, "cf_placement_gift", AdIdsConfig::AdmobPlGift, "cf_gift"},
    {&Cf::mytargetStepFloorECPMBanner, "mytarget_banner_floor_ecpm", AdIdsConfig::TargetBnFloor},
    {&Cf::mytargetStepFloorECPMFull, "mytarget_full_floor_ecpm", AdIdsConfig::TargetFullFloor},
    {&Cf::mytargetStepFloorECPMGift, "mytarget_gift_floor_ecpm", AdIdsConfig::TargetGiftFloor},
    {&Cf::yandexStepFloorECPMBanner, "yandex_banner_floor_ecpm", AdIdsConfig::YandexBnFloor},
    {&Cf::yandexStepFloorECPMFull, "yandex_full_floor_ecpm", AdIdsConfig::YandexFullFloor},
    {&Cf::yandexStepFloorECPMGift, "yandex_gift_floor_ecpm", AdIdsConfig::YandexGiftFloor},
};

// The factor 1000.0 makes the product a double, so 2,147,484 seconds or more do not overflow an
// int during the multiplication.
int ToMilliseconds(int seconds) { return TruncateToInt(seconds * 1000.0); }

// `text` is taken by value on purpose: when a record is copied onto itself, the string is
// duplicated before the member is overwritten. The parser then gets a reference to the record's
// own string.
void SetText(Cf& record, const TextField& field, std::string text) {
    record.*field.member = std::move(text);
    field.parse(record, record.*field.member);
}

// Copies either the interstitial settings or all the others.
void Copy(const Cf& from, Cf& to, bool isFull) {
    // The test selects either the Full group alone or everything but it, so the second ad's Full2
    // settings travel with the general, banner and gift ones.
    for (const NumberField& field : kNumbers) {
        if ((field.group == Full) == isFull) to.*field.member = from.*field.member;
    }
    for (const TextField& field : kTexts) {
        // cfFullRw is left out because SetText would parse it and set the six fullRw numbers from
        // the text; copyCfFullFromOther copies text and numbers directly.
        if ((field.group == Full) == isFull && field.member != &Cf::cfFullRw) SetText(to, field, from.*field.member);
    }
}

}  // namespace

// Numbers are read before texts, so the parsers run on a record whose numbers are already loaded.
// The two finishing calls must come after the texts, since they look at the parsed lists.
void ObjectAdsCf::loadFromPlayerPrefs() {
    for (const NumberField& field : kNumbers) {
        const int stored = Settings::GetInt(field.key, field.fallback);
        this->*field.member = field.unit == kMillisecondsStoredAsSeconds ? ToMilliseconds(stored) : stored;
    }
    for (const TextField& field : kTexts) SetText(*this, field, Settings::GetText(field.key, field.fallback));
    for (const IdsField& field : kIds) this->*field.member = Settings::GetText(field.key, field.fallback());
    FillEmptyFullLists();
    FinishLoadOrCopyExceptFull();
}

// An empty step text parses to no change, so both lists can still be empty here. One filled list
// is enough to keep the defaults out, since a step text may have only one of the two parts.
void ObjectAdsCf::FillEmptyFullLists() {
    if (fullStepShowCircle.empty() && fullStepShowRe.empty()) parSerStepFull(AppConfig::defaultStepFull);
}

// The native steps have no table row, so they come from the settings even when the rest was copied
// from another record. checkFlagVn goes last, when the second ad's numbers that it may switch off
// are in place.
void ObjectAdsCf::FinishLoadOrCopyExceptFull() {
    if (bnStepShowCircle.empty() && bnStepShowRe.empty()) parSerStepBN(AppConfig::defaultStepBanner);
    if (giftStepShowCircle.empty() && giftStepShowRe.empty()) parSerStepGift(AppConfig::defaultStepGift);
    parSerStepNative(Settings::GetText("cf_step_native", "0,10"));
    checkFlagVn();
}

void ObjectAdsCf::Save(Group group) const {
    for (const NumberField& field : kNumbers) {
        // Integer division drops a fraction of a second: 90500 would be stored as 90.
        const int divisor = field.unit == kMillisecondsStoredAsSeconds ? 1000 : 1;
        if (field.group == group) Settings::SetInt(field.key, this->*field.member / divisor);
    }
    for (const TextField& field : kTexts) {
        if (field.group == group) Settings::SetText(field.key, this->*field.member);
    }
}

// checkFlagVn runs before the first write, so a second ad that it switches off is also stored as
// off.
void ObjectAdsCf::saveAllConfig() {
    checkFlagVn();
    Save(General);
    Settings::SetInt("android_build_ver_show_bn", verShowBanner);
    for (const IdsField& field : kIds) Settings::SetText(field.key, this->*field.member);
    saveBNConfig();
    saveFullConfig();
    savefull2Cf();
    saveGiftConfig();
}

void ObjectAdsCf::saveBNConfig() const {
    Save(Banner);
    // Must follow Save(Banner), which puts clIntervalnumover under the same key. The text made
    // from the parsed list is the one that stays.
    Settings::SetText(kCollapseIntervalsKey, listIntervaltoString(clListIntervalShow));
}

// countrycode, mediaCampain and verShowBanner are not copied: they have no row in the tables.
void ObjectAdsCf::coppyFromOtherExcluseFull(const ObjectAdsCf* other) {
    if (!other) return;
    Log::Info("diror: object ads coppy " + other->countrycode + " to " + countrycode);
    Copy(*other, *this, false);
    for (const IdsField& field : kIds) this->*field.member = other->*field.member;
    FinishLoadOrCopyExceptFull();
}

void ObjectAdsCf::copyCfFullFromOther(const ObjectAdsCf* other) {
    if (!other) return;
    Log::Info("diror: ads full coppy cf from  " + other->countrycode + " to " + countrycode);
    Copy(*other, *this, true);
    FillEmptyFullLists();
    // Text and numbers are copied separately because they need not agree: in the class, cfFullRw
    // begins with type -1 while fullRwType starts at 2.
    cfFullRw = other->cfFullRw;
    for (int Cf::*member : kFullRwFields) this->*member = other->*member;
}

// A member missing from the entry leaves its field alone. Fields are set row by row, numbers
// before texts, so when one throws, those before it keep their new values.
void ObjectAdsCf::ApplyRemote(Group group, const Json& entry) {
    for (const NumberField& field : kNumbers) {
        if (field.group != group || !field.remote || !entry.Has(field.remote)) continue;
        const int value = entry[field.remote].AsInt();
        this->*field.member = field.unit == kPlain ? value : ToMilliseconds(value);
    }
    for (const TextField& field : kTexts) {
        if (field.group != group || !field.remote || !entry.Has(field.remote)) continue;
        SetText(*this, field, RequireText(entry[field.remote]));
    }
}

void ObjectAdsCf::SetPlacementIds(std::string_view formatKey, std::string ids) {
    const auto field = std::ranges::find(kIds, formatKey, &IdsField::formatKey);
    // The check for an empty key is needed because the floor rows have an empty formatKey, and the
    // search would stop at the first of them.
    if (!formatKey.empty() && field != std::end(kIds)) this->*field->member = std::move(ids);
}
