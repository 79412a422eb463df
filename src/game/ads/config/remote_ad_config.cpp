// The pass that turns the fetched remote values into the running ad set-up.

#include "base/json.h"
#include "base/log.h"
#include "engine/storage/settings.h"
#include "game/ads/adapter/ads_base.h"
#include "game/ads/ads_helper.h"
#include "game/ads/config/object_ads_cf.h"
#include "game/ads_ingame/boards/immersive_helpers.h"
#include "game/services/analytics/apps_flyer_helper_script.h"
#include "game/services/fir_helper.h"
#include "game/services/remote/fir_parser_other_config.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/session/sdk_manager.h"

namespace {

using Group = ObjectAdsCf::Group;

constexpr std::string_view kDefaultEntry = "default";

// The entries of a remote object; none when the value is missing.
Json::Object Entries(std::string_view remoteKey) {
    // A missing value counts as an empty object, so the section reading it does nothing. Text that
    // is not a JSON object throws instead, which ends the whole pass in parserConfig.
    const std::string text = FIRhelper::FirConfigGet(remoteKey, "");
    if (text.empty()) return {};
    return RequireObject(Json::Parse(text)).Members();
}

// "spring" matches the campaigns "spring_...", and "cany" all, though none when there is no campaign. After a "_" may
// come the code of a media source.
bool NamesOurCampaign(const std::string& entryKey) {
    // Only the key is lowered below, so a match by name needs mediaCampain in lower case. The
    // added "_" keeps "spring" from matching "springtime_1". For "spring_fb", the campaign must
    // start with "spring_" and checkSameSource must accept "fb"; pieces after the second are
    // ignored.
    const std::string& campaign = SDKManager::Instance->mediaCampain;
    if (campaign.empty()) return false;
    return std::ranges::any_of(SplitNonEmpty(entryKey, ','), [&](const std::string& part) {
        const std::vector<std::string> pieces = Split(ToLower(part), '_');
        return (campaign.starts_with(pieces[0] + "_") || pieces[0] == "cany") &&
               (pieces.size() < 2 || AppsFlyerHelperScript::Instance->checkSameSource(pieces[1]));
    });
}

// Stores an integer member under its own name, and returns it.
std::optional<int> StoreMember(const Json& entry, std::string_view member) {
    // An empty result means "not in the entry", which callers can tell from a 0 that was sent.
    if (!entry.Has(member)) return std::nullopt;
    Settings::SetInt(member, entry[member].AsInt());
    return entry[member].AsInt();
}

// Each `if` tests whether the member was present, not its value, so a 0 is taken over as well and
// can switch a flag off.
void TakeRevenueSettings(const Json& entry) {
    if (auto flag = StoreMember(entry, "is_log_admob_va2af")) FIRhelper::isLogAdmobRevenueAppsFlyer = *flag;
    if (auto flag = StoreMember(entry, "is_log_admob_va2af_me")) FIRhelper::isLogAdmobRevenueAppsFlyerinMe = *flag;
    if (auto divisor = StoreMember(entry, "ad_va_divide")) FIRhelper::AdmobRevenewDivide = *divisor;
}

// The unnamed key is there only to fit the signature of CampaignSection::apply.
void ApplyInterstitialEntry(ObjectAdsCf& target, const std::string&, const Json& entry) {
    target.ApplyRemote(Group::Full, entry);
}

// What does not go into the record acts at once, also when the target is only waiting for its campaign.
void ApplyRegionEntry(ObjectAdsCf& target, const std::string& key, const Json& entry) {
    for (Group group : {Group::Banner, Group::Gift, Group::General}) target.ApplyRemote(group, entry);
    // This member and the two after it have no remote name in the tables of ObjectAdsCf, so
    // ApplyRemote does not cover them.
    if (const Json* level = entry.Find("Sdk_version_show_banner")) target.verShowBanner = level->AsInt();
    if (const Json* steps = entry.Find("step_show_native")) target.parSerStepNative(RequireText(*steps));
    if (const Json* windows = entry.Find("special_con")) target.parSerSpecial(*windows);

    if (auto logic = StoreMember(entry, "cf_open_newlogicn")) AdsHelper::Instance->isNewlogFirtOpen = *logic;
    StoreMember(entry, "cf_lv_ktro");
    // The value counts only for users whose source matches "ir". For others a 0 is stored and set,
    // which also clears a value from an earlier run.
    if (const Json* logic = entry.Find("cf_logic_iron")) {
        const int status = AppsFlyerHelperScript::Instance->checkSameSource("ir") ? logic->AsInt() : 0;
        Settings::SetInt("mem_cf_login_iron", status);
        AdsHelper::Instance->statusLogicIron = status;
    }
    // Revenue settings are global and not part of a record, so a country or campaign entry cannot
    // change them.
    if (key == kDefaultEntry) TakeRevenueSettings(entry);
}

// The rules are stored even when an adapter does not exist; those that do exist get them at once.
void TakeNativeClickRules(const Json* rules, std::string_view key, std::initializer_list<Ref<AdsBase>> adapters) {
    if (!rules) return;
    Settings::SetText(key, RequireText(*rules));
    for (const Ref<AdsBase>& adapter : adapters) {
        if (adapter) adapter->setCfNtFull(rules->AsText());
    }
}

void ApplySecondAdEntry(ObjectAdsCf& target, const Json& entry) {
    const AdsHelper& ads = *AdsHelper::Instance;
    target.ApplyRemote(Group::Full2, entry);
    TakeNativeClickRules(entry.Find("cf_ntfull_click"), "mem_cf_ntfull_lic", {ads.adsAdmobMy, ads.adsApplovinMaxMy});
    TakeNativeClickRules(entry.Find("cf_ntfbfull_click"), "mem_cf_ntfbfull_lic", {ads.adsFb});
}

// Both floor sections use the same three member names, so the caller passes the strings of its own
// network. A missing member leaves its string as it was.
void TakeFloors(const Json& entry, std::string& banner, std::string& full, std::string& gift) {
    if (const Json* ids = entry.Find("cf_banner")) banner = RequireText(*ids);
    if (const Json* ids = entry.Find("cf_full")) full = RequireText(*ids);
    if (const Json* ids = entry.Find("cf_gift")) gift = RequireText(*ids);
}

void ApplyMyTargetEntry(ObjectAdsCf& target, const Json& entry) {
    TakeFloors(entry, target.mytargetStepFloorECPMBanner, target.mytargetStepFloorECPMFull,
               target.mytargetStepFloorECPMGift);
}

void ApplyYandexEntry(ObjectAdsCf& target, const Json& entry) {
    TakeFloors(entry, target.yandexStepFloorECPMBanner, target.yandexStepFloorECPMFull, target.yandexStepFloorECPMGift);
}

struct Network {
    std::string_view name;
    // A pointer to member, because the table is built at compile time, before there is an
    // AdsHelper; TakeDefaultId looks the adapter up when it needs it.
    Ref<AdsBase> AdsHelper::*adapter;
    std::string_view openAdKey;
};

constexpr Network kNetworks[] = {
    {"admob", &AdsHelper::adsAdmobMy, "mem_df0_open_id"},
    {"applovin", &AdsHelper::adsApplovinMax, "mem_df6_open_id"},
    {"iron", &AdsHelper::adsIron, "mem_df3_open_id"},
};

// Names are matched by the text they contain, so the order of tests matters: "cf_full_img" also
// contains "cf_full" and has to be tested first. For networks other than "admob" it goes on to the
// "cf_full" branch. A name that fits no test is ignored.
void TakeDefaultId(const Network& network, const std::string& member, const Json& id) {
    const Ref<AdsBase>& adapter = (*AdsHelper::Instance).*network.adapter;
    if (Contains(member, "cf_banner")) {
        adapter->setBannerId(RequireText(id));
    } else if (Contains(member, "cf_open")) {
        Settings::SetText(network.openAdKey, RequireText(id));
    } else if (Contains(member, "cf_full_img") && network.name == "admob") {
        Settings::SetText("mem_df_full_img_id", RequireText(id));
    } else if (Contains(member, "cf_full")) {
        adapter->setFullId(RequireText(id));
    } else if (Contains(member, "cf_gift")) {
        adapter->setGiftId(RequireText(id));
    }
}

// Placement "main" with index 2 and list "a", followed by "level" with no index and list "b",
// gives "main,2,a#level,-1,b". The index is optional, but a list that is not text throws.
std::string PlacementIdString(const Json& placements) {
    std::vector<std::string> items;
    for (const auto& [name, placement] : RequireObject(placements).Members()) {
        const Json* head = placement.Find("idx_high_priority");
        items.push_back(Concat(name, ",", head ? head->AsInt() : -1, ",", RequireText(placement.At("list"))));
    }
    return Join(items, "#");
}

class RemoteAdPass {
public:
    // Throws at the first malformed value; what was applied before it stays.
    void Run() {
        ReadByCampaign({"ads_full_android", "parserConfig ads full=", ads_.dicFullWait4Campain,
                        &ObjectAdsCf::copyCfFullFromOther, ApplyInterstitialEntry});
        ReadByCampaign({"ads_region_android", "parserConfig ads country=", ads_.dicRegionWait4Campain,
                        &ObjectAdsCf::coppyFromOtherExcluseFull, ApplyRegionEntry});
        ReadByCountry("ads_region2_android", "parserfull2 country=", ApplySecondAdEntry);
        ReadDefaultIds();
        ReadPlacementIds();
        ReadByCountry("mytarget_ad_placement", "parserConfig mytarget ecpm floor country=", ApplyMyTargetEntry);
        ReadByCountry("yandex_ad_placement", "parserConfig yandex ecpm floor country=", ApplyYandexEntry);
        // Called once for the whole pass, and only if an entry was taken. An exception in an
        // earlier section skips it.
        if (changed_) ads_.configWithRegion(true);
    }

private:
    // `seed` copies the same part of the settings that `apply` then changes, so a member missing
    // from an entry keeps the running record's value. `waiting` refers to a map inside AdsHelper,
    // which outlives this pass.
    struct CampaignSection {
        std::string_view remoteKey;
        std::string_view logText;
        AdsHelper::ConfigVariants& waiting;
        void (ObjectAdsCf::*seed)(const ObjectAdsCf*);
        void (*apply)(ObjectAdsCf& target, const std::string& key, const Json& entry);
    };

