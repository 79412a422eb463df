// The AdMob plugin's bridge: the calls that go down to the plugin, and every notice that comes back up from its
// callback object to the adapter's handlers.
#include "engine/scene/object.h"
#include "game/ads/ads_helper.h"
#include "game/ads_admob/ads_admob_my.h"
#include "game/ads_admob/bridge/ads_admob_my_bridge.h"
#include "game/services/services_fixture.h"

namespace {

using platform::JavaArgs;
using platform::JavaObject;
using platform::JavaValue;
using Texts = std::vector<std::string>;
using enum PluginFormat;

constexpr auto kKey = "ev_slot";
constexpr auto kId = "ca-app-pub-ev/1";

// Serves the desktop's plugins, and keeps the callback object that the game gave the first AdMob plugin.
class CallbackTap : public platform::JavaHost {
public:
    explicit CallbackTap(platform::JavaHost& served) : served_(served) {}

    JavaObject Activity() override { return served_.Activity(); }
    JavaObject Construct(std::string_view className, const JavaArgs& args) override {
        if (className == "zivozu.plugin.myads.adsmob.AdsAdmobMy" && !admob) admob = args.at(1).As<JavaObject>();
        return served_.Construct(className, args);
    }
    JavaValue InvokeStatic(std::string_view className, std::string_view method, const JavaArgs& args) override {
        return served_.InvokeStatic(className, method, args);
    }
    JavaValue StaticField(std::string_view className, std::string_view field) override {
        return served_.StaticField(className, field);
    }

    JavaObject admob;

private:
    platform::JavaHost& served_;
};

// One format of the plugin, as its notices must reach the adapter.
struct Row {
    PluginFormat format;
    std::string word;  // in the manager's log
    int paidKind;      // in the revenue report
    AdPlacementBase& (*record)(AdsBase& adapter);
    bool isFullScreen;  // else a banner, which gives up its ad for new ids at an impression
    // What the caller of a show hears of a show, of a failed show, and of a reward followed by a close.
    Texts showed, failedToShow, rewardedClose;
};

template <auto placements>
AdPlacementBase& Slot(AdsBase& adapter) {
    auto& dic = adapter.*placements;
    if (!dic.contains(kKey)) addAdPlacements(dic, Concat(kKey, ",-1,", kId), true);
    return *dic.at(kKey);
}

const Texts kNothing;
const Texts kShown = {"show"}, kShowFail = {"show_fail"}, kClose = {"close"};
const Texts kRewardShowFail = {"reward_fail", "show_fail"}, kRewardClose = {"reward_ok", "close"};

const Row kRows[] = {
    {AppOpen, "openAd", 10, Slot<&AdsBase::dicPLOpenAd>, true, kShown, kShowFail, kClose},
    {NativeFull, "interstitial_native", 3, Slot<&AdsBase::dicPLNtFull>, true, kShown, kShowFail, kClose},
    {NativeIconFull, "interstitial_native", 3, Slot<&AdsBase::dicPLNtIcFull>, true, kShown, kShowFail, kClose},
    {MultiNativeFull, "interstitial_native", 3, Slot<&AdsBase::dicPLMultiNtFull>, true, kShown, kShowFail, kClose},
    {Interstitial, "interstitial", 4, Slot<&AdsBase::dicPLFull>, true, kShown, kShowFail, kClose},
    {RewardedInterstitial, "rewarded_inter", 5, Slot<&AdsBase::dicPLFullRwInter>, true, kShown, kRewardShowFail,
     kRewardClose},
    {RewardedAsInterstitial, "rewarded", 5, Slot<&AdsBase::dicPLFullRwRw>, true, kShown, kRewardShowFail, kRewardClose},
    {Rewarded, "rewarded", 5, Slot<&AdsBase::dicPLGift>, true, kShown, kRewardShowFail, kRewardClose},
    {Banner, "banner", 0, Slot<&AdsBase::dicPLBanner>, false, kNothing, kNothing, kNothing},
    {Collapsible, "banner_collapse", 1, Slot<&AdsBase::dicPLCl>, false, {"expanded"}, kNothing, {"collapsed"}},
    {RectBanner, "banner_rect", 2, Slot<&AdsBase::dicPLRect>, false, kNothing, kNothing, kNothing},
    {BannerNative, "banner_native", 12, Slot<&AdsBase::dicPLBnNt>, false, kNothing, kNothing, kNothing},
    // The plugin's own table leaves out this format's failed shows.
    {CollapsibleNative, "banner_collapse_native", 12, Slot<&AdsBase::dicPLNativeCl>, false, kShown, kNothing, kClose},
};

std::string NameOf(AD_State state) {
    switch (state) {
        case AD_SHOW: return "show";
        case AD_SHOW_FAIL: return "show_fail";
        case AD_CLOSE: return "close";
        case AD_REWARD_OK: return "reward_ok";
        case AD_REWARD_FAIL: return "reward_fail";
        default: return Concat("state ", int(state));
    }
}

class AdmobBridgeTest : public ServicesTest {
protected:
    void SetUp() override {
        Launch();
        AdsHelper::CB4BnCl.Add(listening_, [this](const std::string& placement, AD_State state) {
            if (placement == kKey) heard_.push_back(NameOf(state));
        });
    }

