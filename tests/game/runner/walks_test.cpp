// The runner as a player meets it, from the main menu, with the parts of a walk that a script cannot set up.
#include <gmock/gmock.h>

#include <limits>

#include "drive/runner_player.h"
#include "engine/audio/audio_source.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/runner/characters/character_select.h"
#include "game/runner/run/follow_camera.h"
#include "game/runner/run/game_play_script.h"
#include "game/runner/screens/game_view_script.h"
#include "game/runner/screens/home_menu_controller.h"
#include "game/runner/screens/menu_transitions_controller.h"
#include "game/runner/screens/reward_popup.h"
#include "game/runner/screens/score_card_script.h"
#include "game/runner/screens/tutorial_handler.h"
#include "game/runner/session/game_manager.h"
#include "game/runner/sharing/share_photo_script.h"
#include "game/runner/sound/sound_manager.h"
#include "game/runner/sound/sounds_manager.h"
#include "game/runner/track/track.h"
#include "game/runner/widgets/bitmap_digit_display.h"
#include "game/runner/widgets/text_widgets.h"
#include "game/runner_platform/localization/localized_texts.h"
#include "game/runner_platform/save/zentavo_save_manager.h"
#include "game/runner_platform/storage/local_registry.h"
#include "game/runner_platform/storage/user_settings.h"
#include "support/game_test.h"

namespace runner {
namespace {

class RunnerWalkTest : public GameTest {
protected:
    // In the runner's home screen, past the tutorial.
    void EnterPastTheTutorial() {
        Run("include runner/enter.steps");
        SkipTheTutorial();
    }

    void SkipTheTutorial() {
        ZentavoSaveManager::Progress().WasTutorialPlayed = true;
        ZentavoSaveManager::SaveToDisk();
        GameManager& manager = *GameManager::Instance;
        manager.runningTutorialMode = false;
        // The tutorial's track was laid behind the home screen already.
        manager.GameView->GamePlay->ForceRebuild = true;
    }

    // The first run ends at the first corner, and its card's gift is taken.
    void TakeTheFirstGift() {
        Run(R"(tap "Play"
               until object Offer1/TutoHand within 30
               tap "Free gift!"
               until tappable "OK"
               tap "OK"
               until tappable "Home")");
    }

    // From the first card back to the main menu, into the runner again and through one more run, whose card shows the
    // mission that the visit brought.
    void ComeBackAndRunAgain() {
        Run(R"(tap "Home"
               until tappable @Exit within 10
               tap @Exit
               until tappable "Run!" within 10
               tap "Run!"
               until tappable "Play" within 10
               tap "Play"
               until object ScoreCardPage within 30
               wait 1)");
    }