    // Whether the entry is the default one or names this device's country, which the record then takes.
    bool ClaimByCountry(const std::string& key) {
        if (key == kDefaultEntry) return true;
        const std::string& country = GameHelper::Instance->countryCode;
        // The check for an empty country matters: an empty string is contained in every key, so
        // each entry would be claimed. A key may list several countries, since containing the code
        // is enough.
        if (country.empty() || !Contains(key, country)) return false;
        ads_.currConfig->countrycode = country;
        return true;
    }

    // Matching entries are laid over the running record one after another. Where the default and a
    // country entry set the same member, the later one wins.
    void ReadByCountry(std::string_view remoteKey, std::string_view logText, void (*apply)(ObjectAdsCf&, const Json&)) {
        for (const auto& [key, entry] : Entries(remoteKey)) {
            if (!ClaimByCountry(key)) continue;
            Log::Info(Concat("diror: fir ", logText, key));
            apply(*ads_.currConfig, RequireObject(entry));
            changed_ = true;
        }
    }

    // Until the attribution data arrive, the campaign is not certain, so entries for other campaigns are kept waiting.
    void ReadByCampaign(const CampaignSection& section) {
        const bool attributed = AppsFlyerHelperScript::Instance->isGetData;
        bool campaignMatched = false;  // stays set for the entries after a match
        for (const auto& [key, entry] : Entries(section.remoteKey)) {
            // Runs for each entry reached, also after a campaign match, because it sets the
            // record's countrycode as well as answering.
            const bool countryMatched = ClaimByCountry(key);
            campaignMatched = NamesOurCampaign(key) || campaignMatched;
            if (campaignMatched) ads_.currConfig->mediaCampain = SDKManager::Instance->mediaCampain;

            // Say the country is "vn", the campaign is still unknown and the keys come as
            // "default", "vn", "spring". The first two change the running record. "spring" gets a
            // new record that starts from the running one, with the values of "default" and "vn"
            // already in it, and waits under its key.
            std::shared_ptr<ObjectAdsCf> target = ads_.currConfig;
            if (countryMatched || campaignMatched) {
                changed_ = true;
            } else if (attributed) {
                continue;
            } else {
                target = std::make_shared<ObjectAdsCf>();
                std::invoke(section.seed, *target, ads_.currConfig.get());
            }
            Log::Info(Concat("diror: fir ", section.logText, key));
            section.apply(*target, key, RequireObject(entry));

            // With the attribution known, the first campaign match settles the section and later
            // entries are not read. Earlier default and country entries have been applied by then.
            if (attributed && campaignMatched) return;
            // A default entry waits only if the map already holds something. For a matched entry
            // the map shares the running record itself and not a copy, so later changes to that
            // record show in the map too.
            if (!attributed && (key != kDefaultEntry || !section.waiting.empty())) section.waiting[key] = target;
        }
    }

