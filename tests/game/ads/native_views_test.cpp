// The native-ad slots of the game's screens, against the fake AdMob adapter of the ad manager's tests.
#include "ad_manager_fixture.h"
#include "engine/physics/collider.h"
#include "engine/render/display.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "game/ads/native/ads_native_object.h"
#include "game/ads/native/native_slot_template.h"
#include "platform/native_ads.h"

namespace {

struct StandInAd : platform::NativeAd {
    bool RegisterView(Object&) override { return true; }
    void Destroy() override {}
};

// Load does nothing, so the test decides when a loader succeeds or fails by raising its events.
struct WaitingLoader : platform::NativeAdLoader {
    void Load() override {}
};

// Keeps every loader, with its ad-unit id, for the test to answer.
struct TestNativeAds : platform::NativeAds {
    std::shared_ptr<platform::NativeAdLoader> NewLoader(std::string_view adUnitId) override {
        // Both lists grow together, so ids[i] is the unit that loaders[i] was made for.
        ids.emplace_back(adUnitId);
        return loaders.emplace_back(std::make_shared<WaitingLoader>());
    }
    std::vector<std::string> ids;
    std::vector<std::shared_ptr<platform::NativeAdLoader>> loaders;
};

// One slot for each layer id, in the order of enabling.
class NativeViewTest : public AdManagerTest {
protected:
    void Open(std::vector<int> layers, const std::function<void(AdsNativeWrapper&)>& setUp = {}) {
        Start();
        // Without a preset answer a slot's request stays open until Serve or the test itself
        // answers it.
        Net(0).loadAnswer.reset();
        Object& services = Object::CreateRoot("Services");
        services.SetActive(false);
        FIRhelper::Instance = services.Add<FIRhelper>();

        const Template screen("Screen", [&](Object& root) {
            ui::MakeCanvas(root);
            for (int layer : layers) {
                AdsNativeWrapper& slot = *NativeAdSlot(root, E_PlacementNative::nt_main);
                slot.layerObject = layer;
                if (setUp) setUp(slot);
            }
        });
        // Slots may have switched themselves off while starting, as they do once ads are bought
        // away. Including the inactive ones keeps the indexes in step with the layers.
        slots = screen.Instantiate().GetAllInChildren<AdsNativeWrapper>(Inactive::Include);
        Step();
    }

    // As the adapter's pool does: binds an ad to the view that asked last, and answers.
    void Serve(AdsNativeWrapper& slot, double rating = 4.5) {
        auto ad = std::make_shared<StandInAd>();
        ad->headline = "Doughmont";
        ad->body = "A hole lot of happy";
        ad->starRating = rating;
        slot.adNativeObject->pushNative2View("nt_main", ad, Net(0).showCb);
    }

    // A view takes clicks through its collider, so the enabled state stands for being clickable.
    static bool Clickable(const AdsNativeWrapper& slot) {
        return slot.adNativeObject->object.Get<BoxCollider>()->IsEnabled();
    }
    static void Reappear(AdsNativeWrapper& slot) {
        slot.object.SetActive(false);
        slot.object.SetActive(true);
    }