    // A good player runs on to the fourth segment, where a fall may be continued, and then lets the hero fall.
    void RunToTheFourthSegment() {
        GamePlayScript& run = *GameManager::Instance->GameView->GamePlay;
        SurvivalPlayer player(run);
        ASSERT_TRUE(PlayUntil(
            [&] {
                player.Act();
                return run.CurrentSegment() >= 4;
            },
            60));
    }
};

TEST_F(RunnerWalkTest, TheTutorialEndsOnSegmentTwelveWithItsPanelForTwoSecondsAndIsRemembered) {
    // Up to the end panel, which comes up as the hero steps onto the corner block of the last turn.
    Run(R"(include runner/enter.steps
           tap "Play"
           until hero waiting within 10
           tap 360,300
           runner 2
           until hero waiting within 10
           tap 360,300
           runner 4
           until hero waiting within 10
           tap 360,300
           until hero waiting within 3
           tap 360,300
           runner 11 60
           until object TutorialEnd within 5)");
    EXPECT_EQ(GameManager::Instance->GameView->GamePlay->CurrentSegment(), 12);
    EXPECT_TRUE(ZentavoSaveManager::Progress().WasTutorialPlayed);
    Run(R"(tap 360,300
           wait 1.8
           expect object TutorialEnd
           wait 0.4
           expect no object TutorialEnd)");
}

TEST_F(RunnerWalkTest, TheFirstCardHasOnlyTheGiftWhichThenWaitsThreeMinutes) {
    EnterPastTheTutorial();
    // Without a tap the hero runs off the first corner: too early for a continue.
    Run(R"(tap "Play"
           until object Offer1/TutoHand within 30
           expect text "Free gift!"
           expect no text "Second chance"
           expect no object ButtomButtons
           expect no object Offer2
           key Escape
           wait 0.5
           expect object ScoreCardPage)");
    const int64_t before = GameManager::GetCurrentSave().CurrencyAmount;
    Run(R"(tap "Free gift!"
           until tappable "OK"
           tap "OK"
           until no object RewardPopup)");
    const int64_t gift = GameManager::GetCurrentSave().CurrencyAmount - before;
    EXPECT_EQ(gift % 5, 0);
    EXPECT_GE(gift, 15);
    EXPECT_LE(gift, 100);
    // The bar counts the wait down while it shows. Once the gift is taken, the back key leads home too.
    Run(R"(expect text "Next gift in 2m 5"
           clock +60
           wait 0.1
           expect text "Next gift in 1m 5"
           expect tappable "Home"
           key Escape
           until tappable "Play" within 10
           expect object HomePage)");
}

// A video doubles a reward once: the popup comes back with the same amount, and no longer offers to double it.
TEST_F(RunnerWalkTest, AVideoDoublesTheGiftOnce) {
    EnterPastTheTutorial();
    Run(R"(tap "Play"
           until object Offer1/TutoHand within 30)");
    const int64_t before = GameManager::GetCurrentSave().CurrencyAmount;
    Run(R"(tap "Free gift!"
           until tappable @RewardPopup/Double
           tap @RewardPopup/Double
           until object TestAd within 5
           until no object TestAd within 40
           until no object RewardPopup/Double within 5
           until tappable "OK")");
    const int64_t paid = GameManager::GetCurrentSave().CurrencyAmount - before;
    EXPECT_EQ(paid, 2 * GameManager::Instance->RewardPopup_->Amount());
    Run(R"(tap "OK"
           until no object RewardPopup
           expect tappable "Home")");
}

TEST_F(RunnerWalkTest, LeavingTheAppDuringARunPausesIt) {
    EnterPastTheTutorial();
    Run(R"(tap "Play"
           until object PauseButton within 5
           pause
           resume
           until tappable "Resume")");
}

// Touches wait while a screen comes in, so a second tap on its way cannot act twice.
TEST_F(RunnerWalkTest, ASecondTapOnPlayStartsOneRun) {
    EnterPastTheTutorial();
    const int64_t started = ZentavoSaveManager::Progress().StartedGames;
    Run(R"(tap "Play"
           tap 360,311
           wait 0.1
           tap 360,311
           until object PauseButton within 5)");
    EXPECT_EQ(ZentavoSaveManager::Progress().StartedGames, started + 1);
}

TEST_F(RunnerWalkTest, AContinueCostsCoinsOrAVideoAndCountsDownBackIntoTheRun) {
    EnterPastTheTutorial();
    Run(R"(tap "Play"
           until object PauseButton within 5)");
    RunToTheFourthSegment();
    // Too few coins: the coin button shakes its head, and the popup stays.
    Run(R"(until tappable "Watch a video" within 20
           expect text "20"
           tap "Continue"
           wait 0.1)");
    const Object& coinButton = *Scene::Find("ContinueWCoins");
    EXPECT_GT(std::abs(coinButton.LocalRotation().z), 0.01f);
    Run(R"(wait 0.5
           expect object ContinuePopup)");
    EXPECT_NEAR(coinButton.LocalRotation().z, 0, 1e-4f);
    Run(R"(tap "Watch a video"
           until object TestAd within 5
           until no object TestAd within 40
           until object Count3
           until object Count1 within 3
           until no object Count1 within 3
           expect no object ContinuePopup
           expect object PauseButton)");

    // The one continue of the run is used up: the next fall ends it.
    Run(R"(until object ScoreCardPage within 30
           expect no object ContinuePopup)");
}

TEST_F(RunnerWalkTest, AResumeFromThePauseUsesUpTheContinue) {
    EnterPastTheTutorial();
    // The press that paused must not also close the popup that it opened.
    Run(R"(tap "Play"
           until object PauseButton within 5
           key Escape
           wait 0.1
           key Escape
           wait 0.2
           expect object PausePopup
           until tappable "Resume"
           tap "Resume"
           until no object PausePopup within 40
           until no object Count1 within 5)");
    RunToTheFourthSegment();
    Run(R"(until object ScoreCardPage within 20
           expect no object ContinuePopup)");
}

TEST_F(RunnerWalkTest, TheCoinsAndTheSessionCountOutliveAVisit) {
    EnterPastTheTutorial();
    TakeTheFirstGift();
    Run(R"(tap "Home"
           until tappable @Exit within 10)");
    const int64_t coins = GameManager::GetCurrentSave().CurrencyAmount;
    const auto sessions = LocalRegistryManager::GetLocalRegistry().SessionCountTotal;
    Run(fmt::format(R"(tap @Exit
                       until tappable "Run!" within 10
                       expect event kestrow_exit
                       tap "Run!"
                       until tappable "Play" within 10
                       expect text "{}")",
                    coins));
    EXPECT_EQ(GameManager::GetCurrentSave().CurrencyAmount, coins);
    EXPECT_EQ(LocalRegistryManager::GetLocalRegistry().SessionCountTotal, sessions);
}

TEST_F(RunnerWalkTest, TheNextVisitShowsTheMissionWhichPaysOnceFinished) {
    EnterPastTheTutorial();
    TakeTheFirstGift();
    ComeBackAndRunAgain();
    const GameProgressData& progress = ZentavoSaveManager::Progress();
    ASSERT_TRUE(progress.HasMission());
    const std::string objective = fmt::format("0/{}", progress.MissionObjective);
    Run(fmt::format(R"(expect text "{}"
                       expect text "x10:00")",
                    objective));
    EXPECT_EQ(GameManager::MissionCaption().find("spotoffer_mission_"), std::string::npos);