    void ReadDefaultIds() {
        for (const auto& [name, entry] : Entries("admob_defaultid_android")) {
            const Network* network = std::ranges::find(kNetworks, name, &Network::name);
            // Unknown networks are skipped before their members are looked at, so a malformed
            // entry there does not throw.
            if (network == std::end(kNetworks)) continue;
            for (const auto& [member, id] : RequireObject(entry).Members()) TakeDefaultId(*network, member, id);
            changed_ = true;
        }
    }

    void ReadPlacementIds() {
        for (const auto& [format, placements] : Entries("cf_ids_placement")) {
            const std::string ids = PlacementIdString(placements);
            // Ids for these two formats go to the settings and to their provider, if it exists,
            // and not into the record. Other formats go to SetPlacementIds, which ignores names it
            // does not know.
            if (format == "cf_full_img") {
                Settings::SetText("mem_ad_placement_low", ids);
                if (ads_.adsAdmobMyLower) ads_.adsAdmobMyLower->initIdLow(ids);
            } else if (format == "cf_immersive") {
                // Kept under a key of its own: the provider starts from its built-in list and takes this one here.
                Settings::SetText("mem_list_ids_low", ids);
                if (GoogleHelper::Instance) GoogleHelper::Instance->initListIds(ids);
            } else {
                ads_.currConfig->SetPlacementIds(format, ids);
            }
            changed_ = true;
        }
    }

