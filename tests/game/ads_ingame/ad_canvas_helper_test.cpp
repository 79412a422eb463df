/*
 * Checks how the board hub picks a network for each request and what it passes on to the networks
 * it holds. Most tests build a hub with MakeHub, request boards through Serve or GenAd, and
 * compare the notes of the recording providers with the hub's own state. The Adverty camera test
 * instead assembles a hub by hand around AdvertyHelper and counts log lines. Settings act when hub
 * code reads them, so tests write them first and then call initListAdcanvas, configDefault or
 * InitClick.
 */
#include "engine/render/camera.h"
#include "game/ads/game_ads_helper_bridge.h"
#include "game/ads_ingame/boards/adverty_helper.h"
#include "hub_fixture.h"
#include "platform/board_ads.h"
#include "support/log_lines.h"

using testing::ElementsAre;

TEST_F(HubTest, TheRotationTakesTurnsAndEveryTryMovesItOn) {
    AdCanvasHelper& hub = MakeHub({GadsMe, AdVerty});
    EXPECT_THAT(hub.ListTypeAdUse, ElementsAre(0, 1, 0));
    // Three entries serve four requests: indexes 0, 1 and 2 give networks 0, 1, 0, then the index
    // wraps and entry 0 gives network 0 again.
    EXPECT_THAT(Serve(4), ElementsAre(0, 1, 0, 0));

    // A network with nothing to give passes the request on, and the next one starts after it.
    providers[0]->handsOut = false;
    hub.idxListUse = 0;
    EXPECT_THAT(Serve(1), ElementsAre(1));
    // Entry 0 refused and entry 1 served, so the index moved twice, from 0 to 2.
    EXPECT_EQ(hub.idxListUse, 2);
    // As many tries as there are networks: two, though the rotation has three entries.
    providers[1]->handsOut = false;
    // The counts are summed because both tries can fall on one network: from index 2 the rotation
    // wraps to index 0, and both entries name network 0.
    const size_t asked = providers[0]->asked.size() + providers[1]->asked.size();
    EXPECT_THAT(Serve(1), ElementsAre(-1));
    EXPECT_EQ(providers[0]->asked.size() + providers[1]->asked.size(), asked + 2);
}

TEST_F(HubTest, RotationTextsKeepOnlyNumbersOfPresentNetworks) {
    AdCanvasHelper& hub = MakeHub({GadsMe, AdVerty, Greedy});
    // A text with nothing between its commas falls back to each present network once, while a text
    // whose entries are all unusable leaves the rotation empty. In "0,x,7,1" the x is no number
    // and 7 is not in this hub, so 0 and 1 remain.
    const struct {
        const char* text;
        std::vector<int> rotation;
    } cases[] = {
        {"1,4,1", {1, 4, 1}}, {"0,x,7,1", {0, 1}}, {",,", {0, 1, 4}}, {"", {0, 1, 4}}, {"x,9", {}},
    };
    for (const auto& each : cases) {
        hub.initListAdcanvas(each.text);
        EXPECT_EQ(hub.ListTypeAdUse, each.rotation) << each.text;
    }
    // Relies on "x,9" being the last case: its empty rotation is still in place, so no network is
    // asked and the request fails.
    EXPECT_THAT(Serve(1), ElementsAre(-1));

    // Switched off when the rotation is read, it stays empty until it is read again.
    Settings::SetInt("cf_adcanvas_enable", 0);
    hub.initListAdcanvas("0,1");
    Settings::SetInt("cf_adcanvas_enable", 1);
    EXPECT_THAT(Serve(1), ElementsAre(-1));
    hub.initListAdcanvas("0,1");
    EXPECT_THAT(Serve(1), ElementsAre(0));
}

TEST_F(HubTest, AnExcludedNetworkThatIsPresentStopsTheRequest) {
    MakeHub({GadsMe, AdVerty});
    // The last argument is the excluded network. AdVerty is in the hub, so no board comes back
    // even though GadsMe could give one; Google is not in it, so naming it changes nothing.
    EXPECT_FALSE(AdCanvasHelper::GenAd("test", Size6x5, Vec3(0), false, Vec3(0), nullptr, 1, false, AdVerty));
    EXPECT_TRUE(AdCanvasHelper::GenAd("test", Size6x5, Vec3(0), false, Vec3(0), nullptr, 1, false, Google));
}

