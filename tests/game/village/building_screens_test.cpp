/*
 * Plays the building screens as a player would: scripted taps, waits and expectations go through
 * Run, while money, buildings and window size are set directly. The fixture starts each test with
 * empty balances, so a later reading shows just what the screens paid out or took. The tests then
 * compare the game state with what is drawn, such as the site that opens against the ghost that
 * was placed.
 */
#include "engine/render/display.h"
#include "engine/scene/scene.h"
#include "engine/ui/element.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/ads/adapter/null_adapters.h"
#include "game/ads/ads_helper.h"
#include "game/ads/config/object_ads_cf.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/screens/hud/ui_top_bar.h"
#include "game/screens/prefs_utils.h"
#include "game/startup/pages/popup_manager.h"
#include "game/startup/pages/screen_manager.h"
#include "game/village/building_screens/building_detail.h"
#include "game/village/building_screens/map_building_displayer.h"
#include "game/village/building_screens/ui_building.h"
#include "game/village/building_screens/ui_building_map.h"
#include "game/village/building_screens/ui_building_node.h"
#include "village_test.h"

namespace {

// A network with an ad always ready: it enables itself on creation and reports one loaded for
// whatever name is asked. showFull counts the call and claims success, but never runs the
// callback.
struct LoadedAdapter : NullAdapter {
    int shown = 0;

    std::string getname() override { return "loaded"; }
    void AdsOnCreate() override { isEnable = true; }
    int getFullLoaded(Name) override { return 1; }
    bool showFull(Name, const FullShow&, AdCallBack) override {
        ++shown;
        return true;
    }
};

class BuildingScreensTest : public VillageTest {
protected:
    void SetUp() override {
        VillageTest::SetUp();
        PrefsUtils::isClickBuilding.Set(true);
        SetMoney(0, 0);
    }

    void ChooseHut() {
        PopupManager::ShowPopup<UIBuilding>();
        Step(2);
        BuildingDetail::Instance->SetBuilding(Hut(), /*force=*/false);
    }

    void StartPlacingHut() {
        Player::Instance->object.SetPosition({430.5, 30, 600.5});
        Play(1);
        ScreenManager::ShowScreen<UIBuildingMap>().SetBuilding(Hut());
    }

    static Int3 Wealth() { return {Gold(), Gems(), Player::Exp()}; }
};

TEST_F(BuildingScreensTest, ClosingPaysTheGainsButNotInTheFirstSecond) {
    AddHut(true);
    // The first tap comes within the dialog's first second and must leave it open. The same tap
    // after the wait closes it and pays 100 gold, 2 gems and 50 experience.
    Run(R"(tap @UIBuildingFinish/Close
           expect object UIBuildingFinish
           wait 1
           tap @UIBuildingFinish/Close
           expect no object UIBuildingFinish)");
    EXPECT_EQ(Wealth(), Int3(100, 2, 50));
}

// The interstitial after a finished building is ruled as for any level, so a level that the player has not reached
// yet does not hold it back.
TEST_F(BuildingScreensTest, ClosingOffersAnInterstitialWhateverThePlayersLevel) {
    AdsHelper& ads = *AdsHelper::Instance;
    constexpr int kNetwork = 10;
    const Ref<LoadedAdapter> adapter = ads.object.Add<LoadedAdapter>();
    ads.listAds[kNetwork] = ads.adsAdmobMyLower = adapter;
    ads.currConfig->fullStepShowCircle = {kNetwork};
    ads.currConfig->fullDefaultNumover = 1;
    // One above the player's level, so a level gate on this ad would keep shown at 0.
    ads.currConfig->fullLevelStart = Player::Level() + 1;
    Run("clock +600");  // well past the last interstitial
    AddHut(true);
    Run(R"(wait 1
           tap @UIBuildingFinish/Close
           until no object UIBuildingFinish)");
    EXPECT_EQ(adapter->shown, 1);
}

TEST_F(BuildingScreensTest, OnlyARewardDoublesGoldAndGems) {
    AddHut(true);
    Run(R"(standin ads skip
           tap "Claim x2"
           wait 10
           expect object UIBuildingFinish)");
    // With the ad skipped not even the plain gains are paid, and the dialog stays open.
    EXPECT_EQ(Wealth(), Int3(0));

    // Whoever has bought rewarded ads away is rewarded at once.
    AdsHelper::setRemoveAds(2);
    Run(R"(tap "Claim x2"
           until no object UIBuildingFinish)");
    // Gold and gems double from 100 and 2 to 200 and 4, while experience stays at 50.
    EXPECT_EQ(Wealth(), Int3(200, 4, 50));
}

TEST_F(BuildingScreensTest, AFullCatalogueEntrySellsAnotherSlot) {
    AddHut(false);
    SetMoney(0, 7);
    ChooseHut();
    // The hut already placed fills its entry, so this tap spends the 7 gems on a second slot
    // instead of starting to build.
    Run("tap @Detail/BuildButton");
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Buildings().GetMaxCount(Hut()), 2);

    // Now it wants the price in gold.
    Run(R"(tap @Detail/BuildButton
           expect no object UIBuildingMap)");
}

