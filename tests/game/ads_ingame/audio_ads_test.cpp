/*
 * Checks when the audio manager lets a request through, which network it then picks, and how the
 * Odeeo and Audiomob adapters follow their SDKs. The AudioTest cases put FakeAudio networks under
 * a manager, so that its gates, rotation and spacing can be read from plain counters. The
 * AudioNetworkTest cases turn this round: the adapters are the ones under test and the SDKs are
 * fakes. Those fakes answer nothing by themselves; a test raises each SDK event by hand, and the
 * order in which it does so is the scenario.
 */
#include "base/clock.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "game/ads/game_ads_helper_bridge.h"
#include "game/ads_ingame/audio/ad_audio_helper.h"
#include "game/ads_ingame/audio/audiomob_ad.h"
#include "game/ads_ingame/audio/odeeo_ad.h"
#include "platform/device.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

// A network that counts its shows. The manager consults isShow before it calls show, so setting
// `may` to false makes a refusal that leaves `shows` untouched.
class FakeAudio : public BaseAdAudio {
public:
    int shows = 0;
    bool may = true;
    bool reports = false;  // its start, to the manager
    std::vector<std::string> consent;

    void onAwake() override {}
    void onStart() override {}
    void onShowCmpNative() override { consent.push_back("native"); }
    void onCMPOK(const std::string& text) override { consent.push_back(text); }
    void onUpdate() override {}
    void show(int, int, int) override { ++shows; }
    void show(Ref<ui::Canvas>, Ref<ui::Element>) override {
        ++shows;
        // This report is what starts the manager's spacing; a show without it leaves the next
        // request free.
        if (reports) AdAudioHelper::Instance->onShowAd(*this);
    }
    void updatePos(Ref<ui::Canvas>, Ref<ui::Element>) override {}
    void hideAds() override {}
    void close() override {}
    bool isShow() override { return may; }
};

class AudioTest : public EngineTest {
protected:
    // The interstitial count has to exceed the configured threshold, and 1 does so when none is
    // set. At 0 each request would be turned down before a network is asked.
    void SetUp() override { Settings::SetInt("count_full_4_point", 1); }

    AdAudioHelper& MakeManager() {
        Object& root = Object::CreateRoot("Audio");
        // Kept inactive while it is filled, so that the manager starts with its full list of
        // networks.
        root.SetActive(false);
        auto& manager = root.Add<AdAudioHelper>();
        // Odeeo is 0 and Audiomob is 1 in the rotation texts, so this order makes a network's
        // number its position in providers and in Shows().
        for (const AdAudioType type : {Odeeo, Audiomob}) {
            auto& provider = root.AddChild("Provider").Add<FakeAudio>();
            provider.typeAdAudio = type;
            providers.push_back(&provider);
            manager.listAdRes.push_back(provider);
        }
        root.SetActive(true);
        Step();
        return manager;
    }

    void Ask() { AdAudioHelper::show(nullptr, nullptr); }
    std::vector<int> Shows() { return {providers[0]->shows, providers[1]->shows}; }

    std::vector<FakeAudio*> providers;
};

}  // namespace

TEST_F(AudioTest, AnAdNeedsMoreInterstitialsThanConfiguredAndTheSwitchOn) {
    MakeManager();
    Settings::SetInt("count_full_4_point", 0);
    Ask();
    EXPECT_THAT(Shows(), ElementsAre(0, 0));
    Settings::SetInt("count_full_4_point", 3);
    // The comparison is strict: 3 interstitials against a threshold of 3 give no ad, while the
    // threshold of 2 set below lets the same count pass.
    Settings::SetInt("cf_adaudio_cofull", 3);
    Ask();
    EXPECT_THAT(Shows(), ElementsAre(0, 0));
    Settings::SetInt("cf_adaudio_cofull", 2);
    Settings::SetInt("cf_adaudio_enable", 0);
    Ask();
    EXPECT_THAT(Shows(), ElementsAre(0, 0));
    // The switch is read at each request, so turning it back on needs no new setup.
    Settings::SetInt("cf_adaudio_enable", 1);
    Ask();
    EXPECT_THAT(Shows(), ElementsAre(1, 0));
}

