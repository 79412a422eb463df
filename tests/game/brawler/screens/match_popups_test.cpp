/*
 * Opens the popups that follow a match and plays them against simulated ad networks, checking
 * gold, progress, buttons and the ads requested. A test clicks a button, then reports the ad's
 * states to the network by hand, so it decides whether the reward comes before the ad closes.
 * Shows and Events hand over what has gathered since they were last read, so the order of those
 * reads matters. Between matches, control passes from winning or losing to the gift or to an
 * interstitial, and on to the next match.
 */
#include "game/brawler/screens/popups/match_popups.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/ads/ad_manager_fixture.h"
#include "game/brawler/items/base_item_manager.h"
#include "game/brawler/items/catalogue_template.h"
#include "game/brawler/items/hat_manager.h"
#include "game/brawler/prefs_brawlix.h"
#include "game/brawler/screens/popups/brawler_ads.h"
#include "game/brawler/screens/popups/match_popups_template.h"

namespace brawlix {
namespace {

class MatchPopupsTest : public AdManagerTest {
protected:
    // The ad settings are stored before the manager starts. With them the ads come from network 3,
    // which is why the tests report to Net(3). Reading the events at the end clears those of the
    // start, so that a test can compare a complete list.
    void SetUp() override {
        Settings::SetText("cf_step_gift", "cir:3#re:0");
        Settings::SetText("cf_step_full", "cir:3#re:0");
        Start();
        FillAll();
        Template("Brawler", [this](Object& root) {
            AddCatalogue(root);
            Object& canvas = root.AddChild("Canvas");
            ui::MakeCanvas(canvas, {.size = {960, 540}});
            popups = AddMatchPopups(canvas);
        }).Instantiate();
        Step();
        Events();
    }

    // Activating the popup and stepping once lets it set itself up before the test looks at it.
    // Opening it again reuses the same object, so references from an earlier call stay valid.
    template <class Popup>
    Popup& Open(const Ref<Object>& popup) {
        popup->SetActive(true);
        Step();
        return *popup->Get<Popup>();
    }
    // The stored percentage must be in place before the popup is shown, because the bar starts
    // from it.
    PopupProgressGift& OpenGift(int percent) {
        PrefsBrawlix::SetCurrPercentProgressGift(percent);
        return Open<PopupProgressGift>(popups.popupGift->object);
    }

    // Each unlocked item drops out of the draw, so the loop ends when nothing locked is left and
    // the draw returns null.
    static void UnlockEverything() {
        while (const Ref<BaseItemChild> item = BaseItemManager::getRandSecretGift()) item->unlockItem();
    }