TEST_F(HubTest, EverySecondPictureRequestOfAStrongDeviceAsksForVideo) {
    AdCanvasHelper& hub = MakeHub({GadsMe, Greedy});
    // A rotation of one entry sends each request to providers[0], so its list shows the whole
    // alternation: requests 1 and 3 keep Size6x5, 2 and 4 become Size4x3Video.
    hub.initListAdcanvas("0");
    hub.isDeviceStrong = true;
    Serve(4);
    Serve(1, Size32x5);
    EXPECT_THAT(providers[0]->asked, ElementsAre(Size6x5, Size4x3Video, Size6x5, Size4x3Video, Size32x5));
    // The test network is never asked for video, and a weak device never moves the video list.
    hub.initListAdcanvas("4");
    Serve(2);
    // The index here is the position in MakeHub's list, not the network's number: Greedy is 4 in
    // the rotation text but second in providers.
    EXPECT_THAT(providers[1]->asked, ElementsAre(Size6x5, Size6x5));
    hub.initListAdcanvas("0");
    hub.isDeviceStrong = false;
    const int video = hub.idxVideo;
    Serve(2);
    EXPECT_EQ(hub.idxVideo, video);
}

TEST_F(HubTest, ABoardGoesBackToTheNetworkThatMadeIt) {
    MakeHub({GadsMe, AdVerty});
    // Uses up the turn of network 0, so that the board requested next comes from AdVerty and the
    // two freed counts can tell the networks apart.
    Serve(1);
    const Ref<BaseAdCanvasObject> board =
        AdCanvasHelper::GenAd("test", Size6x5, Vec3(0), false, Vec3(0), nullptr, 1, false, -1);
    ASSERT_EQ(board->adCanvasHelper()->TypeAdCanvas, AdVerty);
    AdCanvasHelper::FreeAd(board);
    // A null board must be accepted and must not be counted by either network.
    AdCanvasHelper::FreeAd(nullptr);
    EXPECT_EQ(providers[0]->freed, 0);
    EXPECT_EQ(providers[1]->freed, 1);
}

TEST_F(HubTest, ClicksFollowTheRemoteSwitch) {
    AdCanvasHelper& hub = MakeHub({GadsMe});
    AdCanvasHelper::InitClick(true, 40, "TouchArea,UIInGame(Clone)");
    EXPECT_TRUE(hub.isEnableClick);
    EXPECT_EQ(hub.lenghtRayClick, 40);
    EXPECT_EQ(hub.nameUiObIgnore, "TouchArea,UIInGame(Clone)");
    // An empty list of names keeps the earlier one, while the switch and the ray length are
    // replaced.
    AdCanvasHelper::InitClick(false, 20, "");
    EXPECT_FALSE(hub.isEnableClick);
    EXPECT_EQ(hub.lenghtRayClick, 20);
    EXPECT_EQ(hub.nameUiObIgnore, "TouchArea,UIInGame(Clone)");

    Settings::SetInt("cf_adcanvas_click", 0);
    // With the remote switch at 0 a request to enable is turned into "click:off", and its length
    // is dropped too: it stays 20, not 80.
    AdCanvasHelper::InitClick(true, 80, "");
    EXPECT_FALSE(hub.isEnableClick);
    EXPECT_EQ(hub.lenghtRayClick, 20);
    EXPECT_THAT(providers[0]->calls, testing::IsSupersetOf({"click:on", "click:off"}));
    EXPECT_EQ(providers[0]->calls.back(), "click:off");
}

TEST_F(HubTest, ConsentNewsReachesEveryNetwork) {
    MakeHub({GadsMe, AdVerty});
    // Five characters are too few: the text is neither stored nor handed on. The six of the next
    // one are enough for both.
    GameAdsHelperBridge::CBRequestGDPR.Raise(GameAdsHelperBridge::kConsentResult, "12345");
    EXPECT_FALSE(Settings::Has("mem_iab_tcv2"));
    GameAdsHelperBridge::CBRequestGDPR.Raise(GameAdsHelperBridge::kConsentResult, "123456");
    EXPECT_EQ(Settings::GetText("mem_iab_tcv2"), "123456");
    GameAdsHelperBridge::CBRequestGDPR.Raise(GameAdsHelperBridge::kConsentFormHandled, "0");
    for (FakeProvider* provider : providers) {
        EXPECT_THAT(provider->calls, testing::IsSupersetOf({"cmp:123456", "cmpNative"}));
        EXPECT_THAT(provider->calls, testing::Not(testing::Contains("cmp:12345")));
    }
}