    ZentavoSaveManager::Progress().MissionCounter = progress.MissionObjective;
    const int64_t before = GameManager::GetCurrentSave().CurrencyAmount;
    Run(R"(tap "Play"
           until tappable "Play" within 10
           tap "Play"
           until object ScoreCardPage within 30
           wait 1)");
    const std::string done = fmt::format("{0}/{0}", progress.MissionObjective);
    Run(fmt::format(R"(tap "{}"
                       until tappable "OK")",
                    done));
    EXPECT_EQ(GameManager::GetCurrentSave().CurrencyAmount - before, 100);
}

// Both ways off the card may pass through an interstitial, which silences the runner while it shows; once it has
// gone, the runner is heard again.
TEST_F(RunnerWalkTest, TheRunnerIsHeardAgainAfterTheInterstitialOnTheWayHome) {
    EnterPastTheTutorial();
    TakeTheFirstGift();
    for (const char* button : {"@Again", "@Home"}) {
        SCOPED_TRACE(button);
        // Past the time in which a new player sees no interstitial, and the wait between two.
        Run(fmt::format(R"(clock +900
                           wait 0.5
                           tap {}
                           until object TestAd within 5
                           wait 1)",
                        button));
        EXPECT_FLOAT_EQ(SoundsManager::Instance->MasterVolume(), -100);
        Run(R"(until no object TestAd within 40
               until tappable "Play" within 10
               wait 1)");
        EXPECT_FLOAT_EQ(SoundsManager::Instance->MasterVolume(), 0);
        Run(R"(tap "Play"
               until object ScoreCardPage within 30
               until tappable "Home" within 10)");
    }
}

// The music sounds thin on the menus, opens up while the hero runs and thins again once he has fallen.
TEST_F(RunnerWalkTest, TheMusicOpensUpForARunAndThinsAgainAfterIt) {
    EnterPastTheTutorial();
    const Ref<HighPassFilter> filter = SoundsManager::Instance->Music->object.Get<HighPassFilter>();
    ASSERT_TRUE(filter);
    EXPECT_FLOAT_EQ(filter->cutoffHertz, GamePlayScript::kMusicCutOffOffTrack);
    Run(R"(tap "Play"
           until object PauseButton within 5
           wait 1)");
    EXPECT_LT(filter->cutoffHertz, GamePlayScript::kMusicCutOffOffTrack / 2);
    Run(R"(until object ScoreCardPage within 30
           wait 1)");
    EXPECT_FLOAT_EQ(filter->cutoffHertz, GamePlayScript::kMusicCutOffOffTrack);
}

