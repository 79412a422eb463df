// The pool of AdMob's native ads for the game's own views, against a loader that the test answers.
#include "game/ads_admob/native_pool.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/ui/ui.h"
#include "game/ads/adapter/null_adapters.h"
#include "game/ads/ads_helper.h"
#include "game/ads/ads_process_cb.h"
#include "game/ads/native/ads_native_object.h"
#include "game/ads_networks/common/set_up.h"
#include "game/startup/session/sdk_manager.h"
#include "platform/native_ads.h"
#include "support/game_test.h"

namespace {

// Counts its destructions, so that a test can tell an ad still held (0) from one released (1) or
// released twice (2).
struct CountedAd : platform::NativeAd {
    bool RegisterView(Object&) override { return true; }
    void Destroy() override { ++destroyed; }
    int destroyed = 0;
};

// Load does nothing, so a request stays open until the test raises the loader's loaded event with
// an ad.
class AnsweredLoader : public platform::NativeAdLoader {
public:
    void Load() override {}
};

// Keeps every loader, for the test to answer.
class TestNativeAds : public platform::NativeAds {
public:
    // The list shares ownership with the pool, so a loader can still be answered later. The newest
    // request is at the back.
    std::shared_ptr<platform::NativeAdLoader> NewLoader(std::string_view) override {
        return loaders.emplace_back(std::make_shared<AnsweredLoader>());
    }
    std::vector<std::shared_ptr<platform::NativeAdLoader>> loaders;
};

// The thinnest adapter that can drive the pool: showing, freeing and loading each pass straight
// through. The pool is built with a reference to this adapter, so the two live and die together.
class PooledAdapter : public NullAdapter {
public:
    NativePool pool{*this};

    std::string getname() override { return "pooled"; }
    // The result is false whatever the pool did, so tests judge a show by its callback and by the
    // ad that the view holds.
    bool showNative(Name placement, const Ref<AdsNativeObject>& view, bool isRefresh, AdCallBack cb) override {
        pool.Show(placement, view, isRefresh, cb);
        return false;
    }
    void freeNative(const Ref<AdsNativeObject>& view) override { pool.Free(view); }

private:
    void tryLoadNative(NativePlacement adpl, int idxId, const Ref<AdsNativeObject>& view, AdCallBack cb) override {
        pool.TryLoad(*adpl, idxId, view, cb);
    }
};

class NativePoolTest : public GameTest {
protected:
    // Builds only what the pool needs. The helper, the adapter and the canvas are wired together
    // inside the template, before the first Step, and the placement with its single id is set
    // after it.
    void SetUp() override {
        Object& session = Object::CreateRoot("Session");
        session.SetActive(false);
        SDKManager::Instance = session.Add<SDKManager>();
        Template("Ads", [this](Object& root) {
            root.Add<AdsProcessCB>();
            ads = root.Add<AdsHelper>();
            adapter = root.Add<PooledAdapter>();
            adapter->advhelper = ads;
            ads->adsAdmobMy = adapter;
            canvas = ui::MakeCanvas(root.AddChild("Canvas"));
        }).Instantiate();
        Step();
        SetOnlyPlacement(adapter->dicPLNative, AdsBase::PLNtDefault, "native-1");
    }

    // The view gets its size and its trigger collider before AdsNativeObject is added.
    Ref<AdsNativeObject> NewView() {
        Object& view = ui::Box(*canvas, "View").Size(300, 250);
        view.Add<BoxCollider>().SetTrigger(true);
        return view.Add<AdsNativeObject>();
    }

    // Shows an ad in a new view, and fills its load.
    std::pair<Ref<AdsNativeObject>, std::shared_ptr<CountedAd>> ShowInNewView() {
        // Asking for the ad must open a new loader, since back() is taken to be this view's own
        // request; if a kept ad were served instead, an older loader would be answered again. The
        // Step lets the view start first, and the short play afterwards lets the answer reach it.
        const Ref<AdsNativeObject> view = NewView();
        Step();
        adapter->showNative("nt_main", view, false, {});
        auto ad = std::make_shared<CountedAd>();
        loaders.loaders.back()->loaded.Raise(ad);
        Play(0.1);
        return {view, ad};
    }