TEST_F(BuildingScreensTest, ATabShowsItsOwnKindAndKeepsItsPlace) {
    for (int copy = 0; copy < 30; ++copy) Buildings().BuildingList.push_back("Well");
    // Keeps the repertory as long as the list of names after thirty wells were added to it.
    Buildings().Repertory.Buildings.resize(Buildings().BuildingList.size(), Hut());
    Run("tap @UIInGame/Build");
    ui::RecyclingList& list = *UIBuilding::Instance->scrollRect;
    list.SetPosition(500);

    Run("tap @Tabs/Famous");
    // A count below 30 shows that the added wells are not on this tab, which also starts at its
    // own top and not at the 500 of the other tab.
    EXPECT_LT(list.Count(), 30);
    EXPECT_EQ(list.Position(), 0);
    Run("tap @Tabs/All");
    EXPECT_EQ(list.Count(), std::ssize(Buildings().BuildingList));
    EXPECT_NEAR(list.Position(), 500, 0.1);
}

// Locked ones too: beside the padlock, how many are placed out of how many are allowed.
TEST_F(BuildingScreensTest, EveryBuildingShowsHowManyArePlaced) {
    Run("tap @UIInGame/Build\nwait 0.5");
    int locked = 0, open = 0;
    for (const Ref<UIBuildingNode>& node : Scene::FindComponents<UIBuildingNode>()) {
        const bool isLocked = node->lockMark->IsActiveSelf();
        (isLocked ? locked : open) += 1;
        EXPECT_TRUE(node->buildingCount->object.IsActive()) << node->title->GetText();
        EXPECT_NE(node->buildingCount->GetText().find('/'), std::string::npos) << node->title->GetText();
    }
    // If either kind were missing from the list, the loop would have proved nothing about it.
    EXPECT_GT(locked, 0);
    EXPECT_GT(open, 0);
}

TEST_F(BuildingScreensTest, TheNearPanelFinishesASiteForExactlyItsPrice) {
    const BuildingPtr site = AddHut(false, 0, {439, 28, 604});
    Run(R"(until text "0 / 8"
           own gold 80
           tap @BuildingState/Finish
           expect balance gold 0)");
    EXPECT_TRUE(site->Finish());
}

TEST_F(BuildingScreensTest, AFastBuildNeedsMoreGoldThanItsPrice) {
    SetMoney(100, 0);
    StartPlacingHut();
    // The price is 100, yet a balance of exactly 100 is refused; 101 is accepted and leaves 1.
    UIBuildingMap::Instance->OnClickFastBuild();
    EXPECT_EQ(Buildings().GetCount("TestHut"), 0);

    SetMoney(101, 0);
    UIBuildingMap::Instance->OnClickFastBuild();
    EXPECT_EQ(Gold(), 1);
    EXPECT_TRUE(Buildings().Buildings().at(0)->Finish());
    Run("expect object FinishCamera");
}

TEST_F(BuildingScreensTest, TheSiteOpensWhereTheTurnedGhostIsDrawn) {
    SetMoney(20, 0);
    StartPlacingHut();
    Run(R"(drag 600,300 500,300 0.5
           wait 0.1
           tap @Rotate)");
    const Vec3 drawn = UIBuildingMap::Instance->displayer->object.FindChild("Footprint")->Position();
    EXPECT_LT(drawn.x, 429);

    Run("tap @Buttons/Build");
    const BuildingInstance& site = *Buildings().Buildings().at(0);
    EXPECT_EQ(site.To - site.From, Vector3i(2, 3, 3));
    // Centres are compared because a turn about a fixed corner would move them: a 3 by 2 base has
    // its centre at 1.5, 1 from the corner, a 2 by 3 base at 1, 1.5. Height is set to 0 on both
    // sides, so just the place on the ground counts.
    EXPECT_LT(Distance(WithY(drawn, 0), WithY(site.Bounds().Center(), 0)), 0.01f);
    EXPECT_EQ(Gold(), 0);
}

}  // namespace

// And its dialog, with the close button, stays clear of the balances where they go under the banner. They lie exactly
// over the HUD's, on screens squarer than the design too, where the popups' canvas scales apart from the HUD's.
TEST_F(BuildingScreensTest, TheCataloguesBalancesStayClearOfTheBanner) {
    const auto rectOf = [](const Object& object) { return object.Get<ui::Element>()->ScreenRect(); };
    // Corner and size may each differ by less than one pixel, which leaves room for rounding
    // between two canvases of different scale.
    const auto near = [](const Rect& one, const Rect& other) {
        return glm::distance(one.min, other.min) < 1 && glm::distance(one.size, other.size) < 1;
    };
    for (const Int2& window :
         {Int2(1280, 720), Int2(1600, 720), Int2(960, 720), Int2(900, 600), Int2(1024, 768), Int2(1600, 1200)}) {
        SCOPED_TRACE(window.x);
        Display::SetWindowSize(window);
        Run("until object TestBanner/Banner\ntap @UIInGame/Build\nwait 0.5");
        const Rect banner = rectOf(*Scene::Find("TestBanner")->FindChild("Banner"));
        const UITopBar& bar = *UIBuilding::Instance->topBar;
        for (const Object* part : {&*bar.portrait, &*bar.object.FindChild("Purse")}) {
            EXPECT_TRUE(rectOf(*part).Intersection(banner).IsEmpty()) << part->name;
        }
        const Rect purse = rectOf(*bar.object.FindChild("Purse"));
        EXPECT_TRUE(rectOf(UIBuilding::Instance->backBtn->object).Intersection(purse).IsEmpty());
        const UITopBar& hud = *UIInGame::Instance->topBar;
        EXPECT_TRUE(near(purse, rectOf(*hud.object.FindChild("Purse"))));
        EXPECT_TRUE(near(rectOf(*bar.portrait), rectOf(*hud.portrait)));
        // Closes the catalogue so that the next window size opens it afresh from the HUD button.
        Run("tap @UIBuilding/Close");
    }
}