// The run's fog lies at its track's height, and would swallow the runners of the selection, which stand lower. It is
// the run camera's own: the runner's air stays clear throughout.
TEST_F(RunnerWalkTest, TheRunnersStandClearOfTheRunsFog) {
    const auto inFog = [] {
        return std::ranges::any_of(Camera::All(), [](const Ref<Camera>& camera) {
            return camera->showsFog && camera->ownFog && camera->ownFog->on;
        });
    };
    Run("include runner/enter.steps");
    // The runner's quality: clear air, and the edges smoothed by two samples a pixel.
    EXPECT_FALSE(Atmosphere::fog.on);
    EXPECT_EQ(Display::AntiAliasing(), 2);
    Run(R"(tap @Characters
           wait 1)");
    EXPECT_FALSE(inFog());
    EXPECT_FALSE(Atmosphere::fog.on);
    Run(R"(key Escape
           until tappable "Play" within 5
           wait 0.5)");
    EXPECT_TRUE(inFog());
    EXPECT_FALSE(Atmosphere::fog.on);
}

// The runner's buttons dip while held, with their caption going down beside its icon, and click through the runner's
// own sound, so that its sound switch silences them; the kit's own dip and click stay out of the way.
TEST_F(RunnerWalkTest, TheRunnersButtonsDipAndClickThroughItsOwnSound) {
    Run("include runner/enter.steps");
    const Ref<Object> play = Scene::Find("Play");
    ASSERT_TRUE(play);
    const ui::ButtonWidget& button = *play->Get<ui::ButtonWidget>();
    EXPECT_FALSE(button.dips);
    EXPECT_TRUE(button.silent);
    const ui::Element& caption = button.label->element;
    const Vec2 rest = caption.Offset();
    const Vec2 icon = button.icon->element.Offset();
    Run(R"(press "Play"
           wait 0.2)");
    EXPECT_NEAR(play->LocalScale().x, 0.95f, 1e-3f);
    EXPECT_LT(caption.Offset().y, rest.y - 1);
    EXPECT_EQ(caption.Offset().x, rest.x);
    EXPECT_EQ(button.icon->element.Offset(), icon);
    Run(R"(move 20,20 0.1
           release
           wait 0.2)");
    EXPECT_NEAR(play->LocalScale().x, 1, 1e-3f);
    EXPECT_EQ(caption.Offset(), rest);
    // The leaderboard button shows the games service's icon.
    const Ref<SocialButtonScript> social = Scene::Find("Leaderboard")->Get<SocialButtonScript>();
    ASSERT_TRUE(social);
    EXPECT_TRUE(social->GooglePlayImg && social->GooglePlayImg->IsActive());

    const auto clicks = [] {
        const Ref<Object> listener = SoundManager::instance().Listener();
        int playing = 0;
        for (int index = 0; listener && index < listener->ChildCount(); ++index) {
            const Ref<AudioSource> channel = listener->Child(index).Get<AudioSource>();
            playing += channel && channel->IsPlaying() && channel->clip && channel->clip->name == "button_click";
        }
        return playing;
    };
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        UserSettings::CurrentSettings().SfxActive = on;
        Run(R"(until tappable @Characters within 5
               tap @Characters)");
        EXPECT_EQ(clicks(), on ? 1 : 0);
        Run(R"(key Escape
               until tappable "Play" within 5
               wait 0.5)");
        // The screen comes back with the caption where its row puts it.
        EXPECT_EQ(caption.Offset(), rest);
    }
}

// Coins won on the card make the home screen's counter blink once it shows them, and then it settles.
TEST_F(RunnerWalkTest, TheCoinCounterBlinksWhenItShowsCoinsWonOnTheCard) {
    EnterPastTheTutorial();
    const ui::Text& counter = *GameManager::Instance->CurrencyDisplay;
    const Color ink = counter.GetColor();
    TakeTheFirstGift();
    const auto blinks = [&] {
        bool blinked = false;
        for (int frame = 0; frame < 20 && !blinked; ++frame) {
            Step();
            blinked = counter.GetColor() == GameManager::Instance->CurrencyPop->BlinkColor;
        }
        return blinked;
    };
    Run(R"(tap "Home"
           until tappable "Play" within 10)");
    EXPECT_TRUE(blinks());
    Run("wait 1.5");
    EXPECT_EQ(counter.GetColor(), ink);
    EXPECT_FALSE(blinks());
    EXPECT_EQ(counter.GetText(), std::to_string(GameManager::GetCurrentSave().CurrencyAmount));
}

