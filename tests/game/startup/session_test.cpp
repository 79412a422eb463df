#include <thread>

#include "desktop/stand_ins.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/storage/settings.h"
#include "game/services/downloads/down_load_util.h"
#include "game/services/downloads/image_loader.h"
#include "game/services/promotion/promo_game.h"
#include "game/services/promotion/promo_game_ob.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/device/game_helper_android.h"
#include "game/startup/device/social_helper.h"
#include "game/startup/pages/layout_helpers.h"
#include "game/startup/promotion/other_games.h"
#include "game/startup/promotion/own_ads.h"
#include "game/startup/session/sdk_manager.h"
#include "game/startup/settings/game_res.h"
#include "support/game_test.h"

namespace {

// The services run, and the splash is over without having loaded the main scene.
struct Services : GameTest {
    // The steps in `before` run ahead of the launch itself, so settings planted there are already
    // stored when start-up reads them.
    void Launch(const std::string& before = "") {
        Run("standin consent accept\nremote time_splash_scr 2\n" + before + "\nlaunch");
        // The index is set before the splash time is cut to 0, so the splash already finds it when
        // it ends.
        Manager().IndexSceneLoading = 0;
        Manager().updateTimeSplash(0);
        Run("until no object PopupSplashLoading");
    }
    // Dereferences the instance, so it is valid only once a launch has created the manager.
    static SDKManager& Manager() { return *SDKManager::Instance; }
};

TEST_F(Services, WithoutALoadTheSplashEndsStartUpByItself) {
    Launch();
    EXPECT_EQ(Scene::CurrentName(), "StartUp");
    Run(R"(expect log "onSplashFinishLoding"
           expect setting mem_show_langage 2)");
    EXPECT_FALSE(SDKManager::isDeviceTest());
}

TEST_F(Services, AShorterSplashStillLoadsTheMainScene) {
    // Three seconds of a 30 second splash have passed when the limit drops to 2. That moment is
    // already behind, so the popup must go within one second instead of 27.
    Run("standin consent accept\nremote clear\nset time_splash_scr 30\nlaunch\nwait 3");
    Manager().updateTimeSplash(2);
    Run("until no object PopupSplashLoading within 1");
    EXPECT_EQ(Scene::CurrentName(), "Main");
}

TEST_F(Services, AClockTurnedBackGivesNoNewDay) {
    // The stored day has to lie ahead of the clock the tests run on. The month is checked
    // afterwards because the later date must stay stored, not be replaced by the earlier one.
    Launch("set mem_year_4new 2026\nset mem_month_4new 4\nset mem_day_4new 1");
    EXPECT_FALSE(Manager().flagNewDay);
    Run("expect setting mem_month_4new 4");
}

TEST_F(Services, TheConnectionCheckSparesNewPlayers) {
    Launch("offline");
    EXPECT_TRUE(Manager().checkConnection());
    // Being offline is not enough to fail the check: it passes at the starting level and fails,
    // with a warning, once the common level is 50.
    GameRes::SetLevel(Level_type::Common, 50);
    EXPECT_FALSE(Manager().checkConnection("Hey", "The cable is out"));
    Run(R"(expect text "Warning!"
           expect text "The cable is out"
           tap "OK"
           expect no text "Warning!"
           online)");
    EXPECT_TRUE(Manager().checkConnection());
    Manager().showNotSupportIAP();
    Run("tap @PopupNotSupportIAP/Close\nexpect no object PopupNotSupportIAP");
}

TEST_F(Services, OnlyAGoodRatingLeadsToTheReview) {
    Launch();
    EXPECT_TRUE(Manager().showRate());
    // Five stars are picked but the popup is closed without rating, so nothing counts as rated and
    // the next call may open it again, with no star still lit.
    Run("tap @Star5\ntap @PopupRate/Close");
    EXPECT_TRUE(Manager().showRate());
    Run(R"(expect no object Lit
           tap @Star3
           tap @Dialog/Rate
           expect event game_rate_3
           expect no call "appReview")");
    // Three stars were sent, which logs the event without a review call, and after that the popup
    // is refused.
    EXPECT_FALSE(Manager().showRate());

    // Resetting this setting lets the popup open again, so four stars can be shown to reach the
    // review call.
    Run("set is_show_rate 0");
    Manager().showRate();
    Run("tap @Star4\ntap @Dialog/Rate\nexpect call \"appReview\"");

    EXPECT_FALSE(SDKManager::isShowRate(2));
    // The text is a comma-separated list of levels, here 4 and 22.
    Settings::SetText("mem_lv_showrate", "4,22");
    EXPECT_TRUE(SDKManager::isShowRate(22));
}

TEST_F(Services, AnOlderVersionIsNoUpdate) {
    Launch();
    // The two calls lie on either side of the running version: 38 opens nothing and 39 opens the
    // popup. The short wait gives a wrongly opened popup time to appear.
    Manager().showUpdate(38, 2, "some.game", "", "", "");
    Run("wait 0.1\nexpect no object PopupUpdate");
    Manager().showUpdate(39, 1, "some.game", "", "New", "");
    Run(R"(expect text "New version"
           tap "Update"
           expect no object PopupUpdate
           expect call "market://details?id=some.game")");
}

TEST_F(Services, ALevelsTimeIsCountedWhileTheGameRuns) {
    Launch();
    Manager().onPlayGame(7, LevelPassStatus::Play, "menu", "", 1);
    Play(2.5);
    // Time at scale 0 must not count. The 2.5 running seconds give a total of 2, whereas counting
    // the two frozen seconds as well would give 4.
    Time::SetScale(0);
    Play(2);
    // Winning again logs both the win and the winagain event. The level number is padded to three
    // digits, so 7 becomes 007.
    Manager().onEndGame(LevelPassStatus::WinAgain, "board");
    EXPECT_EQ(Manager().totalTimePlayGame, 2);
    Run(R"(expect event level_007_play
           expect event level_007_win
           expect event level_007_winagain
           expect setting mem_status_play 0)");
}

TEST_F(Services, ALevelThatWasCutShortIsClosedAtTheNextLaunch) {
    // A play status of 1 means a level was still under way. The launch closes it with an event
    // built from the stored mode and level, then puts the status back to 0.
    Launch("set mem_status_play 1\nset mem_lv_play_4_log 1234\nset mem_mode_play_4_log \"arena\"");
    Run("expect event level_arena_1234_endother\nexpect setting mem_status_play 0");
}

TEST_F(Services, AnAdClickHoldsBackTheAppOpenAd) {
    Launch();
    const bool& allowed = desktop::StandIns::Get().appOpenAd.allowed;
    // The join ensures the call has returned before the flag is read, so an unchanged flag means
    // the work is still queued for the main thread.
    std::thread([] { Manager().onClickAd(); }).join();
    EXPECT_TRUE(allowed) << "another thread only enqueues";
    Play(2);
    EXPECT_FALSE(allowed);
    Play(1);
    EXPECT_TRUE(allowed) << "no link was opened";

    // Here the click is followed by leaving the game. The 20 seconds away do not use up the hold:
    // it still stands 0.2 seconds after the return and has ended at 0.5.
    Manager().onClickAd();
    Run("pause\nwait 20\nresume\nwait 0.2");
    EXPECT_FALSE(allowed);
    Play(0.3);
    EXPECT_TRUE(allowed);
}

TEST_F(Services, ATouchWakesAGameThatAnAdLeftFrozen) {
    Launch();
    Manager().flagTimeScale = 1;
    Time::SetScale(0);
    // The first touch leaves the game frozen, even four seconds later. The next touch is the one
    // that restores the scale.
    Run("tap 5,5\nwait 4");
    EXPECT_EQ(Time::Scale(), 0);
    Run("tap 5,5");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Services, RemindersAreHandedOverOnlyWhenTheyParse) {
    Launch();
    // The text breaks off inside its first entry, so it cannot be parsed although its version
    // comes before the break.
    ReplaceFile(data / "LocalNotify/Android/dataNotify.json", R"({"ver": 1, "data": [{"id": )");
    Resources::SetFolder(data.Path());
    Run(R"(until call "setupEnviromentNotify"
           expect no call "setupPushNotify"
           expect no setting mem_ver_data_noti)");
}

TEST_F(Services, MessagesFromAPluginThreadWaitForTheMainThread) {
    Launch();
    // The thread uses this reference and is joined at once. Both handlers have therefore returned
    // before the checks, which still see the old values until a frame runs. The country code is
    // also turned to lower case on the way.
    GameHelper& helper = *GameHelper::Instance;
    std::thread([&] {
        helper.HandleGetCountryCode("FR");
        helper.HandleGetAdsIdentify("fresh");
    }).join();
    EXPECT_EQ(helper.countryCode, "us");
    EXPECT_NE(helper.AdsIdentify, "fresh");
    Step();
    EXPECT_EQ(helper.countryCode, "fr");
    EXPECT_EQ(Settings::GetText("key_ads_identify"), "fresh");
}

TEST_F(Services, AnOptedOutIdentifierIsAskedForAgain) {
    // An identifier is already stored, yet the plugin must be asked for one again. The consent
    // form counts as shown, so it must not be requested.
    Launch("set key_ads_identify \"00000000-0000\"\nset mem_show_CMP 1\ndevice country \"VN\"");
    Run(R"(expect call "getAdsIdentify"
           expect setting mem_dt_iam 1
           expect event check_isvna1vn_1
           expect no call "ShowconsentCMP")");
}

// The stand-ins refuse a call with the wrong name or arguments.
TEST_F(Services, RarelyUsedCallsReachThePlugin) {
    Launch();
    GameHelper::Vibrate(Type_vibreate::Vib_Light);
    // Vibration is switched off between the two calls, so the first must reach the plugin, with 70
    // and 40, and the second must not, with 100 and 200.
    GameHelper::ChangeSettingVibrate(false);
    GameHelper::Vibrate(Type_vibreate::Vib_Max);
    // The number returned by the push is passed on as text, the form in which the cancelling call
    // takes it.
    GameHelper::cancelNoti(std::to_string(GameHelper::pushNotify(5, "Egg", "Hatched")));
    GameHelper::switchFlash(true);
    GameHelperAndroid::Share({.body = "Look", .url = "file:///a.png", .chooser = true});
    SocialHelper::javaSubmitscore(12, "best");
    CanvasPropertyOverrider::GetNavigationBarHeight();
    bool ran = false;
    Object::CreateRoot("Panel").Add<CanvasPropertyOverrider>().RunOnAndroidUiThread([&] { ran = true; });
    Step(2);
    EXPECT_TRUE(ran);
    Run(R"script(expect call "70, 40)"
                 expect no call "100, 200)"
                 expect call "startActivity"
                 expect call "submitScore(12, best)")script");
}

