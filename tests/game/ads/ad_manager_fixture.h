// An ad manager with a fake adapter in every slot, outside the game's scenes.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/text.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "game/ads/adapter/null_adapters.h"
#include "game/ads/ads_helper.h"
#include "game/ads/ads_process_cb.h"
#include "game/ads/config/object_ads_cf.h"
#include "game/services/fir_helper.h"
#include "game/startup/session/sdk_manager.h"
#include "support/game_test.h"

using Texts = std::vector<std::string>;
using States = std::vector<AD_State>;

// Notes each show and load as "network:format", such as "3:full".
class FakeAdapter : public NullAdapter {
public:
    // Static, so the adapters of all networks write to the same two lists and the order between
    // networks is kept. They also outlive a test, which is why Start empties both as its last
    // step.
    static inline Texts shows, loads;

    // One number answers every get...Loaded call. It also decides what a show returns, so at 0 the
    // request is still noted but reported as not shown.
    int loaded = 0;  // of every format
    // Set to false, it makes a full-screen or gift show return false although an ad is loaded.
    // Banner and native shows do not look at it.
    bool accepts = true;
    std::string netName;
    // Given inside the call. A banner's show is answered as a load.
    std::optional<AD_State> loadAnswer = AD_LOAD_FAIL, showAnswer;

    std::string placement;  // of the last request
    // Callbacks of the latest show and the latest load, whatever their format. A newer request
    // replaces the older callback, so Report can only answer the newest show.
    AdCallBack showCb, loadCb;
    FullShow show;
    BannerLayout layout;
    int starts = 0, hides = 0, destroys = 0, collapsibleHides = 0;

    void InitAds() override { ++starts; }

    void loadBanner(Name pl, AdCallBack cb) override { Load("banner", pl, cb); }
    bool showBanner(Name pl, const BannerLayout& at, bool, AdCallBack cb) override { return Put("banner", pl, at, cb); }
    bool showBnNt(Name pl, const BannerLayout& at, AdCallBack cb) override { return Put("bnnt", pl, at, cb); }
    bool showCollapseBanner(Name pl, const BannerLayout& at, AdCallBack cb) override { return Put("cl", pl, at, cb); }
    bool showRectBanner(Name pl, const BannerLayout& at, AdCallBack cb) override { return Put("rect", pl, at, cb); }
    bool showNtCl(Name pl, const BannerLayout& at, bool, AdCallBack cb) override { return Put("ntcl", pl, at, cb); }
    void loadNtCl(Name pl, AdCallBack cb) override { Load("ntcl", pl, cb); }
    void loadCollapseBanner(Name pl, AdCallBack cb) override { Load("cl", pl, cb); }
    void hideBanner() override { ++hides; }
    void hideNtCl() override { ++collapsibleHides; }
    void destroyBanner() override { ++destroys; }

    void loadNative(Name pl, const Ref<AdsNativeObject>&, AdCallBack cb) override { Load("nt", pl, cb); }
    // Native ads go through Put like banners: the layout is reset to an empty one and the answer
    // comes from loadAnswer, not showAnswer.
    bool showNative(Name pl, const Ref<AdsNativeObject>&, bool, AdCallBack cb) override {
        return Put("nt", pl, {}, cb);
    }

    void loadFull(Name pl, AdCallBack cb) override { Load("full", pl, cb); }
    void loadNativeFull(Name pl, AdCallBack cb) override { Load("native", pl, cb); }
    void loadNativeIcFull(Name pl, AdCallBack cb) override { Load("icon", pl, cb); }
    void loadMultiNtFull(Name pl, bool, AdCallBack cb) override { Load("multi", pl, cb); }
    void loadFullRwInter(Name pl, AdCallBack cb) override { Load("rwinter", pl, cb); }
    void loadFullRwRw(Name pl, AdCallBack cb) override { Load("rwrw", pl, cb); }
    void loadOpenAd(Name pl, AdCallBack cb) override { Load("open", pl, cb); }
    void loadGift(Name pl, AdCallBack cb) override { Load("gift", pl, cb); }

