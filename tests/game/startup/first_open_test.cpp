#include "engine/scene/time.h"
#include "game/ads/ads_helper.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/session/sdk_manager.h"
#include "support/game_test.h"

namespace {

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
        Step();
        AdsHelper::Instance->isNewlogFirtOpen = 2;
        Run("until object PopupShowFirstAds within 30");
        ASSERT_EQ(Time::Scale(), 0);
    }

    void ExpectTheGameToRun() {
        Run("until no object PopupShowFirstAds within 1.1\nexpect no object TestAd");
        EXPECT_EQ(Time::Scale(), 1);
    }
};

TEST_F(FirstOpenAd, ItStopsTheGameUntilItIsClosed) {
    std::vector<bool> pauses;
    SDKManager::Instance->CBPauseGame = [&](bool paused) { pauses.push_back(paused); };
    Run("until object TestAd within 2\nuntil tappable @CloseAd\ntap @CloseAd\nwait 1");
    SDKManager::Instance->CBPauseGame = nullptr;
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