    MatchPopups popups;
};

TEST_F(MatchPopupsTest, AnInterstitialWithASecondAdStillStartsOneMatch) {
    Skip(3600);
    int matches = 0;
    ShowInterstitialThen(*popups.popupWin->Get<PopupWin>(), [&] { ++matches; });
    ASSERT_EQ(Shows().at(0), "3:full");
    EXPECT_EQ(matches, 0);
    // The first ad shows, the second one fails and then closes. Several of these states could pass
    // for the end of the break, yet the match may start only once.
    for (const AD_State state : {AD_SHOW, AD_SHOW2, AD_SHOW_FAIL2, AD_CLOSE2}) Net(3).Report(state);
    EXPECT_EQ(matches, 1);

    // Without an ad to show, the match starts at once.
    Run("offline");
    // Every network is emptied as well as the connection cut, so no ad is available. The callback
    // then runs within the call, without a reported state.
    for (int network : {0, 1, 3, 6, 8, 10, 60}) Net(network).loaded = 0;
    ShowInterstitialThen(*popups.popupWin->Get<PopupWin>(), [&] { ++matches; });
    EXPECT_EQ(matches, 2);
}

TEST_F(MatchPopupsTest, TheSecondChanceRunsOutAfterTenSecondsAndThePopupWaits) {
    PopupLose& lose = Open<PopupLose>(popups.popupLose);
    // Five of the ten seconds leave the bar at half its width; 5.1 more take it just past the end.
    Play(5);
    EXPECT_NEAR(lose.progressRevive->LocalScale().x, 0.5f, 0.02f);
    Play(5.1);
    EXPECT_FALSE(lose.btnRevive->object.IsActiveSelf());
    EXPECT_FALSE(lose.objCountdown->IsActiveSelf());
    EXPECT_TRUE(lose.object.IsActiveSelf());
    EXPECT_TRUE(lose.btnClose->object.IsActive());
    EXPECT_EQ(lose.btnClose->label->GetText(), "Back to menu") << "nothing is left to decline";

    // Paused, the bar stands still.
    lose.object.SetActive(false);
    // Showing the popup again restores the offer, the countdown and the wording of the close
    // button.
    Open<PopupLose>(popups.popupLose);
    EXPECT_EQ(lose.btnClose->label->GetText(), "No thanks");
    EXPECT_TRUE(lose.objCountdown->IsActiveSelf());
    Time::SetScale(0);
    const float before = lose.progressRevive->LocalScale().x;
    Play(3);
    EXPECT_EQ(lose.progressRevive->LocalScale().x, before);
    Time::SetScale(1);
}

TEST_F(MatchPopupsTest, TheReviveAdAndTheCloseButtonExcludeEachOther) {
    PopupLose& lose = Open<PopupLose>(popups.popupLose);
    lose.btnRevive->Click();
    EXPECT_EQ(Shows(), Texts{"3:gift"});
    EXPECT_EQ(Events(), (Texts{"click_show_gift_revive", "show_ads_reward_call", "show_ads_reward", "show_ads_reward_3",
                               "show_ads_total", "show_ads_total_001"}));
    EXPECT_EQ(lose.stateSelect, PopupLose::kReviveAd);
    // While the revive ad is up the close button does nothing. The list of shows is empty because
    // the earlier read already took the gift ad.
    lose.btnClose->Click();
    EXPECT_EQ(Shows(), Texts{});

    Net(3).Report(AD_SHOW);
    // The reward hides the popup at once, but its state returns to idle only when the ad closes.
    Net(3).Report(AD_REWARD_OK);
    EXPECT_FALSE(lose.object.IsActiveSelf());
    Net(3).Report(AD_CLOSE);
    EXPECT_EQ(lose.stateSelect, PopupLose::kIdle);
    EXPECT_TRUE(lose.btnRevive->object.IsActiveSelf());

    // After close, revive is deaf.
    Open<PopupLose>(popups.popupLose);
    // The state is set by hand to hold the popup in the middle of closing, where a click on revive
    // must not request an ad.
    lose.stateSelect = PopupLose::kClosing;
    lose.btnRevive->Click();
    EXPECT_EQ(Shows(), Texts{});
}

TEST_F(MatchPopupsTest, AReviveAdClosedEarlyEndsTheSecondChance) {
    PopupLose& lose = Open<PopupLose>(popups.popupLose);
    lose.btnRevive->Click();
    Net(3).Report(AD_SHOW);
    // The ad closes without a reported reward, which leaves the popup as it is when the countdown
    // runs out: no revive, only the way back.
    Net(3).Report(AD_CLOSE);
    EXPECT_FALSE(lose.btnRevive->object.IsActiveSelf());
    EXPECT_EQ(lose.btnClose->label->GetText(), "Back to menu");
    EXPECT_TRUE(lose.object.IsActiveSelf());
    EXPECT_EQ(lose.stateSelect, PopupLose::kIdle);
}

TEST_F(MatchPopupsTest, AnAdThatCannotBeRequestedLeavesThePopupUsable) {
    Run("offline");
    for (auto& network : {0, 1, 3, 6, 8, 10, 60}) Net(network).loaded = 0;
    PopupLose& lose = Open<PopupLose>(popups.popupLose);
    lose.btnRevive->Click();
    EXPECT_EQ(lose.stateSelect, PopupLose::kIdle);
    EXPECT_TRUE(lose.btnRevive->object.IsActiveSelf());

    PopupWin& win = Open<PopupWin>(popups.popupWin);
    // With no ad to show, the bonus pays nothing and the popup stays open. The coin button must
    // still work afterwards, which proves that the failed request did not block it.
    win.btnGetBonus->Click();
    EXPECT_TRUE(win.object.IsActiveSelf());
    EXPECT_EQ(PrefsBrawlix::Gold(), 0);
    win.btnGetCoin->Click();
    EXPECT_EQ(PrefsBrawlix::Gold(), 100);
}

TEST_F(MatchPopupsTest, TheCoinButtonPaysAHundredAndLeadsToTheGiftWhileSomethingIsLocked) {
    PopupWin& win = Open<PopupWin>(popups.popupWin);
    EXPECT_EQ(win.txtBtnCoin->GetText(), "+100");
    win.btnGetCoin->Click();
    EXPECT_EQ(PrefsBrawlix::Gold(), 100);
    // Something is still locked, so the gift comes next and no ad is shown in between.
    EXPECT_FALSE(win.object.IsActiveSelf());
    EXPECT_EQ(Shows(), Texts{});

    // With nothing left to win, an interstitial comes between the matches.
    UnlockEverything();
    Skip(3600);
    Open<PopupWin>(popups.popupWin).btnGetCoin->Click();
    EXPECT_EQ(PrefsBrawlix::Gold(), 200);
    EXPECT_TRUE(Has(Events(), "show_ads_full_call")) << Join(Events(), ",");
}

TEST_F(MatchPopupsTest, TheBonusAdPaysThreeHundredInsteadOfAHundred) {
    PopupWin& win = Open<PopupWin>(popups.popupWin);
    win.btnGetBonus->Click();
    Net(3).Report(AD_SHOW);
    Net(3).Report(AD_REWARD_OK);
    // The reward alone changes nothing on screen; the popup goes once the ad has closed. The total
    // is then 300 and not 400, since the bonus replaces the ordinary hundred.
    EXPECT_TRUE(win.object.IsActiveSelf());
    Net(3).Report(AD_CLOSE);
    EXPECT_EQ(PrefsBrawlix::Gold(), 300);
    EXPECT_FALSE(win.object.IsActiveSelf());
    EXPECT_TRUE(win.isShowGift);
}

TEST_F(MatchPopupsTest, WithRewardedAdsBoughtAwayTheBonusPaysOnceAndMovesOn) {
    Settings::SetInt("key_mem_rm_ads", 2);
    PopupWin& win = Open<PopupWin>(popups.popupWin);
    // No ad state is reported in this test: the click itself has to pay and close the popup.
    win.btnGetBonus->Click();
    EXPECT_EQ(PrefsBrawlix::Gold(), 300);
    EXPECT_FALSE(win.object.IsActiveSelf());
}

TEST_F(MatchPopupsTest, TheGiftBarFillsByAFifthAndIsFullAtTheFifthShowing) {
    PopupProgressGift& gift = OpenGift(0);
    EXPECT_EQ(gift.txtProgress->GetText(), "0%");
    Play(0.5);
    // The image covers what is still missing, so its fill shrinks as the percentage grows: 0.9 at
    // 10% halfway through, 0.8 at 20% when the second is over.
    EXPECT_NEAR(gift.progressGift->FillAmount(), 0.9f, 0.011f);
    Play(0.6);
    EXPECT_EQ(gift.txtProgress->GetText(), "20%");
    EXPECT_EQ(gift.progressGift->FillAmount(), 0.8f);
    EXPECT_TRUE(gift.objNoFullProgress->IsActiveSelf());
    EXPECT_FALSE(gift.objFullProgress->IsActiveSelf());
    EXPECT_EQ(PrefsBrawlix::CurrPercentProgressGift(), 20);

    gift.object.SetActive(false);
    EXPECT_FALSE(gift.objNoFullProgress->IsActiveSelf());
    // Starting at 80, this showing reaches 100. The full bar replaces the percentage, and the
    // stored value goes back to 0 for the next round.
    OpenGift(80);
    Play(1.1);
    EXPECT_TRUE(gift.objFullProgress->IsActiveSelf());
    EXPECT_FALSE(gift.txtProgress->object.IsActiveSelf());
    EXPECT_EQ(PrefsBrawlix::CurrPercentProgressGift(), 0);

    // Closing a full bar forfeits the gift; an interstitial is asked for.
    Skip(3600);
    gift.btnClose2->Click();
    EXPECT_FALSE(gift.isShowGift);
    EXPECT_TRUE(Has(Events(), "show_ads_full_call"));
}

TEST_F(MatchPopupsTest, TheGiftAdOpensALockedRecordAndNamesItsKind) {
    // With every hat owned the prize cannot be a hat, which leaves the three titles accepted
    // below.
    for (const auto& hat : HatManager::Instance()->ArrHats) hat->unlockItem();
    PopupProgressGift& gift = OpenGift(80);
    Play(1.1);
    gift.btnGetGift->Click();
    Net(3).Report(AD_SHOW);
    Net(3).Report(AD_REWARD_OK);
    Net(3).Report(AD_CLOSE);
    EXPECT_TRUE(gift.isShowGift);
    EXPECT_FALSE(gift.objFullProgress->IsActiveSelf());
    EXPECT_TRUE(gift.iconFreeGift->GetSprite());
    EXPECT_EQ(gift.txtTitle->GetText(), "SECRET GIFT");
    // The opening runs in stages: the box gives way to the gift by 1.6 s, the title names the kind
    // by 2.8 s, and the icon has reached full size by 3.4 s.
    Play(1.6);
    EXPECT_TRUE(gift.objGiftOpen->IsActiveSelf());
    EXPECT_FALSE(gift.imgGiftBox->object.IsActiveSelf());
    Play(1.2);
    const std::string title = gift.txtTitle->GetText();
    EXPECT_TRUE(title == "NEW WEAPON" || title == "NEW SKIN" || title == "NEW PET") << title;
    Play(0.6);
    EXPECT_EQ(gift.iconFreeGift->object.LocalScale(), Vec3(1));
    EXPECT_TRUE(gift.objNoFullProgress->IsActiveSelf());

    // The prize is owned; leaving after it needs no interstitial.
    EXPECT_EQ(Shows(), Texts{"3:gift"});
    gift.btnClose1->Click();
    EXPECT_FALSE(gift.object.IsActiveSelf());
    EXPECT_EQ(Shows(), Texts{});
}

}  // namespace
}  // namespace brawlix