// The way home slides the card away when the card is what is left; coming in, or back from the options, shows no
// empty card on the way.
TEST_F(RunnerWalkTest, OnlyTheWayHomeFromTheCardShowsTheCard) {
    Run(R"(include screens/menu.steps
           tap "Run!"
           until object HomePage within 10
           expect no object TopPanel
           expect no object ButtomButtons
           until tappable "Play" within 10
           tap @Options
           wait 1
           key Escape
           wait 0.1
           expect no object TopPanel
           expect no object ButtomButtons
           until tappable "Play" within 5)");
    SkipTheTutorial();
    TakeTheFirstGift();
    Run(R"(tap "Home"
           wait 0.1
           expect object TopPanel
           expect object ButtomButtons
           until tappable "Play" within 10
           tap "Play"
           until tappable "Home" within 30
           expect object TopPanel
           expect object ButtomPanel)");
}

// The reward's coin flips in edgewise and lands whole, each time the popup shows an amount.
TEST_F(RunnerWalkTest, TheRewardsCoinFlipsInWithEachAmount) {
    EnterPastTheTutorial();
    Run(R"(tap "Play"
           until object Offer1/TutoHand within 30
           tap "Free gift!"
           wait 0.2)");
    const Ref<Object> coin = Scene::Find("RewardModel");
    ASSERT_TRUE(coin);
    EXPECT_GT(std::abs(coin->LocalScale().x - 1), 0.01f);
    const auto upright = [&] { return std::abs(coin->LocalRotation().w); };
    EXPECT_LT(upright(), 0.999f);
    Run("wait 1");
    EXPECT_NEAR(coin->LocalScale().x, 1, 1e-3f);
    EXPECT_NEAR(upright(), 1, 1e-3f);
}

// On a 4:3 phone, and in a window on a low desktop, the hero stands lower down the screen: the words go above him, and
// Play stays below his feet.
TEST_F(RunnerWalkTest, TheHomeScreensWordsAndPlayStayClearOfTheHeroOnEveryShape) {
    Run("include screens/menu.steps");
    for (const Int2& window : {Int2{1280, 720}, Int2{960, 720}, Int2{540, 720}}) {
        Display::SetWindowSize(window);
        Run(R"(tap "Run!"
               until tappable "Play" within 10
               wait 1)");
        const GamePlayScript& run = *GameManager::Instance->GameView->GamePlay;
        const float feet = run.camera->Cam->WorldToScreen(run.Hero().position).y;
        const float head = run.camera->Cam->WorldToScreen(run.Hero().position + Vec3(0, 2, 0)).y;
        const Rect words =
            Scene::FindComponent<HomeMenuController>()->TapToPlayText->object.Get<ui::Element>()->ScreenRect();
        EXPECT_TRUE(words.Max().y < feet || words.min.y > head)
            << window.x << "x" << window.y << ": words " << words.min.y << ".." << words.Max().y << ", hero " << feet
            << ".." << head;
        const Rect play =
            Scene::FindComponent<HomeMenuController>()->object.FindDescendant("Play")->Get<ui::Element>()->ScreenRect();
        EXPECT_LT(play.Max().y, feet) << window.x << "x" << window.y;
        Run(R"(tap @HomeTop/Exit
               until tappable "Run!" within 10)");
    }
}

// Each lesson of the tutorial reads from its icon on, as a line of text after a picture does, in every language's
// length, rather than floating in the middle of its card.
TEST_F(RunnerWalkTest, TheTutorialsLessonsStartBesideTheirIcons) {
    Run(R"(include runner/enter.steps
           tap "Play"
           until hero waiting within 10)");
    const TutorialHandler& handler = *Scene::FindComponent<TutorialHandler>();
    for (const Ref<Object>& panel :
         {handler.TutoTurn, handler.TutoShortJump, handler.TutoDoubleJump, handler.TutoRetry, handler.TutorialEnd}) {
        panel->SetActive(true);
        Step(2);
        const Rect card = panel->Get<ui::Element>()->ScreenRect();
        const Rect icon = panel->FindChild("Icon")->Get<ui::Element>()->ScreenRect();
        const ui::Text& text = *panel->FindChild("Text")->Get<ui::Text>();
        const Rect box = text.element.ScreenRect();
        const float scale = box.size.x / text.element.Size().x;
        const float left = box.min.x + (text.TextRect().min.x - text.element.LocalRect().min.x) * scale;
        const float right = left + text.TextRect().size.x * scale;
        EXPECT_GT(left, icon.Max().x) << panel->name;
        EXPECT_LT(left - icon.Max().x, icon.size.x / 2) << panel->name << ": " << text.PlainText();
        EXPECT_LT(right, card.Max().x) << panel->name;
        panel->SetActive(false);
    }
}

