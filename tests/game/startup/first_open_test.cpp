/*
 * Checks that the ad shown on a first launch cannot leave the game frozen. SetUp launches with an
 * ad due, installs an adapter that is always loaded and waits for the overlay, which sets the time
 * scale to 0. Each test then ends the overlay in a different way, and ExpectTheGameToRun checks
 * that time runs again.
 */
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/ads/adapter/null_adapters.h"
#include "game/ads/ads_helper.h"
#include "game/ads/config/object_ads_cf.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/session/sdk_manager.h"
#include "support/game_test.h"

namespace {

// Shows nothing: it keeps the callback, so that a test decides when the ad appears and closes. A
// set callback also proves that an ad was requested.
struct LoadedAdapter : NullAdapter {
    AdCallBack report;  // set once it shows

    std::string getname() override { return "loaded"; }
    void AdsOnCreate() override { isEnable = true; }
    int getFullLoaded(Name) override { return 1; }
    bool showFull(Name, const FullShow&, AdCallBack cb) override {
        report = cb;
        return true;
    }
};

// An interstitial is due at launch, and is waited for after the splash.
struct FirstOpenAd : GameTest {
    void SetUp() override {
        Run(R"(standin consent accept
               remote clear
               set cf_open_ad_showat 1
               set cf_open_ad_level_show 0
               set cf_open_ad_show_firstopen 2
               set cf_open_ad_type 1
               set cf_show_first_open 0
               launch)");
        SDKManager::Instance->IndexSceneLoading = 0;
        GameHelper::Instance->isAlowShowOpen = true;
        Play(2);
        AdsHelper& ads = *AdsHelper::Instance;
        constexpr int kLowFloorNetwork = 10;
        adapter = ads.object.Add<LoadedAdapter>();
        ads.listAds[kLowFloorNetwork] = ads.adsAdmobMyLower = adapter;
        // The only network in the circle, so the full-screen ad has to come from the adapter
        // above.
        ads.currConfig->fullStepShowCircle = {kLowFloorNetwork};
        ads.isNewlogFirtOpen = 1;
        Run("until object PopupShowFirstAds within 30");
        ASSERT_EQ(Time::Scale(), 0);
    }

    void ExpectTheGameToRun() {
        Run("until no object PopupShowFirstAds within 1.1");
        EXPECT_EQ(Time::Scale(), 1);
        // Empty means that no ad was requested, or that CallOnce used the callback up, as in the
        // first test.
        EXPECT_FALSE(adapter->report);
    }

    Ref<LoadedAdapter> adapter;
};

TEST_F(FirstOpenAd, ItStopsTheGameUntilItIsClosed) {
    std::vector<bool> pauses;
    SDKManager::Instance->CBPauseGame = [&](bool paused) { pauses.push_back(paused); };
    Play(1.1);
    // The ad's appearance removes the overlay but not the pause; time restarts only with the
    // close.
    Call(adapter->report, AD_SHOW);
    EXPECT_FALSE(SDKManager::Instance->PopupShowFirstAds->IsActive());
    EXPECT_EQ(Time::Scale(), 0);
    CallOnce(adapter->report, AD_CLOSE);
    ExpectTheGameToRun();
    EXPECT_EQ(pauses, std::vector({true, false}));
}

TEST_F(FirstOpenAd, AnAppOpenAdDuringTheOverlayDoesNotFreezeTheGame) {
    SDKManager::Instance->onFirstAdShow();
    ExpectTheGameToRun();
}

TEST_F(FirstOpenAd, RemovingAdsDuringTheOverlayDoesNotFreezeTheGame) {
    AdsHelper::setRemoveAds(1);
    ExpectTheGameToRun();
}

TEST_F(FirstOpenAd, ItNeedsTheDevicesPermission) {
    GameHelper::Instance->isAlowShowOpen = false;
    ExpectTheGameToRun();
    Run(R"script(expect no call "showAppOpenAd(")script");
}

}  // namespace