TEST_F(Services, OnlyAFailedSignInIsReported) {
    Launch();
    SocialHelper& social = *SocialHelper::Instance;
    for (const int state : {0, 2, -1}) {
        bool reported = false;
        social.stateAuthent = state;
        // The report is due after 0.1 seconds and 0.2 are played, so a missing report means it was
        // held back, not that it is late. Of the three states, -1 alone is reported.
        social.Start(social.authentSocialDelay([&](auto...) { reported = true; }, 0.1f));
        Play(0.2);
        EXPECT_EQ(reported, state == -1);
    }
}

TEST_F(Services, AScreenshotIsTheWholeScreen) {
    Launch();
    Ref<Texture> picture;
    Manager().Screenshot([&](Ref<Texture> taken) { picture = taken; });
    // The callback must have run by the end of this frame, or `picture` would still be empty when
    // its size is read.
    Step();
    EXPECT_EQ(picture->Size(), Display::Size());
}

TEST_F(Services, AnOwnAdCannotBeClosedAtOnce) {
    Launch();
    Object& popup = Instantiate(PopupMyOpenAds::kTemplate, {.parent = Manager().PopupShowFirstAds->Parent()});
    std::vector<int> news;
    // The numbers passed to the callback are collected in order. One showing and closing must give
    // exactly 1 and then 2.
    popup.Get<PopupMyOpenAds>()->initAds({.gameId = "other.game"}, [&](int each) { news.push_back(each); });
    popup.SetActive(true);
    Run(R"(tap @PopupMyOpenAds/Close
           expect object PopupMyOpenAds
           wait 3
           tap @PopupMyOpenAds/Close
           expect no object PopupMyOpenAds)");
    EXPECT_EQ(news, std::vector({1, 2}));
    // Closing hides the popup without destroying it, so the same object can be shown again for the
    // tap on the ad.
    popup.SetActive(true);
    Run("tap @PopupMyOpenAds/Ad\nexpect call \"id=other.game\"");
}