TEST_F(AudioTest, AReportedStartSpacesTheNextAdOnly) {
    MakeManager();
    Settings::SetText("cf_list_adaudio", "0");
    // Leaves Odeeo alone in the rotation, so a missing show can only come from the spacing and not
    // from another network's turn.
    AdAudioHelper::Instance->initListAdAu("0");
    providers[0]->reports = true;
    Ask();
    Clock::Advance(TimeSpan::FromSeconds(89));
    Ask();
    EXPECT_EQ(providers[0]->shows, 1);
    // The clock now stands exactly 90 seconds after the report, and that is enough: the limit
    // itself is allowed. This show reports too, so the wait starts anew.
    Clock::Advance(TimeSpan::FromSeconds(1));
    Ask();
    EXPECT_EQ(providers[0]->shows, 2);
    // One that reports nothing is never held back.
    AdAudioHelper::Instance->initListAdAu("1");
    Ask();
    Ask();
    EXPECT_EQ(providers[1]->shows, 0);  // the spacing from the last report still holds
    // Audiomob's fake sends no report, so once these 90 seconds are over both requests in a row
    // are served.
    Clock::Advance(TimeSpan::FromSeconds(90));
    Ask();
    Ask();
    EXPECT_EQ(providers[1]->shows, 2);
}

TEST_F(AudioTest, TheRotationSkipsRefusalsAndMovesOnPastThem) {
    AdAudioHelper& manager = MakeManager();
    EXPECT_THAT(manager.ListTypeAdUse, ElementsAre(0, 1, 0));
    providers[1]->may = false;
    for (int request = 0; request < 3; ++request) Ask();
    EXPECT_THAT(Shows(), ElementsAre(3, 0));
    // Odeeo, then past the refusal to Odeeo again, then Odeeo: the next try is Audiomob's turn.
    EXPECT_EQ(manager.idxShow, 1);

    // A text without entries falls back to each present network once, which differs from the 0, 1,
    // 0 the manager started with.
    manager.initListAdAu(",,");
    EXPECT_THAT(manager.ListTypeAdUse, ElementsAre(0, 1));
    // This text does have an entry, but no such network is present, so the rotation is empty and
    // there is no fallback.
    manager.initListAdAu("7");
    EXPECT_TRUE(manager.ListTypeAdUse.empty());
    Settings::SetInt("cf_adaudio_enable", 0);
    // The switch also counts when the rotation is built: with it off, a text that is otherwise
    // good gives an empty list.
    manager.initListAdAu("0,1");
    EXPECT_TRUE(manager.ListTypeAdUse.empty());
}

TEST_F(AudioTest, AShortConsentTextIsIgnored) {
    MakeManager();
    GameAdsHelperBridge::CBRequestGDPR.Raise(GameAdsHelperBridge::kConsentResult, "12345");
    GameAdsHelperBridge::CBRequestGDPR.Raise(GameAdsHelperBridge::kConsentResult, "123456");
    GameAdsHelperBridge::CBRequestGDPR.Raise(GameAdsHelperBridge::kConsentFormHandled, "0");
    EXPECT_EQ(Settings::GetText("mem_iab_tcv2"), "123456");
    // The exact list shows that the five-character text reached nobody, and that the handled form
    // arrives as a separate call after the text.
    EXPECT_THAT(providers[0]->consent, ElementsAre("123456", "native"));
}

// ---- The two networks

namespace {

// Writes down the SDK calls in order and leaves all progress to the test, which raises the
// initialization, availability and close events itself.
class FakeOdeeo : public platform::Odeeo {
public:
    std::vector<std::string> calls;
    platform::OdeeoPlacementEvents events;
    bool created = false;

    void Initialize(std::string_view) override { calls.push_back("init"); }
    void SetDoNotSell(std::string_view text) override { calls.push_back("consent:" + std::string(text)); }
    void OnApplicationPause(bool) override {}
    void CreateAudioIconAd(std::string_view) override {
        created = true;
        calls.push_back("create");
    }
    void LinkIconToRect(std::string_view, Ref<ui::Canvas>, Ref<ui::Element>, platform::OdeeoIconPosition,
                        platform::OdeeoSizing) override {
        calls.push_back("link");
    }
    void SetIconPosition(std::string_view, platform::OdeeoIconPosition, int, int) override {}
    void SetProgressBarColor(std::string_view, Color) override {}
    void SetActionButtonPosition(std::string_view, platform::OdeeoActionButtonPosition) override {}
    void ShowAd(std::string_view) override { calls.push_back("show"); }
    void RemoveAd(std::string_view) override { calls.push_back("remove"); }
    platform::OdeeoPlacementEvents* PlacementCallbacks(std::string_view) override {
        // Null until the ad is created, so an adapter can only subscribe to the placement's events
        // after CreateAudioIconAd.
        return created ? &events : nullptr;
    }
};

class FakeDevice : public platform::DeviceSettings {
public:
    // Only the Odeeo placement id has a text; all other keys read as empty.
    std::string Text(std::string_view key) override { return key == "adIds.OdeeoPlacementId" ? "100000001" : ""; }
    std::vector<std::string> List(std::string_view) override { return {}; }
};

// Counts the ads asked for; starts, ends and failures come from the test through the plugin's
// events.
class FakeAudiomob : public platform::Audiomob {
public:
    int plays = 0;
    void PlayAd(std::string_view) override { ++plays; }
    void BannerEnabled(platform::AudiomobBanner&) override {}
    void BannerDisabled(platform::AudiomobBanner&) override {}
};

}  // namespace