    static AdsAdmobMy& Admob() { return static_cast<AdsAdmobMy&>(*AdsHelper::Instance->adsAdmobMy); }

    // As the plugin's thread would call: the format's code comes first.
    void Notify(std::string_view callback, const Row& row, JavaArgs more = {}) {
        JavaArgs args = {int(row.format), kKey, kId};
        args.insert(args.end(), more.begin(), more.end());
        tap.admob.Invoke(callback, args);
    }

    // What the caller of the slot's show heard, once the queue has run.
    Texts Heard(const Row& row) {
        const bool wasExpanded = AdsHelper::Instance->isBannerClExpand;
        Step(kFramesForAnswers);
        const bool isExpanded = AdsHelper::Instance->isBannerClExpand;
        if (isExpanded != wasExpanded) heard_.push_back(isExpanded ? "expanded" : "collapsed");
        Texts heard = std::exchange(heard_, {});
        // The adapter forgets the caller at each close.
        if (row.isFullScreen) static_cast<AdPlacementFull&>(row.record(Admob())).cbShow = listener_;
        return heard;
    }

    // Whether a line logged since `first` holds every part.
    bool Logged(size_t first, const Texts& parts) const {
        for (const std::string& line : session.LogLines(first)) {
            if (std::ranges::all_of(parts, [&](const std::string& part) { return Contains(line, part); })) return true;
        }
        return false;
    }
    size_t LogEnd() const { return session.LogLines(0).size(); }

    CallbackTap tap{platform::JavaHost::Get()};

private:
    // The event outlives the test, and must not call it afterwards.
    const Referable listening_;
    Texts heard_;
    const AdCallBack listener_ = [this](AD_State state) { heard_.push_back(NameOf(state)); };
};

// The whole table of the plugin's notices: each reaches the handler of its format and kind, on the main thread, or is
// dropped where the format has no such event.
TEST_F(AdmobBridgeTest, EveryNoticeOfEveryFormatReachesItsHandler) {
    ASSERT_TRUE(tap.admob);
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.word + " " + std::to_string(int(row.format)));
        AdPlacementBase& slot = row.record(Admob());
        Heard(row);

        slot.isLoading = true;
        size_t first = LogEnd();
        Notify("onLoaded", row);
        EXPECT_FALSE(slot.isloaded) << "raised inside the plugin's call";
        Heard(row);
        EXPECT_TRUE(slot.isloaded && !slot.isLoading);
        EXPECT_TRUE(Logged(first, {"diror: ads onAdLoadResult admob " + row.word + " ", kId, "loadResult=True"}));

        first = LogEnd();
        Admob().newIds.insert(row.format);
        Notify("onImpresstion", row);
        Heard(row);
        EXPECT_EQ(slot.isloaded, row.isFullScreen) << "impression";

        slot.isloaded = true;
        EXPECT_EQ(Heard(row), kNothing);
        Notify("onShowed", row);
        EXPECT_EQ(Heard(row), row.showed) << "showed";
        Notify("onShowFail", row, {"no fill"});
        EXPECT_EQ(Heard(row), row.failedToShow) << "failed to show";
        EXPECT_EQ(slot.isloaded, row.failedToShow.empty()) << "failed to show";

