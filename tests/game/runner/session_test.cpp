/*
 * Plays the assembled game and checks the rules of a session: which offers the score card makes
 * after a run, what gifts, missions and draws pay or cost, what reaches the save, and how the card
 * and home page are drawn. A typical test writes the saved progress first, ends a run with
 * CloseARun, and only then reads the card's bars, because the offers depend on that progress. The
 * save, the currency and GameManager's static state are shared between the game and the test, so a
 * test can reach a situation without playing up to it. The last three tests need no running game
 * and do without the fixture.
 */
#include <gmock/gmock.h>

#include "base/clock.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/runner/effects/gauges.h"
#include "game/runner/effects/vertex_effects.h"
#include "game/runner/gacha/bramm_gacha.h"
#include "game/runner/screens/home_menu_controller.h"
#include "game/runner/screens/interstitial_answer.h"
#include "game/runner/screens/menu_transitions_controller.h"
#include "game/runner/screens/reward_popup.h"
#include "game/runner/screens/score_card_script.h"
#include "game/runner/session/game_manager.h"
#include "game/runner/widgets/bitmap_digit_display.h"
#include "game/runner_platform/config/game_config.h"
#include "game/runner_platform/config/offer.h"
#include "game/runner_platform/save/zentavo_save_manager.h"
#include "game/runner_platform/storage/file_manager.h"
#include "game/runner_platform/zentavo_platform.h"
#include "support/game_test.h"

namespace runner {
namespace {

// The runner on its own, without the rest of the game around it.
class RunnerSessionTest : public GameTest {
protected:
    // The wait checks Instance before it looks for the home page, so both exist when it succeeds.
    // If it times out, the fatal assertion in SetUp keeps the test body from running, which is why
    // Manager() can dereference Instance without a check of its own.
    void SetUp() override {
        Template::Load("GameSource/Pyrelorn").Instantiate();
        ASSERT_TRUE(PlayUntil([] { return GameManager::Instance && Scene::Find("HomePage"); }));
        Play(1);
    }

    GameManager& Manager() { return *GameManager::Instance; }
    // Hands out a reference, so assignments through it change the live progress the game reads.
    GameProgressData& Progress() { return ZentavoSaveManager::Progress(); }
    int64_t Coins() { return GameManager::GetCurrentSave().CurrencyAmount; }

