// Each network's adapter in the start-up scene, against the desktop's plugins.
#include "game/ads/adapter/ads_base.h"
#include "game/ads/ads_helper.h"
#include "game/ads_networks/level_play/ads_iron.h"
#include "game/ads_networks/max/ads_max_my_bridge.h"
#include "game/ads_networks/my_target/ads_my_target_bridge.h"
#include "game/services/services_fixture.h"
#include "platform/level_play.h"
#include "support/log_lines.h"

namespace {

using States = std::vector<AD_State>;

class NetworksTest : public ServicesTest {
protected:
    // Each test is a new launch of the game, also where tests share a process.
    void SetUp() override { AdsIron::ForgetProcess(); }

    // Until the last answer is one of these.
    bool HearUntil(std::initializer_list<AD_State> ends, double seconds = 12) {
        // Only the last answer counts, and one that is already there ends the wait at once. Tests
        // that wait for the same answer twice therefore clear the list in between.
        return PlayUntil([&] { return !heard.empty() && std::ranges::count(ends, heard.back()) > 0; }, seconds);
    }
    // The slot is a pointer to a member, so tables of cases can name an adapter before the launch
    // has created it.
    static AdsBase& Adapter(Ref<AdsBase> AdsHelper::*slot) { return *((*AdsHelper::Instance).*slot); }