    // Dereferenced as soon as the pass is constructed, so AdsHelper::Instance must be set;
    // parserConfig checks that first.
    AdsHelper& ads_ = *AdsHelper::Instance;
    bool changed_ = false;
};

}  // namespace

// The handler covers the whole body: a value that throws in any step also skips the steps after
// it, promo and game settings included. isFetchConfig is set before any parsing, so it stays 1
// when the result is false.
bool FIRhelper::parserConfig() try {
    Log::Info("diror: fir parserConfig0");
    isFetchConfig = 1;
    // The source map goes in before the ad pass, whose campaign matching and iron logic rely on
    // checkSameSource.
    if (const std::string sources = FirConfigGet("map_media_source", ""); !sources.empty()) {
        AppsFlyerHelperScript::Instance->mapNewMediaSource(sources);
    }
    if (AdsHelper::Instance) RemoteAdPass().Run();
    parserPromo();
    parserUpdateGame();
    parserMoregame();
    parserCfGame();
    FIRParserOtherConfig::parserInGameConfig();
    Log::Info("diror: fir parserConfig1");
    return true;
} catch (const std::exception& error) {
    Log::Info(Concat("diror: fir ex=", error.what()));
    Log::Warning(Concat("The remote configuration has a value that cannot be read; the values after it are left out, ",
                        "and the game goes on with the settings from before: ", error.what()));
    return false;
}