// At each lesson that holds the hero, the panel, its hand and the glow behind it leave him in sight, and the track
// that the lesson is about: the rest of his segment, with what he must jump, and the first three slots of the next
// segment, with its danger after the corner (for the turn, the new segment's first blocks). Upright windows of 16:9,
// 20:9 and 4:3 desktops.
TEST_F(RunnerWalkTest, TheLessonsPanelsAndHandsLeaveTheHeroAndTheTrackAheadInSight) {
    Run(R"(include runner/enter.steps
           tap "Play"
           until hero waiting within 10)");
    GamePlayScript& run = *GameManager::Instance->GameView->GamePlay;
    const TutorialHandler& handler = *Scene::FindComponent<TutorialHandler>();
    const std::array<Int2, 3> windows{Int2{496, 662}, Int2{596, 794}, Int2{530, 706}};
    const auto seen = [&](Vec3 low, Vec3 high) {
        Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
            const Vec2 at(run.camera->Cam->WorldToScreen(point));
            min = glm::min(min, at);
            max = glm::max(max, at);
        }
        return Rect{min, max - min};
    };
    // A slot's top, a little of its lip, and room above it for spikes.
    const auto slot = [&](const LevelSegment& segment, int index) {
        const Vec3 heading = segment.GoingRight ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
        const Vec3 at = segment.StartPosition + heading * (3.4f * static_cast<float>(index)) + Vec3(0, 3.39f, 0);
        return seen(run.object.ToWorld(at - Vec3(1.2f, 0.4f, 1.2f)), run.object.ToWorld(at + Vec3(1.2f, 1, 1.2f)));
    };
    const auto check = [&](const char* lesson) {
        const LevelSegment& here = *run.track->Segment(run.CurrentSegment());
        const LevelSegment& next = *run.track->Segment(here.Number + 1);
        const bool turning = run.Hero().goingRight != here.GoingRight;
        for (const Int2& window : windows) {
            Display::SetWindowSize(window);
            Step(2);
            std::vector<std::pair<std::string, Rect>> kept;
            for (const Ref<MeshRenderer>& part : run.HeroObject()->GetAllInChildren<MeshRenderer>()) {
                const Bounds box = part->WorldBounds();
                kept.emplace_back("the hero", seen(box.min, box.max));
            }
            if (turning) {
                for (int k = 0; k < 3 && k < here.Count(); ++k) kept.emplace_back("the new way", slot(here, k));
            } else {
                const Vec3 heading = here.GoingRight ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
                const int from = static_cast<int>(Dot(run.Hero().position - here.StartPosition, heading) / 3.4f + 0.5f);
                for (int k = from; k < here.Count(); ++k) kept.emplace_back("the way ahead", slot(here, k));
                for (int k = 0; k < 3 && k < next.Count(); ++k) kept.emplace_back("the next segment", slot(next, k));
            }
            for (const Ref<Object>& cover :
                 {handler.TutoTurn, handler.TutoShortJump, handler.TutoDoubleJump, handler.TutoTurnHand,
                  handler.TutoShortJumpHand, handler.TutoDoubleJumpHand, handler.MatrixHand}) {
                if (!cover->IsActive()) continue;
                const Rect place = cover->Get<ui::Element>()->ScreenRect();
                for (const auto& [what, rect] : kept) {
                    EXPECT_TRUE(place.Intersection(rect).IsEmpty())
                        << lesson << " at " << window.x << "x" << window.y << ": " << cover->name << " covers " << what;
                }
            }
        }
    };
    EXPECT_TRUE(handler.MatrixHand->IsActive());
    check("the turn");
    Run(R"(tap 360,300
           runner 2
           until hero waiting within 10)");
    check("the jump");
    Run(R"(tap 360,300
           runner 4
           until hero waiting within 10)");
    check("the double jump");
    Run(R"(tap 360,300
           until hero waiting within 3)");
    check("the second leap");
}