    States heard;
    const AdCallBack listener = [this](AD_State state) { heard.push_back(state); };
};

// One full-screen format of one network. An empty load means that the ad is loaded some other way,
// and an empty show means that it goes through showGift.
struct FullScreenCase {
    const char* name;
    Ref<AdsBase> AdsHelper::*slot;
    void (AdsBase::*load)(const std::string&, AdCallBack);
    bool (AdsBase::*show)(const std::string&, const FullShow&, AdCallBack);
    // When this list starts with AD_LOAD_OK the test loads the ad and waits for it; otherwise it
    // goes straight to the show.
    States answers;
    const char* counter;  // the last of its impression's events, or none
};

// Takes every case through load, show and close in a single launch, then compares the answers and
// the impression events. Since the counts keep growing from case to case, each case measures the
// difference.
TEST_F(NetworksTest, EachNetworkLoadsShowsAndCountsItsFullScreenAds) {
    using A = AdsHelper;
    using B = AdsBase;
    const States plain = {AD_LOAD_OK, AD_SHOW, AD_CLOSE};
    const States rewarded = {AD_LOAD_OK, AD_SHOW, AD_REWARD_OK, AD_CLOSE};
    // showGift takes a delay where the others take a FullShow, and loadMultiNtFull has an
    // additional flag, so neither fits the table's member pointers and both are wrapped.
    const auto gift = [](B& adapter, const std::string& placement, const FullShow& how, AdCallBack cb) {
        return adapter.showGift(placement, how.timeDelay, std::move(cb));
    };
    const auto multi = [](B& adapter, const std::string& placement, AdCallBack cb) {
        adapter.loadMultiNtFull(placement, false, std::move(cb));
    };
    const FullScreenCase cases[] = {
        {"admob", &A::adsAdmobMy, &B::loadFull, &B::showFull, plain, "show_ads_full_imp_0"},
        {"admob gift", &A::adsAdmobMy, &B::loadGift, nullptr, rewarded, "show_ads_reward_imp_0"},
        {"admob rewarded inter", &A::adsAdmobMy, &B::loadFullRwInter, &B::showFullRwInter, rewarded,
         "show_ads_full_rwin_imp_0"},
        {"admob rewarded full", &A::adsAdmobMy, &B::loadFullRwRw, &B::showFullRwRw, rewarded,
         "show_ads_full_rwrw_imp_0"},
        {"admob native", &A::adsAdmobMy, &B::loadNativeFull, &B::showNativeFull, plain, "show_ads_full_imp_0_nt"},
        {"admob icon", &A::adsAdmobMy, &B::loadNativeIcFull, &B::showNativeIcFull, plain, "show_ads_full_imp_0_nt"},
        {"admob multi", &A::adsAdmobMy, nullptr, &B::showMultiNtFull, plain, "show_ads_full_imp_0_nt"},
        {"admob app-open", &A::adsAdmobMy, &B::loadOpenAd, &B::showOpenAd, plain, "show_ads_full_imp_0_oad"},
        // The manager has loaded it at the start.
        {"admob low", &A::adsAdmobMyLower, nullptr, &B::showFull, {AD_SHOW, AD_CLOSE}, "show_ads_full_imp_10"},
        {"meta native", &A::adsFb, &B::loadNativeFull, &B::showNativeFull, plain, "show_ads_full_imp_1_nt"},
        {"meta icon", &A::adsFb, &B::loadNativeIcFull, &B::showNativeIcFull, plain, "show_ads_full_imp_1_nt"},
        {"max app-open", &A::adsApplovinMaxMy, &B::loadOpenAd, &B::showOpenAd, plain, "show_ads_full_imp_6_oad"},
        {"max native", &A::adsApplovinMaxMy, &B::loadNativeFull, &B::showNativeFull, plain, "show_ads_full_imp_6_nt"},
        {"mytarget", &A::adsMyTarget, &B::loadFull, &B::showFull, plain, nullptr},
        {"yandex", &A::adsMyYandex, &B::loadFull, &B::showFull, plain, nullptr},
        {"mytarget gift", &A::adsMyTarget, &B::loadGift, nullptr, rewarded, nullptr},
        {"yandex gift", &A::adsMyYandex, &B::loadGift, nullptr, rewarded, nullptr},
    };
    // The setting has to be there before the launch, as it gives the multi format its ad id.
    Launch("set cf_placement_mntfull \"full_default,-1,ca-app-pub-7/1\"");
    for (const FullScreenCase& each : cases) {
        SCOPED_TRACE(each.name);
        heard.clear();
        const int totals = Calls("backend.event(show_ads_total_imp,");
        // The comma closes the event's name. Without it, show_ads_full_imp_0 would also count
        // show_ads_full_imp_0_nt and show_ads_full_imp_0_oad.
        const int counters = each.counter ? Calls(Concat("backend.event(", each.counter, ",")) : 0;
        AdsBase& adapter = Adapter(each.slot);
        if (each.load) {
            (adapter.*each.load)("level_up", listener);
        } else if (each.slot == &A::adsAdmobMy) {
            // Two cases have no load function. The slot tells them apart: the main AdMob adapter
            // loads the multi format here, while the low one already has its ad.
            multi(adapter, "level_up", listener);
        }
        // This reads as "if the first expected answer is a load, wait for it".
        ASSERT_TRUE(each.answers.front() != AD_LOAD_OK || HearUntil({AD_LOAD_OK, AD_LOAD_FAIL}));
        const FullShow how{.timeClose = 2};
        ASSERT_TRUE(each.show ? (adapter.*each.show)("level_up", how, listener)
                              : gift(adapter, "level_up", how, listener));
        ASSERT_TRUE(HearUntil({AD_CLOSE, AD_SHOW_FAIL}));
        EXPECT_EQ(heard, each.answers);
        // A network without a counter of its own leaves the total alone as well.
        EXPECT_EQ(Calls("backend.event(show_ads_total_imp,") - totals, each.counter ? 1 : 0);
        if (each.counter) EXPECT_EQ(Calls(Concat("backend.event(", each.counter, ",")) - counters, 1);
    }
}

TEST_F(NetworksTest, AllOfMetasIdsFailInOrderBeforeTheLoadFails) {
    // Three ids and three refusals in a row, so that no id is left to fill the request.
    Launch("device adapters.meta.android_native_full_id \"meta-a1;meta-b2;meta-c3\"\nstandin meta nofill 3");
    AdsBase& meta = Adapter(&AdsHelper::adsFb);
    meta.loadNativeFull("level_up", listener);
    // The second request comes while the first is running. It starts nothing and its listener is
    // never called, which the count of three plugin loads below confirms.
    meta.loadNativeFull("level_up", [](AD_State) { ADD_FAILURE() << "a load while loading is answered"; });
    ASSERT_TRUE(PlayUntil([] { return Calls("meta.onLoadFail(3, full_default, meta-c3") > 0; }));
    EXPECT_EQ(CallsWith("meta.loadNativeFull(").size(), 3u);
    EXPECT_EQ(Calls("meta.loadNativeFull(full_default, meta-b2"), 1);
    // When the last id has failed the listener still knows nothing. The failure follows within a
    // second and a half, so callers must not expect it in the same frame.
    EXPECT_TRUE(heard.empty());
    ASSERT_TRUE(HearUntil({AD_LOAD_FAIL}, 1.5));
    EXPECT_EQ(heard, States{AD_LOAD_FAIL});
}

// Meta leaves the formats that it does not serve unanswered, and MAX fails them; neither shows them.
TEST_F(NetworksTest, TheFormatsANetworkDoesNotServeAreRefused) {
    Launch();
    // States(3, AD_LOAD_FAIL) is a list of three failures, set against the six calls below.
    for (const auto& [slot, answer] :
         {std::pair{&AdsHelper::adsFb, States{}}, std::pair{&AdsHelper::adsApplovinMaxMy, States(3, AD_LOAD_FAIL)}}) {
        AdsBase& adapter = Adapter(slot);
        SCOPED_TRACE(adapter.getname());
        heard.clear();
        adapter.loadBanner("bn_menu", listener);
        adapter.loadFull("level_up", listener);
        adapter.loadGift("shop", listener);
        EXPECT_FALSE(adapter.showBanner("bn_menu", {}, false, listener));
        EXPECT_FALSE(adapter.showFull("level_up", {}, listener));
        EXPECT_FALSE(adapter.showGift("shop", 0, listener));
        // Late answers get two seconds to come in, so that Meta's empty list means no answer at
        // all and not just none yet.
        Play(2);
        EXPECT_EQ(heard, answer);
    }
}

TEST_F(NetworksTest, MaxAnswersADelayedShowThatItsPluginRefuses) {
    Launch();
    AdsBase& max = Adapter(&AdsHelper::adsApplovinMaxMy);
    max.loadNativeFull("level_up", {});
    ASSERT_TRUE(PlayUntil([&] { return max.getNativeFullLoaded("level_up") == 1; }));
    // True only means that the show was accepted. The plugin is asked a second later, and whatever
    // goes wrong by then can reach the caller only through the listener.
    ASSERT_TRUE(max.showNativeFull("level_up", {.timeDelay = 1}, listener));
    // Another show takes the ad before the delayed one asks for it.
    ASSERT_TRUE(max.showNativeFull("level_up", {}, {}));
    ASSERT_TRUE(HearUntil({AD_SHOW_FAIL}, 2));
    EXPECT_EQ(heard, States{AD_SHOW_FAIL});
}

// Meta's ad stays loaded while it is up, and is not shown twice.
TEST_F(NetworksTest, MetaShowsAnAdOnceUntilItCloses) {
    Launch();
    AdsBase& meta = Adapter(&AdsHelper::adsFb);
    // Without a loaded ad the show is refused, and silently: the list checked at the end has no
    // trace of this call or of the second one.
    EXPECT_FALSE(meta.showNativeFull("level_up", {}, listener));
    meta.loadNativeFull("level_up", {});
    ASSERT_TRUE(PlayUntil([&] { return meta.getNativeFullLoaded("level_up") == 1; }));
    ASSERT_TRUE(meta.showNativeFull("level_up", {.timeClose = 2}, listener));
    EXPECT_EQ(meta.getNativeFullLoaded("level_up"), 1);
    // Being loaded is not enough for a show, since the ad that is up still reads 1. The refusal
    // comes before the plugin is called, hence the single call below.
    EXPECT_FALSE(meta.showNativeFull("level_up", {}, listener));
    EXPECT_EQ(Calls("meta.showNativeFull("), 1);
    ASSERT_TRUE(HearUntil({AD_CLOSE, AD_SHOW_FAIL}));
    EXPECT_EQ(heard, (States{AD_SHOW, AD_CLOSE}));
    EXPECT_EQ(meta.getNativeFullLoaded("level_up"), 0);
}

// MAX names the network that filled an app-open ad; its native ads leave the name alone.
TEST_F(NetworksTest, MaxNamesTheNetworkOfItsAppOpenAd) {
    Launch();
    AdsBase& max = Adapter(&AdsHelper::adsApplovinMaxMy);
    // Until an ad has named its network, the adapter gives its own name.
    EXPECT_EQ(max.getFullNetName(), "max");
    AdsMaxMyBridge::events.Post(PluginFormat::AppOpen, PluginEvent::Loaded,
                                {.placement = "openad_default", .adsId = "max-open-1", .adNet = "Pangle"});
    // Posted second on purpose: if native ads set the name too, it would end up as Mintegral.
    AdsMaxMyBridge::events.Post(PluginFormat::NativeFull, PluginEvent::Loaded,
                                {.placement = "full_default", .adsId = "max-native-1", .adNet = "Mintegral"});
    // Posted events are delivered as frames pass, so nothing can be read before these steps.
    Step(kFramesForAnswers);
    EXPECT_EQ(max.getFullNetName(), "Pangle");
    // The event was for openad_default, yet full_resume counts as loaded: a placement without ids
    // of its own uses the default one.
    EXPECT_EQ(max.getOpenAdLoaded("full_resume"), 1);
}

TEST_F(NetworksTest, YandexSpendsItsAdAtTheShowAndMyTargetAtTheClose) {
    Launch();
    // The number is what getFullLoaded gives while the ad is on screen. Code that asks it in order
    // to decide on the next load gets different answers from the two networks.
    for (const auto& [slot, loadedWhileShown] :
         {std::pair{&AdsHelper::adsMyTarget, 1}, std::pair{&AdsHelper::adsMyYandex, 0}}) {
        AdsBase& adapter = Adapter(slot);
        adapter.loadFull("full_splash", {});
        ASSERT_TRUE(PlayUntil([&] { return adapter.getFullLoaded("full_splash") == 1; }));
        ASSERT_TRUE(adapter.showFull("full_splash", {}, listener));
        // The list is not cleared between the networks. That works because the first one leaves
        // AD_CLOSE at its end, so this wait still needs a new AD_SHOW.
        ASSERT_TRUE(HearUntil({AD_SHOW}));
        EXPECT_EQ(adapter.getFullLoaded("full_splash"), loadedWhileShown) << adapter.getname();
        ASSERT_TRUE(HearUntil({AD_CLOSE}));
        EXPECT_EQ(adapter.getFullLoaded("full_splash"), 0);
    }
}

TEST_F(NetworksTest, AMyTargetBannerLoadsByShowingAndThenShowsAtOnce) {
    Launch();
    AdsBase& myTarget = Adapter(&AdsHelper::adsMyTarget);
    const BannerLayout top{.pos = AD_BANNER_POS::TOP, .width = 320};
    // False here means "not yet": the call has started a load by asking the plugin to show the
    // first id at the top, which it writes as position 0.
    EXPECT_FALSE(myTarget.showBanner("bn_menu", top, false, listener));
    EXPECT_EQ(Calls("mytarget.showBanner(900101, 0, 320"), 1);
    // A second request moves the banner that is loading, and is not answered.
    EXPECT_FALSE(myTarget.showBanner("bn_menu", {.pos = AD_BANNER_POS::BOTTOM, .width = 320}, false, listener));
    EXPECT_EQ(Calls("mytarget.setBannerPos(1, 320"), 1);
    ASSERT_TRUE(HearUntil({AD_LOAD_OK, AD_LOAD_FAIL}));
    // Two requests were made, but the listener has one answer, for the load that they share.
    EXPECT_EQ(heard, States{AD_LOAD_OK});

    heard.clear();
    myTarget.hideBanner();
    // The banner is still loaded after being hidden, so the show succeeds and answers within the
    // call.
    EXPECT_TRUE(myTarget.showBanner("bn_menu", top, false, listener));
    EXPECT_EQ(heard, States{AD_SHOW});
    EXPECT_EQ(Calls("mytarget.showBanner(900101"), 2);
}

// An id that has filled a banner once stands in for those that fail before it.
TEST_F(NetworksTest, AMyTargetBannerFallsBackOnAnIdThatHasLoaded) {
    Launch();
    AdsBase& myTarget = Adapter(&AdsHelper::adsMyTarget);
    // In both rounds the first id fails. In the first round 900102 is asked and fills the banner;
    // in the second it is known to have filled one and is not asked again. This makes two calls,
    // one call and none for the three ids.
    for (int load = 0; load < 2; ++load) {
        Run("standin mytarget nofill 1");
        heard.clear();
        myTarget.loadBanner("bn_menu", listener);
        ASSERT_TRUE(HearUntil({AD_LOAD_OK, AD_LOAD_FAIL}));
        EXPECT_EQ(heard, States{AD_LOAD_OK});
    }
    EXPECT_EQ(Calls("mytarget.showBanner(900101"), 2);
    EXPECT_EQ(Calls("mytarget.showBanner(900102"), 1);
    EXPECT_EQ(Calls("mytarget.showBanner(900103"), 0);
}

struct PrivacyCase {
    int age;
    // Parts of client calls: those in told must appear exactly once, those in untold not at all.
    std::vector<std::string> told, untold;
};

class LevelPlayPrivacyTest : public NetworksTest, public testing::WithParamInterface<PrivacyCase> {};

TEST_P(LevelPlayPrivacyTest, TheChildsAgeIsToldBeforeTheClientStarts) {
    const PrivacyCase& each = GetParam();
    // The age is stored before the launch, because the client is told about it while it starts.
    Launch(Concat("set mem_age_child ", each.age));
    // This one does not depend on the age, so it is expected in every case.
    EXPECT_EQ(Calls("levelplay.SetMetaData(do_not_sell, true"), 1);
    for (const std::string& call : each.told) EXPECT_EQ(Calls(call), 1) << call;
    for (const std::string& call : each.untold) EXPECT_EQ(Calls(call), 0) << call;
    const std::vector<std::string> lines = desktop::StandIns::Get().calls.Lines();
    // Gives the position of the first call that contains the text. Both positions compared below
    // come from the same copied list, so the smaller one is the earlier call.
    const auto first = [&](std::string_view part) {
        return std::ranges::find_if(lines, [&](const std::string& line) { return Contains(line, part); });
    };
    EXPECT_LT(first("levelplay.SetMetaData"), first("levelplay.Initialize"));
}

// At 4 the client is told nothing about children, neither yes nor no. At 9 it gets the child flag,
// the device id opt-out and a refused consent. At 30 it gets only the flag, set to false.
INSTANTIATE_TEST_SUITE_P(
    Ages, LevelPlayPrivacyTest,
    testing::Values(PrivacyCase{4, {}, {"is_child_directed", "SetConsent(false"}},
                    PrivacyCase{9, {"is_child_directed, true", "is_deviceid_optout, true", "SetConsent(false"}, {}},
                    PrivacyCase{30, {"is_child_directed, false"}, {"is_deviceid_optout"}}));

TEST_F(NetworksTest, LevelPlayWaitsForConsentOrHalfAMinute) {
    // Made before the launch, so that it hears what the client logs while starting.
    const LogLines log;
    // The consent form never answers here, which leaves the time limit as the only thing that can
    // start the client.
    Run("standin consent silent\nremote clear\nset time_splash_scr 100000\nlaunch");
    Play(5);
    EXPECT_EQ(Calls("levelplay.Initialize"), 0);
    // A show before the client has started is answered at once with a failed load; it is not
    // queued for later.
    EXPECT_FALSE(AdsHelper::Instance->adsIron->showGift("gift_default", 0, listener));
    EXPECT_EQ(heard, States{AD_LOAD_FAIL});
    // Five seconds have passed already, so the client must be up by the 35th.
    ASSERT_TRUE(PlayUntil([] { return Calls("levelplay.initSucceeded") > 0; }, 30));
    // Reading back the default shows that no consent was stored: the client started without one.
    EXPECT_EQ(Settings::GetInt("mem_ss_consent_ir", -1), -1);
    // The start of the client is logged in so many words, without the key that it was given.
    EXPECT_EQ(log.Count("diror: ads iron init ironsdk"), 1);
    EXPECT_FALSE(log.Holds(Concat("ironsdk appKey=", AdsHelper::Instance->adsIron->appId)));
}

}  // namespace