    // A run that is over at once, with this score.
    void CloseARun(int score) {
        // The score has to be in place before the card opens, as the call itself passes none. The
        // play afterwards gives the card time to settle before a test reads its bars.
        Manager().CurrentGameScore = score;
        Manager().ShowScoreCard(false);
        Play(1);
    }
};

// Leaves DidAutoReward as a new player has it, which makes the gift the only offer and holds back
// the card's other buttons until it is taken. The tests below that want other offers set that flag
// themselves.
TEST_F(RunnerSessionTest, TheFirstCardOffersOnlyTheGiftWhichPaysAndIsDueAgainLater) {
    CloseARun(3);
    EXPECT_THAT(Manager().SpotOffersToDisplay(), testing::ElementsAre(SpotOfferTypes::PeriodicGift));
    ScoreCardScript& card = *Manager().ScoreCard;
    EXPECT_TRUE(card.SpotOfferBars[0]->object.IsActiveSelf());
    EXPECT_FALSE(card.SpotOfferBars[1]->object.IsActiveSelf());
    EXPECT_FALSE(card.ButtomButtonsHolder->IsActiveSelf());
    EXPECT_TRUE(card.SpotOfferBars[0]->TutoHand->IsActiveSelf());

    // The gift's size is not fixed, so it is measured as the change in the balance and then held
    // against the configured step and limits. The popup must name the same amount that was paid.
    const int64_t before = Coins();
    card.SpotOfferBars[0]->OfferButtonClicked();
    const int64_t gift = Coins() - before;
    EXPECT_EQ(gift % Config().StepPeriodicRewardValue, 0);
    EXPECT_GE(gift, Config().MinPeriodicRewardValue);
    EXPECT_LE(gift, Config().MaxPeriodicRewardValue);
    EXPECT_EQ(Manager().RewardPopup_->Amount(), gift);
    EXPECT_TRUE(card.ButtomButtonsHolder->IsActiveSelf());
    EXPECT_TRUE(Progress().DidAutoReward);
    // The tolerance of 0.01 minutes is 0.6 seconds, which allows for the time that passes between
    // the click and this line.
    EXPECT_NEAR(GameManager::NextPeriodicGift().TotalMinutes(), 3, 0.01);
    // With the wait running again, the button must refuse a second click on the same gift.
    EXPECT_FALSE(card.SpotOfferBars[0]->BarButton->IsInteractable());
}

TEST_F(RunnerSessionTest, AnOfferBarsTextSitsInTheMiddleOfTheBar) {
    CloseARun(3);
    SpotOfferBar& bar = *Manager().ScoreCard->SpotOfferBars[0];
    ASSERT_EQ(bar.BarText->GetText(), "Free gift!");
    // The rectangles below are only meaningful once the layout has been worked out for the text
    // now in the bar.
    ui::UpdateLayouts();
    const ui::Element& text = ui::Element::Of(bar.BarText->object);
    const float barMiddle = ui::Element::Of(bar.BarButton->object).ScreenRect().Center().x;
    // Two things can push the words off centre, so both are measured: the text's element against
    // the button on screen, and the written text against its own element in local coordinates.
    EXPECT_NEAR(text.ScreenRect().Center().x, barMiddle, 1);
    EXPECT_NEAR(bar.BarText->TextRect().Center().x, text.LocalRect().Center().x, 0.5f);
}

TEST_F(RunnerSessionTest, AMissionCountsOnlyItsOwnEventsAndPaysOnceWhenClaimed) {
    // Marks the first gift as taken, since otherwise the card would offer that gift alone and no
    // mission.
    Progress().DidAutoReward = true;
    // The mission is started first and its fields overwritten afterwards, so whatever was chosen
    // gives way to a known one: 50 coins with Bramm.
    GameManager::StartNewMission();
    Progress().MissionId = "coins_char";
    Progress().MissionContext = "Bramm";
    Progress().MissionObjective = 50;
    for (const auto& [id, value, absolute, context] :
         std::vector<std::tuple<std::string, int, bool, std::string>>{{"coins_char", 20, false, ""},
                                                                      {"coins_char", 20, false, "Pippa"},
                                                                      {"coins", 20, false, ""},
                                                                      {"coins_char", 20, false, "Bramm"},
                                                                      {"coins_char", 55, true, ""}}) {
        GameManager::UpdateMission(id, value, absolute, context);
    }
    // The last event is absolute: it replaces the count instead of adding to it, and it counts
    // even with an empty context. Added to Bramm's 20 it would have given 75. The counter may also
    // pass the objective, here 55 against 50.
    EXPECT_EQ(Progress().MissionCounter, 55);
    EXPECT_TRUE(GameManager::IsMissionClaimable());

    // The counter moved since the last card, so the mission comes first.
    CloseARun(12);
    const int slot = Manager().GetIndexOfSpotOffer(SpotOfferTypes::Challenge);
    ASSERT_EQ(slot, 0);
    SpotOfferBar& bar = *Manager().ScoreCard->SpotOfferBars[slot];
    // The display stops at the objective, so a count of 55 still reads 50/50.
    EXPECT_EQ(bar.MissionObjectiveDisplay->TextValue(), "50/50");
    EXPECT_EQ(bar.MissionTimeDisplay->TextValue(), "x10:00");
    ASSERT_TRUE(bar.MissionGauge);
    EXPECT_FLOAT_EQ(bar.MissionGauge->Value, 1);  // the round timer is whole
    // The share is the time left over a mission's ten hours: 2.5 / 10 = 0.25. A mission that has
    // run out has a negative time left and gives 0, not a negative share.
    EXPECT_FLOAT_EQ(SpotOfferBar::MissionTimeShare(TimeSpan::FromHours(2.5)), 0.25f);
    EXPECT_FLOAT_EQ(SpotOfferBar::MissionTimeShare(TimeSpan::FromMinutes(-5)), 0);

    // Claiming pays the reward and puts a different mission in place with its counter at zero, so
    // nothing is left to claim a second time.
    const int64_t before = Coins();
    bar.OfferButtonClicked();
    EXPECT_EQ(Coins() - before, Config().MissionReward);
    EXPECT_NE(Progress().MissionId, "coins_char");
    EXPECT_EQ(Progress().MissionCounter, 0);
    EXPECT_FALSE(GameManager::IsMissionClaimable());
}

// Once the first gift has been taken, a session's first card leads with the mission, then a gift that is ready; the
// video gift never stands beside that gift.
TEST_F(RunnerSessionTest, ASessionsFirstCardLeadsWithTheMissionAndAReadyGift) {
    Progress().DidAutoReward = true;
    Progress().LastPeriodicGiftIndex = 0;
    // Ten minutes must be longer than the configured wait for index 0. The assertion below stops
    // the test if the configuration no longer agrees.
    Progress().LastPeriodicGift = Clock::Now().AddMinutes(-10);
    ASSERT_TRUE(GameManager::IsPeriodicGiftReady());
    CloseARun(7);
    const auto& offers = Manager().SpotOffersToDisplay();
    ASSERT_GE(offers.size(), 2u);
    EXPECT_EQ(offers[0], SpotOfferTypes::Challenge);
    EXPECT_EQ(offers[1], SpotOfferTypes::PeriodicGift);
    // An index of -1 means that the card does not hold the offer.
    EXPECT_EQ(Manager().GetIndexOfSpotOffer(SpotOfferTypes::VideoGift), -1);
    EXPECT_EQ(Manager().ScoreCard->SpotOfferBars[1]->BarText->GetText(), "Free gift!");
}

// As after the computer's clock was turned back: the gift's wait and the mission's time begin again from now.
TEST_F(RunnerSessionTest, TimesStoredAheadOfTheClockStartTheirWaitsFromNow) {
    Progress().LastPeriodicGiftIndex = 0;
    // Measured plainly from the stored time, the wait would be 50 hours plus the usual delay. A
    // time ahead of the clock has to count as now, which leaves just the delay.
    Progress().LastPeriodicGift = Clock::Now().AddHours(50);
    EXPECT_NEAR(GameManager::NextPeriodicGift().TotalMinutes(), Config().GetPeriodicGiftDelaysMin(0), 0.01);
    GameManager::StartNewMission();
    // Set after the mission has started, so that this start time is the one being judged. Without
    // the same rule the mission would have 50 hours more than its full duration.
    Progress().MissionStart = Clock::Now().AddHours(50);
    EXPECT_NEAR(GameManager::MissionTimeLeft().TotalHours(), Config().MissionDurationHours, 0.01);
}

TEST_F(RunnerSessionTest, AMissionsBarFillsWithItsCount) {
    Progress().DidAutoReward = true;
    GameManager::StartNewMission();
    Progress().MissionObjective = 20;
    Progress().MissionCounter = 5;
    CloseARun(4);
    const int slot = Manager().GetIndexOfSpotOffer(SpotOfferTypes::Challenge);
    // The test does not depend on which bar the mission takes, but an index of -1 must not reach
    // the array below.
    ASSERT_GE(slot, 0);
    SpotOfferBar& bar = *Manager().ScoreCard->SpotOfferBars[slot];
    ASSERT_TRUE(bar.MissionProgress);
    EXPECT_TRUE(bar.MissionProgressHolder->IsActive());
    const ui::Element& fill = ui::Element::Of(bar.MissionProgress->object);
    // A count of 5 out of 20 fills a quarter of the bar. The width is taken from the offsets,
    // which hold before the next frame lays the bar out on screen.
    EXPECT_NEAR(fill.OffsetMax().x - fill.OffsetMin().x, bar.MissionProgress->FullWidth / 4, 0.01f);
    // Its notches span the whole bar, from where the fill starts.
    Step();
    const Rect filled = fill.ScreenRect();
    const Rect notches = ui::Element::Of(*bar.MissionProgress->DentsTransform).ScreenRect();
    EXPECT_NEAR(notches.min.x, filled.min.x, 0.5f);
    // The fill is a quarter of the bar, so four times its width is the whole length the notches
    // must cover.
    EXPECT_NEAR(notches.size.x, filled.size.x * 4, 0.5f);
    // Any other offer in that bar hides it.
    bar.SetSpotOffer(SpotOfferTypes::VideoGift, false);
    EXPECT_FALSE(bar.MissionProgressHolder->IsActiveSelf());
}

TEST_F(RunnerSessionTest, TheScoreCardsTitleLiesOnASlantedRibbonAndItsScoreShinesToGold) {
    CloseARun(12);
    ScoreCardScript& card = *Manager().ScoreCard;
    ShearImage& ribbon = *card.TopPanel->FindDescendant("Slant")->Get<ShearImage>();
    const std::vector<ui::Vertex> slant = ribbon.Geometry().TriangleList();
    // Six vertices are the two triangles of a single quad, which the fixed indices below rely on.
    ASSERT_EQ(slant.size(), 6u);
    // Bottom left, top left, top right, as the quad's corners run: the top edge lies further right.
    EXPECT_NEAR(slant[1].position.x - slant[0].position.x, 40, 0.5f);
    EXPECT_GT(slant[2].position.y, slant[1].position.y);

    const std::vector<ui::Vertex> digits = card.ScoreDisplay->Geometry().TriangleList();
    ASSERT_GE(digits.size(), 6u);
    // Counting back from the end picks the last quad drawn: its first vertex lies on the left and
    // its third on the right. Gold holds much less blue than white, so the blue channel alone
    // tells the two ends apart.
    const ui::Vertex& left = digits[digits.size() - 6];
    const ui::Vertex& right = digits[digits.size() - 4];
    EXPECT_GT(left.color.b, right.color.b + 60) << "white on the left, gold on the right";
}

TEST_F(RunnerSessionTest, TheHomesSubtitleFadesInOnceAfterItFirstShows) {
    const Ref<Object> subtitle = Manager().HomeMenu->object.FindDescendant("Subtitle");
    const ui::Text& text = *subtitle->Get<ui::Text>();
    // Keeps the lowest alpha seen over the frames. The final value of 1 alone would also fit a
    // subtitle that never faded, so the test needs a faint moment as well as a full end.
    float faintest = text.GetColor().a;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        faintest = std::min(faintest, text.GetColor().a);
    }
    EXPECT_LT(faintest, 0.9f);
    EXPECT_FLOAT_EQ(text.GetColor().a, 1);
}

TEST_F(RunnerSessionTest, TakingTheCoinsFlashesThePanel) {
    CloseARun(3);
    // Taking the gift is what opens the reward popup, whose flash must stay switched off until OK
    // is clicked.
    Manager().ScoreCard->SpotOfferBars[0]->OfferButtonClicked();
    Play(1);
    const ui::Image& flash = *Manager().RewardPopup_->object.FindDescendant("Flash")->Get<ui::Image>();
    EXPECT_EQ(flash.GetColor().a, 0);
    EXPECT_FALSE(flash.IsEnabled()) << "a clear flash still left a pale square over the run";
    Manager().RewardPopup_->object.FindDescendant("OK")->Get<ui::ButtonWidget>()->Click();
    EXPECT_TRUE(flash.IsEnabled());
    EXPECT_GT(flash.GetColor().a, 0);
    EXPECT_LT(flash.GetColor().b, 1) << "yellow";
    // The flash is short: by now it must be clear again and disabled, as it was before the click.
    Play(0.2);
    EXPECT_EQ(flash.GetColor().a, 0);
    EXPECT_FALSE(flash.IsEnabled());
}

TEST_F(RunnerSessionTest, ThreeRunsWithNextToNoScoreBringTheTutorialsOffer) {
    Progress().DidAutoReward = true;
    for (int score : {3, 8, 2, 5, 0}) CloseARun(score);
    // Five runs leave the counter at three, so not every run counts towards the tutorial's offer.
    EXPECT_EQ(GameManager::AutoReplayTutoPopupCounter, 3);
    Manager().ReturnToHomeMenu(false);
    Play(1);
    EXPECT_TRUE(Manager().HomeMenu->TutoPopup->IsActiveSelf());
    // Showing the popup uses the count up, so the next return home does not bring it again at
    // once.
    EXPECT_EQ(GameManager::AutoReplayTutoPopupCounter, 0);
}

TEST_F(RunnerSessionTest, AContinueIsOfferedOnceAndNeverAfterAResumeFromPause) {
    // Reaching the minimum exactly is enough. The score stays the same afterwards, so only the
    // resume can turn the answer to false.
    Manager().CurrentGameScore = Config().MinScoreToContinue;
    EXPECT_TRUE(Manager().IsContinueAvailable());
    Manager().HandleResumeGame();
    EXPECT_FALSE(Manager().IsContinueAvailable());
}

TEST_F(RunnerSessionTest, SpendingTakesNothingFromTooSmallABalance) {
    Manager().SetCurrency(20);
    // One coin short is refused outright and leaves the balance at 20. Spending the exact balance
    // is allowed and ends at zero.
    EXPECT_FALSE(Manager().SpendCurrency(21));
    EXPECT_EQ(Coins(), 20);
    EXPECT_TRUE(Manager().SpendCurrency(20));
    EXPECT_EQ(Coins(), 0);
}

// A kill while the machine opens must find the coins spent only with the runner owned: both are in one save.
TEST_F(RunnerSessionTest, ADrawsCoinsReachTheDiskWithTheRunnerTheyBought) {
    // The price plus 7 leaves a remainder of 7, which is easy to recognise in the saved file.
    Manager().SetCurrency(Config().GachaPrice + 7);
    const size_t owned = Progress().OwnedCharacters.size();
    ASSERT_TRUE(Manager().menuController->GoToCatGatcha());

    // Read straight after the call, with no frame played in between, so the save must already have
    // been written by GoToCatGatcha itself.
    const auto onDisk = FileManager::GetJSONObject<ZentavoGameSaveContainer>("GameSave.json");
    ASSERT_TRUE(onDisk && onDisk->GameSave);
    EXPECT_EQ(onDisk->CurrencyAmount, 7);
    EXPECT_EQ(onDisk->GameSave->OwnedCharacters.size(), owned + 1);

    // The machine shows the runner that was paid for, and draws no other.
    const std::string drawn = onDisk->GameSave->OwnedCharacters.back();
    Play(3);
    const Ref<BrammGacha> gacha = Manager().menuController->GachaPanel;
    ASSERT_TRUE(gacha);
    EXPECT_EQ(gacha->Given(), drawn);
    // The runner is in the save before the machine shows it, yet it must still be presented as
    // new. Ownership therefore has to be judged as it was before the draw.
    EXPECT_FALSE(gacha->GivenWasOwned());
    EXPECT_EQ(Progress().OwnedCharacters.size(), owned + 1);
}

// A configuration without the offer, as after one that failed to load, still records the purchase.
TEST_F(RunnerSessionTest, RemovingTheAdsWithoutItsOfferIsRecordedAtNoValue) {
    const float spent = GameManager::GetCurrentSave().PlayerValue;
    // The null stands for the offer that could not be found. The ads must go all the same, while
    // the player's recorded value stays as it was.
    Manager().OnRemoveAdsPurchaseComplete(true, nullptr);
    EXPECT_TRUE(Progress().DisabledAds);
    EXPECT_FLOAT_EQ(GameManager::GetCurrentSave().PlayerValue, spent);
}

TEST_F(RunnerSessionTest, ARestoredRunnerIsOwnedOnceAndTheRestoreEndsOnce) {
    const Offer* pippa = OfferManager::GetOfferById("Pippa");
    ASSERT_TRUE(pippa);
    int ended = 0;
    // The callback counts how often the restore reports its end. It holds a reference to the local
    // counter, so the counter has to outlive the restore.
    Manager().RestoreOffers([&](const std::any&) { ++ended; });
    for (int restore = 0; restore < 2; ++restore) Manager().OnOfferRestored(pippa);
    // A null offer marks the end of the restore. The second one must find nothing left to finish,
    // so the callback runs once.
    Manager().OnOfferRestored(nullptr);
    Manager().OnOfferRestored(nullptr);
    EXPECT_THAT(Progress().OwnedCharacters, testing::ElementsAre("Bramm", "Pippa"));
    EXPECT_EQ(ended, 1);
}

// Each band includes its upper limit: 10 still belongs to 0-10 and 11 opens 10-20, just as 300 is
// in 200-300 and 301 is over.
TEST(RunnerSession, ScoresAreReportedInBands) {
    for (const auto& [score, band] : std::vector<std::pair<int, std::string>>{{0, "0-10"},
                                                                              {10, "0-10"},
                                                                              {11, "10-20"},
                                                                              {150, "100-150"},
                                                                              {151, "150-200"},
                                                                              {200, "150-200"},
                                                                              {300, "200-300"},
                                                                              {301, "Over300"}}) {
        EXPECT_EQ(GameManager::ScoreBand(score), band) << score;
    }
    EXPECT_TRUE(GameManager::IsCountOfGamesInADimension(10));
    EXPECT_FALSE(GameManager::IsCountOfGamesInADimension(11));
}

TEST(RunnerSession, AMissionsTimeLeftShowsInHoursAndMinutesRoundedUp) {
    EXPECT_EQ(SpotOfferBar::MissionTimerText(TimeSpan::FromMinutes(47)), "x00:47");
    // Half a minute counts as a whole one, so 46.5 minutes read as 47. Time that has run out shows
    // as zero instead of going negative.
    EXPECT_EQ(SpotOfferBar::MissionTimerText(TimeSpan::FromMinutes(46.5)), "x00:47");
    EXPECT_EQ(SpotOfferBar::MissionTimerText(TimeSpan::FromHours(10)), "x10:00");
    EXPECT_EQ(SpotOfferBar::MissionTimerText(TimeSpan::FromMinutes(-5)), "x00:00");
}

// A second ad may follow the first; the screen moves on once, and the sound comes back once both have gone.
TEST(RunnerSession, AnInterstitialMovesTheScreenOnOnce) {
    // The index movesOnAt points into states at the one event that moves the screen on. Without
    // afterClose that is the first ad's showing or its failure, so a load before it is passed
    // over. With afterClose it is the first ad's close, or the second ad's failure if that comes
    // earlier.
    struct Case {
        bool afterClose;
        std::vector<AD_State> states;
        int movesOnAt;
    };
    for (const Case& each : std::vector<Case>{
             {false, {AD_SHOW, AD_CLOSE, AD_SHOW2, AD_CLOSE2}, 0},
             {false, {AD_SHOW_FAIL}, 0},
             {false, {AD_LOAD_OK, AD_SHOW, AD_SHOW_FAIL2}, 1},
             {true, {AD_SHOW, AD_CLOSE, AD_SHOW2, AD_CLOSE2}, 1},
             {true, {AD_SHOW, AD_SHOW_FAIL2, AD_CLOSE2}, 1},
         }) {
        // Each case needs a fresh answer, because the object remembers that it has already moved
        // on.
        InterstitialAnswer answer(each.afterClose);
        for (size_t at = 0; at < each.states.size(); ++at) {
            // Every other event in the list must answer false, including the close of a second ad
            // after the move.
            EXPECT_EQ(answer.MovesOn(each.states[at]), static_cast<int>(at) == each.movesOnAt) << at;
        }
        EXPECT_TRUE(InterstitialAnswer::HasGone(each.states.back()));
    }
}

}  // namespace
}  // namespace runner