        Notify("onShowed", row);
        Heard(row);
        Notify("onRewarded", row);
        Notify("onDismissed", row);
        EXPECT_EQ(Heard(row), row.rewardedClose) << "rewarded and dismissed";

        first = LogEnd();
        Notify("onClick", row);
        // Even a click waits for the main thread, whose placements its handler reads.
        EXPECT_FALSE(Logged(first, {"onAdClickAd"})) << "clicked inside the plugin's call";
        Heard(row);
        EXPECT_TRUE(Logged(first, {"diror: ads onAdClickAd admob " + row.word + " "}));

        first = LogEnd();
        Notify("onPaidEvent", row, {"net", 3, "USD", int64_t{5'000'000'000}});
        Heard(row);
        EXPECT_TRUE(Logged(first, {Concat("logEventAdsPaidAdmob typeAds=", row.paidKind, ", adunitId=", kId),
                                   "precisionType=3, currencyCode=USD valueMicros=5000000000"}));
        EXPECT_TRUE(Logged(first, {"diror: ads onAdImpresstion admob " + row.word + " ", "net=net", "va=5"}));

        slot.isLoading = true;
        first = LogEnd();
        Notify("onLoadFail", row, {"no fill"});
        Heard(row);
        EXPECT_FALSE(slot.isLoading);
        EXPECT_TRUE(Logged(first, {"diror: ads onAdLoadResult admob " + row.word + " ", kId, "loadResult=False"}));
    }
}

// A notice about a format that AdMob does not have, or about a placement that it does not know, changes nothing.
TEST_F(AdmobBridgeTest, StrayNoticesAreDropped) {
    const size_t first = LogEnd();
    for (const int code : {8, 13, -1}) tap.admob.Invoke("onLoaded", {code, "full_default", kId});
    tap.admob.Invoke("onLoaded", {int(Interstitial), "no_such_slot", kId});
    tap.admob.Invoke("onDesTroyAd", {int(Rewarded), "gift_default", kId});
    Step(kFramesForAnswers);
    EXPECT_FALSE(Logged(first, {kId}));
}

// The queue raises a notice to those who still listen when it runs, not to those who listened when it came.
TEST_F(AdmobBridgeTest, AHandlerRemovedBeforeTheQueueRunsHearsNothing) {
    Object& listener = Object::CreateRoot("Listener");
    int heard = 0;
    AdsAdmobMyBridge::events.Add(&listener, Rewarded, PluginEvent::Showed, [&](const AdNotice&) { ++heard; });
    tap.admob.Invoke("onShowed", {int(Rewarded), "gift_default", kId});
    tap.admob.Invoke("onShowed", {int(Rewarded), "gift_default", kId});
    EXPECT_EQ(heard, 0);
    Step();
    EXPECT_EQ(heard, 2);

    tap.admob.Invoke("onShowed", {int(Rewarded), "gift_default", kId});
    AdsAdmobMyBridge::events.Remove(&listener);
    Step(kFramesForAnswers);
    EXPECT_EQ(heard, 2);
}

// What the plugin is sent: the adapter's arguments in their order, and the bridge's own fixed values where the plugin
// takes more.
TEST_F(AdmobBridgeTest, EachCallReachesThePluginWithItsArgumentsInOrder) {
    const BannerLayout at = {
        .pos = AD_BANNER_POS::BOTTOM, .width = 300.5f, .maxH = 90, .dxCenter = 0.25f, .dyVertical = 0.5f};
    const FullShow how = {.timeNtDl = 4, .timeClose = 3, .isHideBtClose = true, .allIn1 = true};
    const auto orien = App_Open_ad_Orien::Orien_Landscape;
    const struct {
        std::function<void(AdsAdmobMyBridge&)> call;
        std::string sent;
    } cases[] = {
        {[&](auto& b) { b.showBanner("bn_x", at, orien); }, "showBanner(bn_x, 1, 300, 90, 1, false, 0.25)"},
        {[&](auto& b) { b.loadBanner("bn_x", kId); }, Concat("loadBanner(bn_x, ", kId, ", false)")},
        {[&](auto& b) { b.showBannerCl("cl_x", at, orien); }, "showBannerCl(cl_x, 1, 300, 90, 1, false, 0.25)"},
        {[&](auto& b) { b.loadBannerCl("cl_x", kId); }, Concat("loadBannerCl(cl_x, ", kId, ", false)")},
        {[&](auto& b) { b.showBannerRect("rect_x", at); }, "showBannerRect(rect_x, 1, 300.5, 90, 0.25, 0.5)"},
        {[&](auto& b) { b.showBnNt("bnnt_x", at, orien, 20); }, "showBnNt(bnnt_x, 1, 300, 90, 1, false, 0.25, 0, 20)"},
        {[&](auto& b) { b.loadBnNt("bnnt_x", kId); }, Concat("loadBnNt(bnnt_x, ", kId, ", false)")},
        {[&](auto& b) { b.loadNativeCl("ntcl_x", kId, orien); }, Concat("loadNativeCl(ntcl_x, ", kId, ", 1)")},
        {[&](auto& b) { b.showNativeCl("ntcl_x", at, true, false); },
         "showNativeCl(ntcl_x, 1, 300, 0.25, true, false)"},
        {[&](auto& b) { b.showOpenAd("openad_x"); }, "showOpenAd(openad_x)"},
        {[&](auto& b) { b.showFull("full_x"); }, "showFull(full_x, 0)"},
        {[&](auto& b) { b.showFullRwInter("full_x"); }, "showFullRwInter(full_x, 0)"},
        {[&](auto& b) { b.showFullRwRw("full_x"); }, "showFullRwRw(full_x, 0)"},
        {[&](auto& b) { b.showGift("gift_x"); }, "showGift(gift_x)"},
        {[&](auto& b) { b.showNativeFull("full_x", how); }, "showNativeFull(full_x, false, 3, 4)"},
        {[&](auto& b) { b.showNativeIcFull("full_x", how); }, "showNativeIcFull(full_x, false, 3, 4)"},
        {[&](auto& b) { b.loadMultiNtFull("full_x", kId, true); }, Concat("loadMultiNtFull(full_x, ", kId, ", true)")},
        {[&](auto& b) { b.showMultiNtFull("full_x", true, 3); }, "showMultiNtFull(full_x, true, 3)"},
        {[&](auto& b) { b.setCfNtClFbExcluse({.rows = 6, .columns = 5, .areaExcluse = "0"}, 2); },
         "setCfAreaExcluseFlicAscl(6, 5, 0, 2)"},
        {[&](auto& b) { b.setTestDevices("ABC"); }, "setTestDevices(ABC)"},
    };
    for (const auto& each : cases) {
        Run("forget");
        each.call(*AdsAdmobMyBridge::Instance);
        EXPECT_THAT(CallsWith("admob."), testing::Contains(testing::StartsWith("admob." + each.sent))) << each.sent;
    }
}

// Only the first bridge speaks to the plugin. Another stays as it was made, until the first has gone.
TEST_F(AdmobBridgeTest, TheFirstLiveBridgeIsTheOneThatServes) {
    const Ref<AdsAdmobMyBridge> first = AdsAdmobMyBridge::Instance;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->object.name, "AdsAdmobMyBridge");

    Object& spare = Object::CreateRoot("Spare");
    spare.Add<AdsAdmobMyBridge>();
    Step();
    EXPECT_EQ(AdsAdmobMyBridge::Instance, first);
    EXPECT_EQ(spare.name, "Spare");

    first->object.Destroy();
    Step();
    Object& next = Object::CreateRoot("Next");
    next.Add<AdsAdmobMyBridge>();
    Step();
    EXPECT_EQ(AdsAdmobMyBridge::Instance.Get(), next.Get<AdsAdmobMyBridge>().Get());
    EXPECT_EQ(next.name, "AdsAdmobMyBridge");
    const int loads = Calls("admob.loadFull(");
    AdsAdmobMyBridge::Instance->loadFull("full_default", kId);
    EXPECT_EQ(Calls("admob.loadFull("), loads + 1);
}

}  // namespace