    bool showFull(Name pl, const FullShow& how, AdCallBack cb) override { return Show("full", pl, how, cb); }
    bool showNativeFull(Name pl, const FullShow& how, AdCallBack cb) override { return Show("native", pl, how, cb); }
    bool showNativeIcFull(Name pl, const FullShow& how, AdCallBack cb) override { return Show("icon", pl, how, cb); }
    bool showMultiNtFull(Name pl, const FullShow& how, AdCallBack cb) override { return Show("multi", pl, how, cb); }
    bool showFullRwInter(Name pl, const FullShow& how, AdCallBack cb) override { return Show("rwinter", pl, how, cb); }
    bool showFullRwRw(Name pl, const FullShow& how, AdCallBack cb) override { return Show("rwrw", pl, how, cb); }
    bool showOpenAd(Name pl, const FullShow& how, AdCallBack cb) override { return Show("open", pl, how, cb); }
    // A gift comes with a bare delay, so it is wrapped in a FullShow and can be read from
    // show.timeDelay as for the other formats.
    bool showGift(Name pl, float delay, AdCallBack cb) override { return Show("gift", pl, {.timeDelay = delay}, cb); }

    int getFullLoaded(Name) override { return loaded; }
    int getNativeFullLoaded(Name) override { return loaded; }
    int getNativeIcFullLoaded(Name) override { return loaded; }
    int getMultiNtFullLoaded(Name) override { return loaded; }
    int getFullRwInterLoaded(Name) override { return loaded; }
    int getFullRwRwLoaded(Name) override { return loaded; }
    int getOpenAdLoaded(Name) override { return loaded; }
    int getGiftLoaded(Name) override { return loaded; }
    std::string getFullNetName() override { return netName; }
    std::string getGiftNetName() override { return netName; }

    std::string getname() override { return "fake"; }
    // Answers the latest show after the call has returned. Clear loadAnswer (banners, natives) or
    // showAnswer (full-screen ads, gifts) first if this is to be the only answer.
    void Report(AD_State state) { Call(showCb, state); }

private:
    // Networks begin enabled; a test that needs one switched off clears isEnable after Start.
    void AdsOnCreate() override { isEnable = true; }

    void Note(Texts& log, std::string_view format, Name pl) {
        // The prefix is adsType, which Build sets right after adding the adapter: network 10 asked
        // for a gift is noted as "10:gift".
        log.push_back(Concat(adsType, ":", format));
        placement = pl;
    }
    void Load(std::string_view format, Name pl, const AdCallBack& cb) {
        Note(loads, format, pl);
        // Stored before the answer is given, because the answer may lead to another request on
        // this adapter. Stored afterwards, the older callback would overwrite the newer one.
        loadCb = cb;
        if (loadAnswer) Call(cb, *loadAnswer);
    }
    bool Put(std::string_view format, Name pl, const BannerLayout& at, const AdCallBack& cb) {
        Note(shows, format, pl);
        layout = at;
        showCb = cb;
        if (loadAnswer) Call(cb, *loadAnswer);
        // Independent of the answer just given: with loaded at 0 and loadAnswer at AD_LOAD_OK the
        // caller hears of a success and still gets false.
        return loaded > 0;
    }
    bool Show(std::string_view format, Name pl, const FullShow& how, const AdCallBack& cb) {
        Note(shows, format, pl);
        show = how;
        showCb = cb;
        // Empty by default, so a full-screen ad stays open until a test calls Report.
        if (showAnswer) Call(cb, *showAnswer);
        return loaded > 0 && accepts;
    }
};