namespace {

// Each network of the circle gets its turn, and all but myTarget and Yandex count their impressions.
TEST_F(NetworksTest, TheInterstitialCircleRotatesThroughEveryNetwork) {
    Launch(Remote("ads_full_android", R"({"default":{"step_show_full":"cir:0,10,20,22,23,24,25,60,70,8,9,3#re:0",)"
                                      R"("fullDeltatime":5,"fullTimeStart":0,"fullImgDeltatime":5}})") +
           Remote("cf_ids_placement", R"({"cf_multintfull":"full_default"})"));
    Play(20);
    // Network 3 stands last in the circle, so its first impression means that the others have had
    // their turn. The 32 turns are a limit, with room for turns in which no ad is shown.
    for (int turn = 0; turn < 32 && Calls("backend.event(show_ads_full_imp_3,") == 0; ++turn) {
        heard.clear();
        if (AdsHelper::Instance->showFull("level_up", 1, listener, {.ischecknumover = false})) {
            // A turn can end with the answers of a second ad, which is why the endings with a 2
            // are accepted too.
            EXPECT_TRUE(HearUntil({AD_CLOSE, AD_SHOW_FAIL, AD_CLOSE2, AD_SHOW_FAIL2}));
        }
        Play(8);
    }
    for (const char* counter :
         {"imp_10", "imp_0_nt", "rwin_imp_0", "rwrw_imp_0", "imp_6_nt", "imp_1_nt", "8", "9", "imp_3"}) {
        EXPECT_GT(Calls(Concat("backend.event(show_ads_full_", counter, ",")), 0) << counter;
    }
    // Their plain events 8 and 9 were found above, so these networks did take their turns and are
    // only missing from the impressions.
    EXPECT_EQ(Calls("backend.event(show_ads_full_imp_8,"), 0);
    EXPECT_EQ(Calls("backend.event(show_ads_full_imp_9,"), 0);
}

// Four rewarded ads in a row come from four networks, and each pays once.
TEST_F(NetworksTest, TheRewardedCircleRotatesAndEachNetworkPaysOnce) {
    Launch(Remote("ads_region_android", R"({"default":{"step_show_gift":"cir:0,3,8,9#re:0"}})"));
    Play(20);
    int rewards = 0;
    for (int turn = 0; turn < 4; ++turn) {
        heard.clear();
        // Each turn must show an ad. One that was skipped would leave a network without its turn,
        // and the counts of one each would no longer hold.
        ASSERT_EQ(AdsHelper::Instance->showGift("level_up", 1, listener), kGiftShown) << turn;
        ASSERT_TRUE(HearUntil({AD_CLOSE, AD_SHOW_FAIL}));
        // The rewards are added up over all turns, because the answers are cleared at the start of
        // each.
        rewards += static_cast<int>(std::ranges::count(heard, AD_REWARD_OK));
        Play(8);
    }
    EXPECT_EQ(rewards, 4);
    for (const char* network : {"0", "3", "8", "9"}) {
        EXPECT_EQ(Calls(Concat("backend.event(show_ads_reward_", network, ",")), 1) << network;
    }
}

// Second ads are app-open ads from AdMob and MAX, which pay but leave the impression counters alone.
TEST_F(NetworksTest, SecondAdsComeFromAdMobAndMaxWithoutCounters) {
    // First ads come from network 3 alone, so the AdMob and MAX shows counted below can only be
    // second ads.
    Launch(Remote("ads_region2_android", R"({"default":{"full2SessionTime":0,"full2Step":"cir:21,61#re:20"}})") +
           Remote("ads_full_android", R"({"default":{"step_show_full":"cir:3#re:0","fullDeltatime":5,)"
                                      R"("fullTimeStart":0,"fullImgDeltatime":5}})"));
    Play(20);
    for (int turn = 0; turn < 8; ++turn) {
        heard.clear();
        if (AdsHelper::Instance->showFull("level_up", 1, listener, {.ischecknumover = false})) {
            // The wait is longer than usual, since one turn may hold two ads in a row.
            EXPECT_TRUE(HearUntil({AD_CLOSE2, AD_SHOW_FAIL2, AD_CLOSE, AD_SHOW_FAIL}, 20));
        }
        Play(8);
    }
    // Here too the comma matters: it keeps show_ads_full2_open apart from show_ads_full2_open6.
    const int admob = Calls("backend.event(show_ads_full2_open,"), max = Calls("backend.event(show_ads_full2_open6,");
    EXPECT_GT(admob, 0);
    EXPECT_GT(max, 0);
    // The ending _oad marks the impression of an app-open ad shown as a first ad, so second ads
    // must not produce it.
    EXPECT_EQ(Calls("_oad,"), 0);
    // Every impression pays, and only the first ads and the banners count theirs.
    const int counted = Calls("backend.event(show_ads_total_imp,") + Calls("backend.event(show_ads_bn,");
    // With 8 first ads, 3 banner impressions and 6 second ads there would be 17 paid impressions,
    // 11 of them counted, and the 6 left over are the second ads.
    EXPECT_EQ(Calls("backend.event(ad_impression,") - counted, admob + max);
}

TEST_F(NetworksTest, TheMessageHooksSpeakForTheirPlugin) {
    Launch();
    // The events outlive the test, and must not call it afterwards.
    const Referable listening;
    std::vector<AdNotice> heardByMyTarget;
    int heardByYandex = 0;
    // Both bridges listen for the same two events, so a message that reached the wrong plugin's
    // listeners would be noticed.
    for (PluginEvent event : {PluginEvent::LoadFail, PluginEvent::Paid}) {
        AdsMyTargetBridge::events.Add(listening, PluginFormat::Interstitial, event,
                                      [&](const AdNotice& notice) { heardByMyTarget.push_back(notice); });
        AdsMyYandexBridge::events.Add(listening, PluginFormat::Interstitial, event,
                                      [&](const AdNotice&) { ++heardByYandex; });
    }
    AdsMyTargetBridge::Instance->object.Send("iOSCBonFullLoadFail", {.text = "no fill"});
    // Two messages are sent but one notice is expected: the paid message raises no event.
    AdsMyTargetBridge::Instance->object.Send("iOSCBFullPaid", {.text = "0.1"});
    Step(kFramesForAnswers);
    ASSERT_EQ(heardByMyTarget.size(), 1u);
    EXPECT_EQ(heardByMyTarget[0].err, "no fill");
    EXPECT_EQ(heardByYandex, 0);
}

TEST_F(NetworksTest, AClearedAdIsGivenBackToThePlugin) {
    Launch();
    AdsBase& admob = Adapter(&AdsHelper::adsAdmobMy);
    admob.loadGift("shop", listener);
    ASSERT_TRUE(HearUntil({AD_LOAD_OK}));
    EXPECT_EQ(admob.getGiftLoaded("shop"), 1);
    admob.clearCurrGift("shop");
    EXPECT_EQ(admob.getGiftLoaded("shop"), 0);
    // The caller says shop, while the plugin hears gift_default, the placement that shop falls
    // back on. The adapter forgets the ad and tells the plugin to do the same.
    EXPECT_EQ(Calls("admob.clearCurrGift(gift_default)"), 1);
}

// Ids of three characters or fewer are not ids, and a placement left without any fails its loads at once.
TEST_F(NetworksTest, LevelPlayFailsALoadThatHasNoIds) {
    Launch("device adapters.levelPlay.android_bn_id \"a;b;c;d\"\ndevice adapters.levelPlay.android_full_id \"abc\"");
    AdsBase& iron = Adapter(&AdsHelper::adsIron);
    iron.loadBanner("bn_menu", listener);
    EXPECT_FALSE(iron.showBanner("bn_menu", {}, false, listener));
    iron.loadFull("level_up", listener);
    // The banner's load, its show and the interstitial's load fail once each, and within the call,
    // as no frame has passed.
    EXPECT_EQ(heard, States(3, AD_LOAD_FAIL));
    // A placement still marked as loading could turn away later requests, so the mark must be off
    // after such a failure.
    EXPECT_FALSE(iron.getPlBanner("bn_menu", AdsBase::kPlainBanner)->isLoading);
    EXPECT_FALSE(iron.getPlFull("level_up", false)->isLoading);
    EXPECT_EQ(Calls("levelplay.banner.Load("), 0);
}

// The client may send the reward before the close or after it. A close without a reward waits for one.
TEST_F(NetworksTest, LevelPlayPaysARewardThatComesEitherSideOfTheClose) {
    Launch();
    AdsBase& iron = Adapter(&AdsHelper::adsIron);
    platform::LevelPlay& client = platform::LevelPlay::Get();
    // The client's events are raised by hand, which lets each case choose their order.
    const auto closed = [&] { client.rewardedClosed.Raise({}); };
    const auto rewarded = [&] { client.rewarded.Raise({}); };
    struct Case {
        const char* name;
        std::vector<std::function<void()>> events;
        States answers;
    };
    // With the close first, the adapter holds it back until the reward comes, so the listener
    // hears the reward before the close in both orders. With a close alone it hears nothing in
    // these first frames.
    const Case cases[] = {
        {"reward first", {rewarded, closed}, {AD_REWARD_OK, AD_CLOSE}},
        {"close first", {closed, rewarded}, {AD_REWARD_OK, AD_CLOSE}},
        {"no reward", {closed}, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        iron.loadGift("shop", {});
        ASSERT_TRUE(PlayUntil([&] { return iron.getGiftLoaded("shop") == 1; }));
        heard.clear();
        ASSERT_TRUE(iron.showGift("shop", 0, listener));
        // Ahead of the client's own events, which come when its ad ends.
        for (const auto& event : each.events) event();
        Step(2);
        // The show's own answer may or may not have come by now, and the order of the other two is
        // what matters.
        std::erase(heard, AD_SHOW);
        EXPECT_EQ(heard, each.answers);
        // The ad's real end must pass before the next case, or its events would mix with those
        // raised by hand. Clearing the calls keeps the next wait from finding this close again.
        ASSERT_TRUE(PlayUntil([] { return Calls("levelplay.rewarded.closed") > 0; }));
        desktop::StandIns::Get().calls.Clear();
        Play(3);
    }
}

// A banner that moves is destroyed, and loads again from the first id a moment later.
TEST_F(NetworksTest, ALevelPlayBannerThatMovesLoadsAgain) {
    Launch();
    AdsBase& iron = Adapter(&AdsHelper::adsIron);
    const BannerLayout top{.pos = AD_BANNER_POS::TOP, .width = 320};
    EXPECT_FALSE(iron.showBanner("bn_menu", top, false, listener));
    ASSERT_TRUE(HearUntil({AD_LOAD_OK, AD_LOAD_FAIL}));
    EXPECT_EQ(heard, States{AD_LOAD_OK});
    // Asked again at the same place, the loaded banner is shown as it is.
    EXPECT_TRUE(iron.showBanner("bn_menu", top, false, listener));

    heard.clear();
    const int loads = Calls("levelplay.banner.Load(");
    // A new position gives up the loaded banner: it is destroyed within the call, and the result
    // is false as for a first load.
    EXPECT_FALSE(iron.showBanner("bn_menu", {.pos = AD_BANNER_POS::BOTTOM, .width = 320}, false, listener));
    EXPECT_EQ(Calls("levelplay.banner.Destroy("), 1);
    Play(0.2);
    // No load after 0.2 seconds and one after 0.3, so the pause lies between the two.
    EXPECT_EQ(Calls("levelplay.banner.Load(") - loads, 0);
    Play(0.1);
    EXPECT_EQ(Calls("levelplay.banner.Load(") - loads, 1);
    ASSERT_TRUE(HearUntil({AD_LOAD_OK, AD_LOAD_FAIL}));
    EXPECT_EQ(heard, States{AD_LOAD_OK});
}

TEST_F(NetworksTest, LevelPlaysFirstFailingIdEndsTheInterstitialLoad) {
    // The manager's own loads go elsewhere.
    Begin("device adapters.levelPlay.android_full_id \"lp-full-1;lp-full-2;lp-full-3\"\n" +
          Remote("ads_full_android", R"({"default":{"step_show_full":"cir:0#re:0"}})"));
    ASSERT_TRUE(PlayUntil([] { return Calls("levelplay.initSucceeded") > 0; }));
    // The client's start is let through before the refusal is set up, so that the refusal meets
    // the load made by this test.
    Step(kFramesForAnswers);
    Run("standin levelplay nofill 1");
    AdsBase& iron = Adapter(&AdsHelper::adsIron);
    iron.loadFull("level_up", listener);
    // All three ids are asked at once, not one after another, so one can fail while the others are
    // still loading.
    EXPECT_EQ(Calls("levelplay.interstitial.Load("), 3);
    ASSERT_TRUE(HearUntil({AD_LOAD_OK, AD_LOAD_FAIL}));
    EXPECT_EQ(heard, States{AD_LOAD_FAIL});
    // The listener has its failure, but the other ids go on and one of them makes the placement
    // ready. No second answer follows, so only getFullLoaded tells of it.
    ASSERT_TRUE(PlayUntil([&] { return iron.getFullLoaded("level_up") == 1; }));
    EXPECT_EQ(heard, States{AD_LOAD_FAIL});

    ASSERT_TRUE(iron.showFull("level_up", {}, listener));
    // The first id was the one refused, so the show uses the next one in the list.
    EXPECT_EQ(CallsWith("levelplay.interstitial.Show("),
              std::vector<std::string>{"levelplay.interstitial.Show(lp-full-2, level_up)"});
    ASSERT_TRUE(HearUntil({AD_CLOSE}));
    EXPECT_EQ(heard, (States{AD_LOAD_FAIL, AD_SHOW, AD_CLOSE}));
}

// When every id of one network fails, the next network is asked a second after the last failure.
TEST_F(NetworksTest, TheNextNetworkIsAskedASecondAfterTheLastIdFails) {
    Launch("set cf_placement_gift \"gift_shop,-1,ca-app-pub-4/1;ca-app-pub-4/2;ca-app-pub-4/3\"\n" +
           Remote("ads_region_android", R"({"default":{"step_show_gift":"cir:0,8#re:0"}})"));
    // The loads of the launch finish first; otherwise they could use up the three refusals set
    // next.
    Play(5);
    Run("standin admob nofill 3");
    // myTarget may have loaded at the start, so only loads beyond this number count as the circle
    // moving on.
    const int myTargetLoads = Calls("mytarget.loadGift(");
    AdsHelper::Instance->loadGift4ThisTurn("shop", kAnyAdLevel, listener);
    ASSERT_TRUE(PlayUntil([] { return Calls("admob.onLoadFail(5, gift_shop, ca-app-pub-4/3") > 0; }));
    EXPECT_EQ(CallsWith("admob.loadGift(gift_shop"),
              (std::vector<std::string>{"admob.loadGift(gift_shop, ca-app-pub-4/1)",
                                        "admob.loadGift(gift_shop, ca-app-pub-4/2)",
                                        "admob.loadGift(gift_shop, ca-app-pub-4/3)"}));
    Play(0.8);
    EXPECT_EQ(Calls("mytarget.loadGift(") - myTargetLoads, 0);
    // None after 0.8 seconds and one within the next half second puts the pause between 0.8 and
    // 1.3 seconds.
    ASSERT_TRUE(PlayUntil([&] { return Calls("mytarget.loadGift(") > myTargetLoads; }, 0.5));
}

}  // namespace