// The menus have no camera. Adverty says so once, though it looks at its start and after every mode, and fits a
// mode's camera out once however often it is handed over.
TEST_F(HubTest, AdvertyTellsOnceThatThereIsNoCameraAndFitsOutAModesCameraOnce) {
    const LogLines log;
    Object& root = Object::CreateRoot("Hub");
    // The root stays inactive until the network's type and the hub's list are filled in, since
    // activation starts the components that read them.
    root.SetActive(false);
    auto& hub = root.Add<AdCanvasHelper>();
    auto& adverty = root.AddChild("Adverty").Add<AdvertyHelper>();
    adverty.TypeAdCanvas = AdVerty;
    hub.listAdRes = {adverty};
    root.SetActive(true);
    Step();
    EXPECT_EQ(log.Count("Adverty: no camera"), 1);

    // Each round makes a new main camera, which needs its own pair of components; the second call
    // of the round must find them and add no more.
    for (int entry = 0; entry < 2; ++entry) {
        Object& eye = Object::CreateRoot("Main Camera");
        eye.tag = Camera::kMainTag;
        const Ref<Camera> lens = eye.Add<Camera>();
        AdCanvasHelper::OnChangeCamera(lens);
        AdCanvasHelper::OnChangeCamera(nullptr);  // the engine's main camera is the same
        EXPECT_EQ(eye.GetAll<platform::AdvertyCameraLoop>().size(), 1u);
        EXPECT_EQ(eye.GetAll<platform::AdvertyViewability>().size(), 1u);
        eye.DestroyNow();
        // The camera is gone again, as in the menus, yet the count after the loop must still be 1.
        AdCanvasHelper::OnChangeCamera(nullptr);
    }
    EXPECT_EQ(log.Count("Adverty: no camera"), 1);
}

TEST_F(HubTest, TheGamesOwnPicturesAreReadFromTheirSetting) {
    AdCanvasHelper& hub = MakeHub({GadsMe});
    Settings::SetInt("cf_adcanvas_alshow", 1);
    hub.configDefault();
    EXPECT_EQ(AdCanvasHelper::cf_adcanvas_alshow, 0);  // nothing of its own to show

    // '#' separates records, ',' the pictures within one, and ';' precedes the optional store
    // address, so this text makes two records and the second has no address.
    Settings::SetText("adcanvas_v1_6x5", "a.png,b.png;https://shop.example#c.png");
    // Index 5 lies beyond the two records, so it is read as 0.
    Settings::SetInt("adcanvas_6x5_idx", 5);
    hub.configDefault();
    const TTWithTypeAdcanvas& record = hub.dicDefault.at(Size6x5);
    ASSERT_EQ(record.list.size(), 2u);
    EXPECT_THAT(record.list[0].urlImgs, ElementsAre("a.png", "b.png"));
    EXPECT_EQ(record.list[0].urlStore, "https://shop.example");
    EXPECT_EQ(record.list[1].urlStore, "");
    EXPECT_EQ(record.idx, 0);
    EXPECT_EQ(AdCanvasHelper::cf_adcanvas_alshow, 1);
}

TEST_F(HubTest, TheChainedRequestHearsEachNetworkUntilOneHasABoard) {
    AdCanvasHelper& hub = MakeHub({GadsMe, AdVerty});
    providers[0]->handsOut = false;
    std::vector<int> statuses;
    hub._genAdCircle("test", Size32x5, Vec3(0), nullptr, 1, nullptr,
                     [&](int status, Ref<BaseAdCanvasObject> board, Ref<BaseAdCanvasObject>) {
                         statuses.push_back(status);
                         // A network that refuses reports a null board, so the owner is checked
                         // only when there is one.
                         if (board) EXPECT_EQ(board->adCanvasHelper()->TypeAdCanvas, AdVerty);
                     });
    EXPECT_THAT(statuses, ElementsAre(0, 1));
}