// The lucky draw's price lies on a chip of its own inside the button, with room round the coin and the digits, also
// for a longer price, where a pill's round ends would otherwise clip them.
TEST_F(RunnerWalkTest, TheLuckyDrawsPriceChipLeavesRoomRoundItsCoinAndDigits) {
    Run(R"(include runner/enter.steps
           tap @Characters
           wait 1.5)");
    BrammSelector& selector = *Scene::FindComponent<BrammSelector>();
    for (const int64_t price : {100, 12500}) {
        selector.GachaPrice->SetValue(price);
        Step(2);
        const Rect button = selector.GachaButton->Get<ui::Element>()->ScreenRect();
        const Object& chip = *selector.GachaPrice->object.Parent();
        const Rect pill = chip.Get<ui::Element>()->ScreenRect();
        const Rect coin = chip.FindChild("Coin")->Get<ui::Element>()->ScreenRect();
        const ui::Text& digits = *selector.GachaPrice;
        const Rect box = digits.element.ScreenRect();
        const float scale = box.size.x / digits.element.Size().x;
        const float right = box.min.x + (digits.TextRect().Max().x - digits.element.LocalRect().min.x) * scale;
        const float room = pill.size.y * 0.35f;
        EXPECT_GE(coin.min.x - pill.min.x, room) << price;
        EXPECT_GE(pill.Max().x - right, room) << price;
        EXPECT_GE(pill.min.y - button.min.y, pill.size.y * 0.2f) << price << ": the chip fills the button's height";
        EXPECT_GE(button.Max().y - pill.Max().y, pill.size.y * 0.2f) << price;
        EXPECT_LT(pill.Max().x, button.Max().x) << price;
    }
}

// A card with a mission and the gift's wait: in a window much shorter than 9:16, as on a low desktop, its best score,
// its two bars and its buttons still stand apart, as they do on a tall phone.
TEST_F(RunnerWalkTest, TheCardsBestScoreBarsAndButtonsStandApartOnEveryShape) {
    EnterPastTheTutorial();
    TakeTheFirstGift();
    ComeBackAndRunAgain();
    Play(1);
    const ScoreCardScript& card = *Scene::FindComponent<ScoreCardScript>();
    ASSERT_TRUE(card.SpotOfferBars[0]->object.IsActive());
    // The gift's wait under the mission, as a card shows it on a later day.
    SpotOfferBar& second = *card.SpotOfferBars[1];
    second.object.SetActive(true);
    second.SetSpotOffer(SpotOfferTypes::PeriodicGift, false);
    const auto rectOf = [](const Object& object) { return object.Get<ui::Element>()->ScreenRect(); };
    for (const Int2& window : {Int2{720, 1280}, Int2{540, 720}, Int2{496, 662}}) {
        Display::SetWindowSize(window);
        Step(2);
        const std::array<std::pair<const char*, Rect>, 4> parts{{
            {"best", rectOf(card.ScoreSubText->object)},
            {"first bar", rectOf(card.SpotOfferBars[0]->object)},
            {"second bar", rectOf(card.SpotOfferBars[1]->object)},
            {"buttons", rectOf(*card.ButtomButtonsHolder->FindDescendant("Home"))},
        }};
        for (size_t upper = 0; upper + 1 < parts.size(); ++upper) {
            EXPECT_GE(parts[upper].second.min.y, parts[upper + 1].second.Max().y)
                << window.x << "x" << window.y << ": " << parts[upper].first << " over " << parts[upper + 1].first;
        }
    }
}