    std::vector<Ref<AdsNativeWrapper>> slots;
};

TEST_F(NativeViewTest, AnAdFillsTheWidgetsThatThereAreAndAMissingAdHidesTheView) {
    // The view has lost its headline and gained two rating widgets. Filling it must skip what is
    // null and still reach the others.
    Open({-1}, [](AdsNativeWrapper& slot) {
        AdsNativeObject& view = *slot.adNativeObject;
        view.headlineTxt = nullptr;
        view.starRatingTxt = ui::Label(view.object, "Rating");
        view.starRatingImg = ui::Picture(view.object, "Stars", "white");
    });
    AdsNativeWrapper& slot = *slots.at(0);
    EXPECT_EQ(Shows(), Texts{"0:nt"});
    EXPECT_FALSE(slot.adNativeObject->object.IsActiveSelf());

    // A rating of 4 is written with one decimal, and the stars are filled by 4 / 5 = 0.8.
    Serve(slot, 4);
    const AdsNativeObject& view = *slot.adNativeObject;
    EXPECT_TRUE(view.object.IsActiveSelf());
    EXPECT_EQ(view.bodyTxt->GetText(), "A hole lot of happy");
    EXPECT_EQ(view.starRatingTxt->GetText(), "4.0");
    EXPECT_FLOAT_EQ(view.starRatingImg->FillAmount(), 0.8f);

    States answers;
    // A null ad is a failure even for a view that already shows something: the callback given with
    // it hears AD_LOAD_FAIL, and the old ad is hidden.
    slot.adNativeObject->pushNative2View("nt_main", nullptr, [&](AD_State state) { answers.push_back(state); });
    EXPECT_EQ(answers, States{AD_LOAD_FAIL});
    EXPECT_FALSE(view.object.IsActiveSelf());
}

// In a small window, which shrinks the interface, every text of the card still draws at 18 pixels or more: a long
// body shows what one line holds.
TEST_F(NativeViewTest, TheCardStaysReadableInASmallWindow) {
    Display::SetWindowSize({900, 600});
    Open({-1});
    AdsNativeWrapper& slot = *slots.at(0);
    auto ad = std::make_shared<StandInAd>();
    ad->headline = "Chuffwood";
    ad->body = "Test ad, AdMob. Wooden trains, painted by hand and built to be passed on.";
    ad->callToAction = "See the sets";
    slot.adNativeObject->pushNative2View("nt_main", ad, Net(0).showCb);
    // The texts have just changed, so the layout must be brought up to date before anything is
    // measured.
    ui::UpdateLayouts();
    const AdsNativeObject& view = *slot.adNativeObject;
    for (const Ref<ui::Text>& text : {view.headlineTxt, view.bodyTxt, view.callActionTxt}) {
        // The fitted size is in canvas units, and the scale factor turns it into pixels: 24 units
        // at a scale of 0.75 would be 18. The limit is a hair lower to allow for rounding.
        EXPECT_GE(text->FittedFontSize() * text->element.RootCanvas()->ScaleFactor(), 17.99f) << text->GetText();
        // The text may be taller than its box by 15 percent of its font size, but not by another
        // line.
        EXPECT_LE(text->TextRect().size.y, text->element.Height() + 0.15f * text->FittedFontSize()) << text->GetText();
    }
    // The window size outlives the test, so it is put back for the ones that follow. The checks
    // above are EXPECT and not ASSERT, so this line runs even when they fail.
    Display::SetWindowSize({1280, 720});
}

TEST_F(NativeViewTest, AShortRefreshIsRaisedToTwentySeconds) {
    Open({-1}, [](AdsNativeWrapper& slot) { slot.timeRefresh = 10; });
    Serve(*slots.at(0));
    // Discards the request made on opening, so that only a refresh can fill the log.
    Shows();
    Play(19);
    EXPECT_EQ(Shows(), Texts{});
    Play(2);
    EXPECT_EQ(Shows(), Texts{"0:nt"});
}

TEST_F(NativeViewTest, ReappearingReplacesOnlyAnAdOlderThanAMinute) {
    Open({-1});
    AdsNativeWrapper& slot = *slots.at(0);
    Serve(slot);
    Shows();
    Skip(30);
    Reappear(slot);
    EXPECT_EQ(Shows(), Texts{});
    // The ad is now 61 seconds old, though only 31 have passed since the last appearance. Its age
    // counts from when it was served, and reappearing does not renew it.
    Skip(31);
    Reappear(slot);
    EXPECT_EQ(Shows(), Texts{"0:nt"});
}

TEST_F(NativeViewTest, OnlyTheTopLayerTakesClicks) {
    // A slot enabled later lies above the earlier ones. Slots with layer 7 share one layer and are
    // clickable together, while each -1 is a layer of its own: the first and last slots have the
    // same number but do not share clicks.
    Open({-1, 7, 7, -1});
    for (const Ref<AdsNativeWrapper>& slot : slots) Serve(*slot);
    AdsNativeWrapper &lone = *slots[0], &shared = *slots[1], &sharedToo = *slots[2], &top = *slots[3];
    EXPECT_TRUE(Clickable(top));
    EXPECT_FALSE(Clickable(lone) || Clickable(shared) || Clickable(sharedToo));

    top.object.SetActive(false);
    EXPECT_TRUE(Clickable(shared) && Clickable(sharedToo));
    EXPECT_FALSE(Clickable(lone));

    // Both slots of the shared layer have to go before the one below gets the clicks. Enabling the
    // top slot again takes them away at once.
    shared.object.SetActive(false);
    sharedToo.object.SetActive(false);
    EXPECT_TRUE(Clickable(lone));
    top.object.SetActive(true);
    EXPECT_FALSE(Clickable(lone));
}

TEST_F(NativeViewTest, BoughtAwayAdsHideOnlyTheSlotsThatDoNotStay) {
    // The purchase is stored before the screen opens, because the slots decide on starting whether
    // to stay.
    Settings::SetInt("key_mem_rm_ads", 1);
    Open({-1, -1},
         [stays = true](AdsNativeWrapper& slot) mutable { slot.stillShowWhenRmAd = std::exchange(stays, false); });
    EXPECT_TRUE(slots.at(0)->object.IsActiveSelf());
    EXPECT_FALSE(slots.at(1)->object.IsActiveSelf());
    EXPECT_EQ(Shows(), Texts{"0:nt"});
}

TEST_F(NativeViewTest, AnAnswerForASlotThatIsGoneIsDropped) {
    Open({-1});
    // The copy keeps the callback callable after its slot is gone. The test expects no value: it
    // passes if neither answer, nor the frame after them, touches the destroyed view.
    const AdCallBack answer = Net(0).showCb;
    slots.at(0)->object.Parent()->DestroyNow();
    Call(answer, AD_LOAD_OK);
    Call(answer, AD_LOAD_FAIL);
    Step();
}

TEST_F(NativeViewTest, TheDirectLoaderWalksTheWaterfallAndReportsThePaidAd) {
    // The object is not handed to anyone; constructing it is what puts it in place, so it has to
    // exist before the slot loads.
    TestNativeAds network;
    Open({-1});
    addAdPlacement(Net(0).dicPLNative, "nt_main,-1,idA1;idB1", false);
    AdsNativeWrapper& slot = *slots.at(0);
    slot.loadAd();
    // A second call during a load must not start another one, or the list of ids would hold idA1
    // twice.
    slot.loadAd();
    // A failure moves on to the next id of the placement, where semicolons part the ids.
    network.loaders.at(0)->failedToLoad.Raise("no fill");
    EXPECT_EQ(network.ids, (Texts{"idA1", "idB1"}));

    auto ad = std::make_shared<StandInAd>();
    ad->body = "A hole lot of happy";
    network.loaders.at(1)->loaded.Raise(ad);
    const AdsNativeObject& view = *slot.adNativeObject;
    // The loaded ad is not shown inside the event but with the next frame, so the view is checked
    // on both sides of Step.
    EXPECT_FALSE(view.object.IsActiveSelf());
    Step();
    EXPECT_TRUE(view.object.IsActiveSelf());
    EXPECT_EQ(view.bodyTxt->GetText(), "A hole lot of happy");
    EXPECT_EQ(view.adNative->adUnitId, "idB1");

    // Clears the log, so that the events found below can only come from the payment.
    Events();
    ad->paid.Raise({.value = 2000, .currencyCode = "USD", .precision = 3});
    const Texts events = Events();
    EXPECT_TRUE(Has(events, "show_ads_nt") && Has(events, "show_ads_nt_0"));
}

}  // namespace