    TestNativeAds loaders;
    Ref<AdsHelper> ads;
    Ref<PooledAdapter> adapter;
    Ref<Object> canvas;
};

// Six ads are on screen at once, more than the three that the pool keeps when trimmed, and none
// may be destroyed while its view still shows it.
TEST_F(NativePoolTest, AdsOnScreenOutlastTheTrimAndEachIsDestroyedOnce) {
    std::vector<std::pair<Ref<AdsNativeObject>, std::shared_ptr<CountedAd>>> shown;
    for (int i = 0; i < 6; ++i) shown.push_back(ShowInNewView());
    for (const auto& [view, ad] : shown) {
        ASSERT_TRUE(view->adNative);
        EXPECT_EQ(view->adNative->nativeAd, ad);
        EXPECT_EQ(ad->destroyed, 0);
    }

    // Four views go, and with them their ads, but for the few that are kept.
    for (int i = 0; i < 4; ++i) {
        // The ad is handed back before its view is destroyed, while the view can still tell the
        // pool which ad it held.
        adapter->freeNative(shown[i].first);
        shown[i].first->object.DestroyNow();
    }
    // One more ad is shown and released after the four, giving the pool a further chance to trim.
    shown.push_back(ShowInNewView());
    adapter->freeNative(shown.back().first);
    int destroyed = 0;
    for (const auto& [view, ad] : shown) {
        // No ad may be destroyed twice, whether it was on screen, kept or trimmed. Views 4 and 5
        // were never freed, so their ads must be untouched, while at least one of the released ads
        // must be gone.
        EXPECT_LE(ad->destroyed, 1);
        destroyed += ad->destroyed;
    }
    EXPECT_EQ(shown[4].second->destroyed, 0);
    EXPECT_EQ(shown[5].second->destroyed, 0);
    EXPECT_GT(destroyed, 0);
}

// An ad loaded without a view waits in the pool. The next show takes it and calls back twice with
// AD_LOAD_OK before showNative returns, as no frame runs in between. The loader count staying at 1
// proves that no new request was made.
TEST_F(NativePoolTest, AStoredAdIsHandedToTheNextViewAndAnswersTwice) {
    adapter->pool.Load("nt_main", {}, {});
    auto stored = std::make_shared<CountedAd>();
    loaders.loaders.back()->loaded.Raise(stored);
    Step();

    const Ref<AdsNativeObject> view = NewView();
    Step();
    std::vector<AD_State> heard;
    adapter->showNative("nt_main", view, false, [&](AD_State state) { heard.push_back(state); });
    EXPECT_EQ(heard, (std::vector<AD_State>{AD_LOAD_OK, AD_LOAD_OK}));
    EXPECT_EQ(view->adNative->nativeAd, stored);
    EXPECT_EQ(loaders.loaders.size(), 1u);
}

// Here the views are destroyed without being freed one by one, so FreeAll has to release their
// ads.
TEST_F(NativePoolTest, FreeingAllLetsTheAdsGoButForTheFewKept) {
    std::vector<std::shared_ptr<CountedAd>> ads;
    for (int i = 0; i < 5; ++i) {
        auto [view, ad] = ShowInNewView();
        ads.push_back(ad);
        view->object.DestroyNow();
    }
    adapter->pool.FreeAll();
    // The next release trims the pool down to the three newest.
    adapter->freeNative(NewView());
    // Of five ads three stay, so 5 - 3 = 2 are destroyed. The second check pins them to the two
    // oldest, as a bare total would also pass if newer ones had gone.
    int destroyed = 0;
    for (const auto& ad : ads) destroyed += ad->destroyed;
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(ads[0]->destroyed + ads[1]->destroyed, 2);
}

// A saved ad is found only under its own placement, and taking it removes it: the second request
// for nt_shop gets nothing.
TEST_F(NativePoolTest, AnAdSavedForAPlacementGoesToItsNextView) {
    auto saved = std::make_shared<AdsNativeAdmob>(AdsNativeAdmob{.nativeAd = std::make_shared<CountedAd>()});
    AnsweredLoader loader;
    adapter->pool.save2Mem("nt_shop", saved, loader);
    EXPECT_FALSE(adapter->pool.getNativeMem("nt_main"));
    EXPECT_EQ(adapter->pool.getNativeMem("nt_shop"), saved);
    EXPECT_FALSE(adapter->pool.getNativeMem("nt_shop"));
}

}  // namespace