class AdManagerTest : public GameTest {
protected:
    // Stored settings that matter are written before this.
    void Start() {
        // Nothing of an earlier test in this process carries over.
        FIRhelper::flagLog4CheckErr = 0;
        // Reading the events empties their queue; the result is dropped on purpose.
        Events();
        // Inactive, so that it only holds the session's numbers.
        Object& sessionObject = Object::CreateRoot("Session");
        sessionObject.SetActive(false);
        SDKManager::Instance = sessionObject.Add<SDKManager>();
        // The session's numbers are set before the ads object is created, so that its components
        // find them when they start.
        SDKManager::Instance->counSessionGame = 1;
        // Copied once per Start, so a test that wants a new day sets isNewDay before calling Start
        // or Restart.
        SDKManager::Instance->flagNewDay = isNewDay;

        // Build fills ads and networks_, so neither may be used before this line.
        Template("Ads", [this](Object& root) { Build(root); }).Instantiate();
        Step();
        // Withdraws any banner request left from startup. The two logs are emptied after it, so a
        // test sees only its own requests. The hides counters are not reset.
        ads->hideBanner();
        Shows();
        Loads();
    }

    // Acts as a new launch: stored settings and the clock stay, while the manager, session and
    // fakes are made anew. Values set on a fake, such as loaded, are gone afterwards, and so are
    // references to it.
    void Restart() {
        ads->object.DestroyNow();
        SDKManager::Instance->object.DestroyNow();
        Start();
    }

    // Runs the remote parser's last step over the changed configuration.
    void Apply() { ads->configWithRegion(false); }
    // Looked up on each call, so it follows currConfig when the manager replaces it. Do not keep
    // the reference across such a change.
    ObjectAdsCf& Config() { return *ads->currConfig; }
    // Takes the network number, not a step code; at throws for a number that Build gave no slot.
    FakeAdapter& Net(int network) { return *networks_.at(network); }

    void FillAll() {
        for (auto& [network, adapter] : networks_) adapter->loaded = 1;
    }
    // The wall clock alone.
    static void Skip(double seconds) { Clock::Advance(TimeSpan::FromSeconds(seconds)); }

    // Each gives what happened since it was last asked.
    static Texts Shows() { return std::exchange(FakeAdapter::shows, {}); }
    static Texts Loads() { return std::exchange(FakeAdapter::loads, {}); }
    // States reach this list only from requests that were given listener as their callback.
    States Heard() { return std::exchange(heard_, {}); }
    static Texts Events() {
        Texts names;
        for (const QueueLogFir& event : std::exchange(FIRhelper::listWaitLog, {})) names.push_back(event.nameevent);
        return names;
    }
    static bool Has(const Texts& texts, const std::string& text) {
        return std::count(texts.begin(), texts.end(), text);
    }

    // Takes an entry of Shows.
    void Close(const std::string& shown) { Net(ParseInt(Split(shown, ':')[0])).Report(AD_CLOSE); }

    Ref<AdsHelper> ads;
    bool isNewDay = false;
    const AdCallBack listener = [this](AD_State state) { heard_.push_back(state); };

private:
    void Build(Object& root) {
        // Sits on the same object as the manager, so both go when Restart destroys that object.
        root.Add<AdsProcessCB>();
        ads = root.Add<AdsHelper>();
        ads->obWaitAd = root.AddChild("Wait");
        ads->obWaitAd->SetActive(false);
        // A real component rather than a fake, so what goes through it does not appear in Shows or
        // Loads.
        ads->adsAdmob = root.Add<AdsAdmob>();
        // Pairs each network number with a pointer to the manager's member, so that one loop can
        // fill them all. Number 0 is adsAdmobMy, not the adsAdmob set above.
        const std::pair<int, Ref<AdsBase> AdsHelper::*> slots[] = {
            {0, &AdsHelper::adsAdmobMy},       {1, &AdsHelper::adsFb},       {3, &AdsHelper::adsIron},
            {6, &AdsHelper::adsApplovinMax},   {8, &AdsHelper::adsMyTarget}, {10, &AdsHelper::adsAdmobMyLower},
            {60, &AdsHelper::adsApplovinMaxMy}};
        for (const auto& [network, slot] : slots) {
            networks_[network] = root.Add<FakeAdapter>();
            networks_[network]->adsType = network;
            (*ads).*slot = networks_[network];
        }
    }

    std::map<int, Ref<FakeAdapter>> networks_;
    States heard_;
};