// The audio ad's badge keeps to the top right corner of every page; the lucky draw's result beside it stays whole.
TEST_F(RunnerWalkTest, TheLuckyDrawsResultStandsClearOfTheAudioAdsBadge) {
    EnterPastTheTutorial();
    GameManager::GetCurrentSave().CurrencyAmount = 500;
    Run(R"(tap @Characters
           until tappable @Gacha within 5
           tap @Gacha
           until text "New runner!" within 10)");
    const Object& result = *Scene::Find("GachaMenu/Result");
    const ui::Element& badge = *Scene::FindComponent<MenuTransitionsController>()->adAudio;
    for (const Int2& window : {Int2{720, 1280}, Int2{540, 720}, Int2{496, 662}}) {
        Display::SetWindowSize(window);
        Step(2);
        const Rect card = result.Get<ui::Element>()->ScreenRect();
        EXPECT_TRUE(badge.ScreenRect().Intersection(card).IsEmpty())
            << window.x << "x" << window.y << ": the card ends at " << card.Max().x << ", the badge begins at "
            << badge.ScreenRect().min.x;
    }
}

// The audio ad's badge sits under the coins on the home screen, clear of the title, and in a run rises level with the
// pause button: lower down, the hero's hat ran under it at the right-hand corners. The windows are the upright ones
// that 16:9, 20:9 and 4:3 desktops give the runner.
TEST_F(RunnerWalkTest, TheAudioAdsBadgeStandsClearOfTheTitleAtHomeAndOfTheHeroInARun) {
    EnterPastTheTutorial();
    const ui::Element& badge = *Scene::FindComponent<MenuTransitionsController>()->adAudio;
    const auto rectOf = [](const Object& object) { return object.Get<ui::Element>()->ScreenRect(); };
    const auto apart = [](const Rect& a, const Rect& b) { return a.Intersection(b).IsEmpty(); };
    const std::array<Int2, 3> windows{Int2{496, 662}, Int2{596, 794}, Int2{530, 706}};
    const Object& home = Scene::FindComponent<HomeMenuController>()->object;
    // The title's box spans the page; its letters do not.
    const auto inkOf = [](const ui::Text& text) {
        const Rect box = text.element.ScreenRect();
        const Vec2 scale = box.size / text.element.Size();
        return Rect{box.min + (text.TextRect().min - text.element.LocalRect().min) * scale,
                    text.TextRect().size * scale};
    };
    for (const Int2& window : windows) {
        Display::SetWindowSize(window);
        Step(2);
        const Rect place = badge.ScreenRect();
        EXPECT_TRUE(apart(place, inkOf(*home.FindDescendant("Name")->Get<ui::Text>()))) << window.x << "x" << window.y;
        for (const char* part : {"Coins", "Exit"}) {
            EXPECT_TRUE(apart(place, rectOf(*home.FindDescendant(part))))
                << window.x << "x" << window.y << ": " << part;
        }
    }

    Run(R"(tap "Play"
           until tappable @PauseButton within 10)");
    GamePlayScript& run = *GameManager::Instance->GameView->GamePlay;
    const GameViewScript& view = *GameManager::Instance->GameView;
    SurvivalPlayer player(run);
    for (const Int2& window : windows) {
        Display::SetWindowSize(window);
        Step(2);
        const Rect place = badge.ScreenRect();
        const Rect pause = rectOf(*view.pauseButton);
        EXPECT_TRUE(apart(place, pause)) << window.x << "x" << window.y;
        EXPECT_TRUE(apart(place, rectOf(view.ScoreDisplayer->object))) << window.x << "x" << window.y;
        EXPECT_GE(place.min.y, pause.min.y - 1) << window.x << "x" << window.y << ": it reaches below the pause button";
        // Each part of the hero, as the box that it covers on the screen, over six segments: never under the badge.
        int covered = 0;
        const int firstSegment = run.CurrentSegment();
        ASSERT_TRUE(PlayUntil(
            [&] {
                player.Act();
                for (const Ref<MeshRenderer>& part : run.HeroObject()->GetAllInChildren<MeshRenderer>()) {
                    const Bounds box = part->WorldBounds();
                    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
                    for (int corner = 0; corner < 8; ++corner) {
                        const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                         corner & 4 ? box.max.z : box.min.z);
                        const Vec2 seen(run.camera->Cam->WorldToScreen(point));
                        low = glm::min(low, seen);
                        high = glm::max(high, seen);
                    }
                    covered += !apart(place, Rect{low, high - low});
                }
                return run.CurrentSegment() >= firstSegment + 6;
            },
            60));
        EXPECT_EQ(covered, 0) << window.x << "x" << window.y << ": the badge covered a part of the hero";
    }
}

}  // namespace
}  // namespace runner