// The list is JSON inside a quoted step, hence the escaped quotes. It goes to Launch as its
// `before` steps, so the games are known when start-up runs.
constexpr const char* kTwoGames =
    "remote clear\n"
    R"(set cf_game_promo "{\"games\":[)"
    R"({\"name\":\"A\",\"pkg\":\"game.a\",\"appid\":\"a\",\"icon\":\"http://127.0.0.1:1/a.png\",\"link\":\"\",\"des\":\"\"},)"
    R"({\"name\":\"B\",\"pkg\":\"game.b\",\"appid\":\"b\",\"icon\":\"http://127.0.0.1:1/b.png\",\"link\":\"\",\"des\":\"\"}]}")";

void CacheIcon(const std::string& file) {
    // The name comes from the loader's own conversion of the URL, so a later request for the same
    // icon finds this picture in the cache.
    const std::string name = ImageLoader::url2nameData("http://127.0.0.1:1/" + file, DownLoadUtil::kImage);
    ImageLoader::saveTextturetocache(*Texture::Create(Texture::White().Pixels()), name);
}

TEST_F(Services, TheOtherGamesRowShowsATileForEachGame) {
    Launch(kTwoGames);
    Object& root = Template("Others", [](Object& root) {
                       auto& list = root.Add<ListOtherGame>();
                       list.obList = root.AddChild("Row");
                       list.obPref = Instantiate(PromoGame::kTemplate, {.parent = list.obList}).Get<PromoGame>();
                   }).Instantiate();
    Step();
    // The pattern tile stays in the row but inactive: one pattern and two games make 3 tiles in
    // all, 2 of them active.
    EXPECT_EQ(root.GetAllInChildren<PromoGame>(Inactive::Include).size(), 3u);
    EXPECT_EQ(root.GetAllInChildren<PromoGame>().size(), 2u);
}

TEST_F(Services, TheOtherGameButtonKeepsItsCachedGameForAWhile) {
    Launch(kTwoGames);
    CacheIcon("a.png");
    CacheIcon("b.png");
    auto& button = Object::CreateRoot("Other").Add<WrapperBtOtherGame>();
    button.gameOther = Instantiate(PromoGame::kTemplate, {.parent = button.object}).Get<PromoGame>();
    // Moves the clock on, then switches the button off and on so that it chooses its game afresh.
    // Returns the package on show, or an empty text if no game is visible.
    const auto gameAfter = [&](int seconds) {
        Run("clock +" + std::to_string(seconds));
        button.object.SetActive(false);
        button.object.SetActive(true);
        Play(0.5);
        return button.gameOther->object.IsActive() ? button.gameOther->gameOb->pkg : "";
    };
    const std::string first = gameAfter(0);
    EXPECT_NE(first, "");
    // The jumps add up: after 60 seconds the first game is still there, and after 90 it must have
    // given way.
    EXPECT_EQ(gameAfter(60), first);
    EXPECT_NE(gameAfter(30), first);
}

}  // namespace