// Holds the fake SDKs as members, so they exist before a test body makes its adapter and outlive
// its last line.
class AudioNetworkTest : public EngineTest {
protected:
    void SetUp() override {
        Object& screen = Object::CreateRoot("Screen");
        canvas = screen.Add<ui::Canvas>();
        anchor = &ui::Element::Of(screen.AddChild("AudioAd"));
    }

    FakeDevice device;
    FakeOdeeo sdk;
    FakeAudiomob plugin;
    Ref<ui::Canvas> canvas;
    Ref<ui::Element> anchor;
};

TEST_F(AudioNetworkTest, OdeeoCreatesItsAdWaitsForItAndShowsItWhenItComes) {
    auto& odeeo = Object::CreateRoot("OdeeoAd").Add<OdeeoAd>();
    odeeo.initAd();
    // The consent comes before the SDK is ready, so the adapter has to keep it; it is sent on when
    // initialization succeeds.
    odeeo.onCMPOK("consent-text");
    EXPECT_EQ(odeeo.memiABTCv2String, "consent-text");
    sdk.initializationSucceeded.Raise();
    EXPECT_EQ(sdk.calls.back(), "consent:consent-text");

    odeeo.show(canvas, nullptr);  // no anchor: nothing is made
    EXPECT_FALSE(odeeo.isCreateAd);
    // Creates the ad, but none is available yet, so the adapter waits and the availability event
    // below does the showing.
    odeeo.show(canvas, anchor);
    EXPECT_EQ(odeeo.stateShowAd, OdeeoAd::kWaiting);
    sdk.events.availabilityChanged.Raise(true, "");
    EXPECT_EQ(odeeo.stateShowAd, OdeeoAd::kShowing);
    EXPECT_EQ(sdk.calls.back(), "show");
    // Availability reported again during a show only updates isAdOk; a second "show" call would
    // start the ad twice.
    sdk.events.availabilityChanged.Raise(true, "");
    EXPECT_TRUE(odeeo.isAdOk);
    EXPECT_EQ(std::count(sdk.calls.begin(), sdk.calls.end(), "show"), 1);
    sdk.events.close.Raise("Finished");
    EXPECT_EQ(odeeo.stateShowAd, OdeeoAd::kNone);
}

TEST_F(AudioNetworkTest, AFailedOdeeoStartIsTriedAgainByTheNextRequest) {
    auto& odeeo = Object::CreateRoot("OdeeoAd").Add<OdeeoAd>();
    odeeo.initAd();
    sdk.initializationFailed.Raise(3, "no");
    odeeo.show(canvas, anchor);
    // The request after the failure starts the SDK again and does no more: no "create" may follow
    // until initialization succeeds.
    EXPECT_THAT(sdk.calls, ElementsAre("init", "init"));
    EXPECT_FALSE(odeeo.isCreateAd);
}

TEST_F(AudioNetworkTest, AudiomobStopsAfterItsCapAndAsksOnceAtATime) {
    Object& root = Object::CreateRoot("AudiomobAd");
    // The cap is the manager's CfCountShowAudioMob, so Audiomob is tested with a manager even
    // though the test calls it directly.
    auto& manager = root.Add<AdAudioHelper>();
    auto& audiomob = root.AddChild("Audiomob").Add<AudiomobAd>();
    audiomob.mediumRectangleBanner = &ui::Element::Of(root.AddChild("Banner"));
    Step();
    audiomob.onStart();
    audiomob.show(canvas, anchor);
    anchor->SetSize({300, 250});
    // The first request is still open, so no second PlayAd follows, but the banner must take the
    // anchor's new size.
    audiomob.show(canvas, anchor);
    EXPECT_EQ(plugin.plays, 1);
    EXPECT_EQ(audiomob.mediumRectangleBanner->ExtraSize(), anchor->ExtraSize());
    // Each Started and Finished pair is one ad. isShow must hold before each of them and turn
    // false once the cap is used up.
    for (int ad = 0; ad < manager.CfCountShowAudioMob; ++ad) {
        EXPECT_TRUE(audiomob.isShow());
        plugin.playbackStatusChanged.Raise(ad, platform::AudiomobStatus::Started);
        plugin.playbackStatusChanged.Raise(ad, platform::AudiomobStatus::Finished);
    }
    EXPECT_FALSE(audiomob.isShow());
    plugin.adFailed.Raise("unit", platform::AudiomobFailure::RequestFailed);
    // A failure ends the open request, so the flag must not stay set.
    EXPECT_FALSE(audiomob.adRequested);
}
