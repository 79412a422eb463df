// The adapters without a network, and the panel that waits for an interstitial.
#include "ad_manager_fixture.h"
#include "engine/render/display.h"
#include "engine/scene/template.h"
#include "engine/ui/ui.h"
#include "game/ads/placeholders/ads_editor_ctr.h"
#include "game/ads/placeholders/loading_ads_ctr.h"

namespace {

class NullAdaptersTest : public AdManagerTest {
protected:
    void SetUp() override {
        Start();
        admob = ads->adsAdmob.As<AdsAdmob>();
        // The adapters reach the manager through advhelper, which is linked by hand here. Network
        // 3 needs it too, because one test reports a closed rewarded ad on it directly.
        admob->advhelper = Net(3).advhelper = ads;
        topOn = Object::CreateRoot("TopOn").Add<AdsToponMe>();
        topOn->advhelper = ads;
    }

    // Gives the names in the dictionary's own order. That bn_main comes before bn_default below
    // shows the order of adding, not the alphabet.
    static std::vector<std::string> Names(const auto& dic) {
        std::vector<std::string> names;
        for (const auto& [name, record] : dic) names.push_back(name);
        return names;
    }

    Ref<AdsAdmob> admob;
    Ref<AdsToponMe> topOn;
};

TEST_F(NullAdaptersTest, AdMobKeepsItsBuiltInBannerOnlyBesideConfiguredOnes) {
    // With no placements configured, interstitials and rewarded ads fall back to a built-in
    // default, but banners get none.
    Config().adCfPlacementBanner = Config().adCfPlacementFull = Config().adCfPlacementGift = "";
    admob->InitAds();
    EXPECT_EQ(Names(admob->dicPLBanner), Texts{});
    EXPECT_EQ(Names(admob->dicPLFull), Texts{"full_default"});
    EXPECT_EQ(Names(admob->dicPLGift), Texts{"gift_default"});

    // One configured banner brings the built-in one in behind it, whereas a configured rewarded
    // placement replaces its default. The x in place of a number does not make the entry invalid.
    Config().adCfPlacementBanner = "bn_main,-1,idA1;idB1";
    Config().adCfPlacementGift = "gift_lose,x,idA1;idB1";
    admob->InitAds();
    EXPECT_EQ(Names(admob->dicPLBanner), (Texts{"bn_main", "bn_default"}));
    EXPECT_EQ(Names(admob->dicPLGift), Texts{"gift_lose"});
    EXPECT_EQ(admob->getGiftNetName(), "admob");
}

TEST_F(NullAdaptersTest, TopOnsKeysAreDeviceSettings) {
    // Only the lengths are compared, so another key of the same length would pass as well.
    EXPECT_EQ(AdsToponMe::appkey().size(), 32u);
    EXPECT_EQ(AdsToponMe::splashAdId().size(), 14u);
}

TEST_F(NullAdaptersTest, RequestsFailAsEachFormatAnswers) {
    States heard;
    const AdCallBack note = [&](AD_State state) { heard.push_back(state); };
    // The first request has an empty callback, which must be left uncalled. Of the five calls
    // below that carry note, only three are heard, so a caller cannot count on an answer for each
    // refusal.
    EXPECT_FALSE(admob->showBanner("bn_main", {}, false, {}));
    EXPECT_FALSE(admob->showBanner("bn_main", {}, false, note));
    admob->loadRectBanner("rect_main", note);
    EXPECT_FALSE(topOn->showCollapseBanner("cl_main", {}, note));
    topOn->loadCollapseBanner("cl_main", note);
    EXPECT_FALSE(topOn->showFull("full_main", {.isShow2 = true}, note));
    EXPECT_EQ(heard, (States{AD_LOAD_FAIL, AD_LOAD_FAIL, AD_LOAD_FAIL}));

    // TopOn's rewarded load fails only a load that was waiting.
    heard.clear();
    // No placement exists yet, so this load ends without an answer. Setting cbLoad by hand then
    // imitates a load in progress, and the next request fails that one rather than its own
    // callback. The last call proves that neither callback was kept, since nothing more is heard.
    topOn->loadGift("gift_main", note);
    addAdPlacement(topOn->dicPLGift, "gift_default,-1,idA1;idB1", false);
    topOn->dicPLGift["gift_default"]->cbLoad = note;
    topOn->loadGift("gift_main", [](AD_State) { FAIL() << "answered the new load"; });
    topOn->loadGift("gift_main", {});
    EXPECT_EQ(heard, States{AD_LOAD_FAIL});
}

TEST_F(NullAdaptersTest, AClosedRewardedAdBringsALoadOnlyWhenAsked) {
    FillAll();
    for (const bool isAsked : {false, true}) {
        ads->isGiftLoadWhenClose = isAsked;
        Net(3).onGiftClose("gift_lose");
        // The new load comes two seconds after the close: nothing at 1.9, and at 2.1 only when
        // isGiftLoadWhenClose is set.
        Play(1.9);
        EXPECT_EQ(Loads(), Texts{});
        Play(0.2);
        EXPECT_EQ(!Loads().empty(), isAsked);
    }
}

TEST_F(NullAdaptersTest, TheWaitingPanelAnswersOnceAndHidesWhenItsTimeIsUp) {
    // With an ad ready the panel answers 1 after a single frame; without one it answers 0 when its
    // three seconds are over. Comparing the whole list proves that the early answer is not
    // followed by a second.
    for (const bool isReady : {true, false}) {
        for (auto& network : {0, 1, 3, 6, 8, 10, 60}) Net(network).loaded = isReady;
        Object& parent = Object::CreateRoot("Editor");
        auto& panel = parent.AddChild("Loading").Add<LoadingAdsCtr>();
        std::vector<int> heard;
        panel.showPgr("full_lose", [&](int outcome) { heard.push_back(outcome); });
        Step();
        EXPECT_EQ(heard, isReady ? std::vector{1} : std::vector<int>{});
        Play(3.1);
        EXPECT_EQ(heard, std::vector{isReady ? 1 : 0});
        // It is the parent that is switched off, so whatever shares it with the panel disappears
        // too.
        EXPECT_FALSE(parent.IsActiveSelf());
        parent.DestroyNow();
    }
}

TEST_F(NullAdaptersTest, TheEditorPanelsStandForEachFormat) {
    Ref<AdsEditorCtr> editor;
    Template("Editor", [&](Object& root) {
        ui::MakeCanvas(root);
        editor = root.Add<AdsEditorCtr>();
        editor->adsEditor = root.AddChild("Panels");
        editor->fullEditor = editor->adsEditor->AddChild("Full").Add<FullEditorCtr>();
        editor->giftEditor = editor->adsEditor->AddChild("Gift").Add<GiftEditorCtr>();
        editor->rectEditor = ui::Box(root, "Rect").Hidden().GetElement();
        // The common parent starts switched off, so showing a panel has to switch on both the
        // parent and the panel itself, and the other panel off.
        editor->adsEditor->SetActive(false);
    }).Instantiate();
    const auto shown = [&] {
        return std::pair{editor->fullEditor->object.IsActiveSelf(), editor->giftEditor->object.IsActiveSelf()};
    };

    editor->showGiftEditor();
    EXPECT_TRUE(editor->adsEditor->IsActiveSelf());
    EXPECT_EQ(shown(), std::pair(false, true));
    editor->showFullEditor();
    EXPECT_EQ(shown(), std::pair(true, false));

    ui::Element& rect = *editor->rectEditor;
    // The edge is the vertical pivot and anchor, 1 for the top and 0 for this CENTER case. With
    // both anchors on one point the element does not stretch, so its extra size is its whole size.
    for (const auto& [position, edge] : {std::pair{AD_BANNER_POS::TOP, 1.0f}, {AD_BANNER_POS::CENTER, 0.0f}}) {
        editor->showRect(position, 0.5f, 0.25f);
        EXPECT_TRUE(rect.object.IsActiveSelf());
        EXPECT_EQ(rect.Pivot(), Vec2(0.5f, edge));
        EXPECT_EQ(rect.AnchorMin(), Vec2(0.5f, edge));
        EXPECT_EQ(rect.AnchorMax(), Vec2(0.5f, edge));
        // A box of 300 by 250 grows with the screen's density: at 160 dpi the factor is 1.5, which
        // makes 450 by 375.
        EXPECT_EQ(rect.ExtraSize(), Vec2(300, 250) * (Display::Dpi() * 1.5f / 160));
        // The offsets are fractions of the window, so in one of 1280 by 720 they come to 640 and
        // 180.
        EXPECT_EQ(rect.Offset(), Vec2(Display::Size()) * Vec2(0.5f, 0.25f));
    }
    editor->hideRect();
    EXPECT_FALSE(rect.object.IsActiveSelf());
}

}  // namespace
