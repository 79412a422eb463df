// A walk through the game that checks what a script cannot reach: a tap on a network that nothing on screen offers.
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "game/ads_ingame/boards/ad_canvas_helper.h"
#include "game/ads_ingame/boards/ad_click_hold_back.h"
#include "game/ads_ingame/boards/base_ad_canvas.h"
#include "game/startup/device/game_helper.h"
#include "support/game_test.h"

class HoldBackWalk : public GameTest {
protected:
    static AdClickHoldBack& HoldBackOf(AdCanvasType network) {
        return *AdCanvasHelper::Instance->listAdUse.at(network)->object.Get<AdClickHoldBack>();
    }
    static bool AppOpenAllowed() { return GameHelper::Instance->isAlowShowOpen; }
};

TEST_F(HoldBackWalk, ATapHoldsAppOpenAdsBackForThreeAndAHalfSecondsWhenTheAppStays) {
    Run("remote clear\ninclude village/enter.steps");
    HoldBackOf(Google).onClick("Google_onclick", 16);
    Run("expect event Google_onclick");
    EXPECT_FALSE(AppOpenAllowed());
    Play(3.3);
    EXPECT_FALSE(AppOpenAllowed());
    Play(0.4);
    EXPECT_TRUE(AppOpenAllowed());

    // Without its bit in the remote switch, the tap is only reported.
    Settings::SetInt("cf_adcanvas_click", 16 - 1);
    HoldBackOf(Google).onClick("Google_onclick", 16);
    EXPECT_TRUE(AppOpenAllowed());
}
