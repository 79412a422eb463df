/*
 * Drives the match HUD through its screen controller and compares the texts, bars, banners and
 * arrows it shows. A test usually brings up the play screen first, then calls the HUD as a match
 * would and plays just long enough for an animation or timer to end. The arrow tests work on the
 * layer that lends markers, checking where an angle puts them, that a freed one is reused, and
 * that they hide over the leaderboard.
 */
#include <algorithm>

#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui.h"
#include "game/brawler/prefs_brawlix.h"
#include "game/brawler/screens/hud/layout_play.h"
#include "game/brawler/screens/hud/leaderboard_brawlix.h"
#include "game/brawler/screens/hud/parent_bot_direct.h"
#include "game/brawler/screens/hud/text_kill.h"
#include "game/brawler/screens/main_screen_ctrl.h"
#include "game/brawler/screens/screens_template.h"
#include "support/game_test.h"

namespace brawlix {
namespace {

class HudTest : public GameTest {
protected:
    // The step after instantiating lets the screens start before the singleton and its HUD are
    // fetched; the tests use both without checking them.
    void SetUp() override {
        Template("Screens", [](Object& root) { AddScreens(root); }).Instantiate();
        Step();
        screens = MainScreenCtrl::Instance();
        hud = screens->LayoutPlay;
    }

    std::string PlayersLeft() const { return hud->textPlayerLeft->GetText(); }

    Ref<MainScreenCtrl> screens;
    Ref<LayoutPlay> hud;
};

TEST_F(HudTest, CountsThePlayersLeftAndFillsTheBarWithinHalfASecond) {
    PrefsBrawlix::SetLevelGame(5);
    screens->ShowScreenPlay();
    hud->ResetUI(false);
    hud->setTotalBot(18);
    EXPECT_EQ(PlayersLeft(), "18 PLAYERS LEFT");
    EXPECT_EQ(hud->textCurrLv->GetText(), "5");
    EXPECT_EQ(hud->textNextLv->GetText(), "6");
    // Nine left of 18 makes the bar head for 0.5. The text changes at once while the bar slides
    // there, so only the bar needs the wait.
    hud->updateProgress(9);
    EXPECT_EQ(PlayersLeft(), "9 PLAYERS LEFT");
    Play(0.55);
    EXPECT_FLOAT_EQ(hud->progressPlayer->Value(), 0.5f);
    hud->setTotalBot(0);  // ignored
    EXPECT_EQ(PlayersLeft(), "9 PLAYERS LEFT");
}

TEST_F(HudTest, ABonusMatchShowsItsTimeOnAFullBarWithoutLevels) {
    screens->ShowScreenPlay();
    // The length of the match is set before the reset, which then shows it as 00:40 on a full bar.
    hud->setTimePlayBonus(40);
    hud->ResetUI(true);
    EXPECT_EQ(PlayersLeft(), "00:40");
    EXPECT_FLOAT_EQ(hud->progressPlayer->Value(), 1);
    EXPECT_FALSE(hud->bgTxtCurrLv->IsActiveSelf());
    EXPECT_FALSE(hud->bgTxtNextLv->IsActiveSelf());
    // The text drops the fraction, so 9.7 s reads 00:09, while the bar uses the exact share, 9.7 /
    // 40 = 0.2425.
    hud->updateProgressBonus(9.7f);
    EXPECT_EQ(PlayersLeft(), "00:09");
    EXPECT_NEAR(hud->progressPlayer->Value(), 9.7f / 40, 1e-5);
    hud->setTimePlayBonus(75);
    EXPECT_EQ(PlayersLeft(), "01:15");
}

TEST_F(HudTest, CountsDownThreeTwoOneAndHides) {
    screens->ShowScreenPlay();
    hud->setStartGame(3, false);
    EXPECT_FALSE(hud->LeaderboarGame->object.IsActiveSelf());
    std::vector<std::string> shown;
    // Each text is recorded once however many frames it stays up. The loop ends when the label
    // hides itself, which is thus part of what is tested.
    while (hud->txtStartIn->object.IsActiveSelf()) {
        if (shown.empty() || shown.back() != hud->txtStartIn->GetText()) shown.push_back(hud->txtStartIn->GetText());
        Step();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
}

TEST_F(HudTest, ALaterBannerStartsItsTimeAnew) {
    screens->ShowScreenPlay();
    TextKill& banner = *hud->textKill;
    hud->ShowTextKill(TYPE_KILL::Great);
    // At 1.4 s after the first banner the second is only 0.7 s old and must still show; at 1.1 s
    // of its own it has gone. Had the first timer kept running, it would have hidden the second
    // too early.
    Play(0.7);
    hud->ShowTextKill(TYPE_KILL::Double);
    EXPECT_EQ(banner.txtKill->GetSprite(), banner.spriteDoubleKill);
    Play(0.7);
    EXPECT_TRUE(banner.object.IsActiveSelf());
    Play(0.4);
    EXPECT_FALSE(banner.object.IsActiveSelf());
}

TEST_F(HudTest, RuneTimersShowFullAndHideWhenSpent) {
    screens->ShowScreenPlay();
    hud->ShowUseItem(true, true);
    EXPECT_TRUE(hud->bgItemSpeed->IsActiveSelf());
    EXPECT_FLOAT_EQ(hud->progressItemSpeed->Value(), 1);
    hud->UpdateProgressItem(true, 0.25f);
    EXPECT_FLOAT_EQ(hud->progressItemSpeed->Value(), 0.25f);
    // An empty timer hides itself, with no separate call to end the effect on screen.
    hud->UpdateProgressItem(true, 0);
    EXPECT_FALSE(hud->bgItemSpeed->IsActiveSelf());
    EXPECT_FALSE(hud->bgItemShield->IsActiveSelf());
}

TEST_F(HudTest, ArrowsSlideAlongTheRectangleAndAreLentAgain) {
    ParentBotDirect& layer = *hud->ParentBotDirect;
    IconDirectBot& arrow = layer.getDirectFree(TypeDirect::Bot);
    const Vec2 size = ParentBotDirect::SizeRect;
    struct Case {
        float angle;
        Vec2 place;
    };
    // Straight angles land in the middle of a side and these diagonals exactly in a corner,
    // whatever the proportions of the rectangle.
    for (const auto& [angle, place] : std::vector<Case>{{0, {size.x, 0}},
                                                        {90, {0, size.y}},
                                                        {-90, {0, -size.y}},
                                                        {180, {-size.x, 0}},
                                                        {45, {size.x, size.y}},
                                                        {-135, {-size.x, -size.y}}}) {
        arrow.setDirection(angle);
        const Vec2 offset = ui::Element::Of(arrow.object).Offset();
        EXPECT_NEAR(offset.x, place.x, 0.01f) << angle;
        EXPECT_NEAR(offset.y, place.y, 0.01f) << angle;
    }
    arrow.setDirection(0);
    // The remainder folds the angle into -180 to 180, so that 270 and -90 count as the same. A
    // bot's arrow turns with its direction, while a rune's icon, checked below, stays upright.
    EXPECT_NEAR(std::remainder(arrow.object.LocalEuler().z, 360.0f), -90, 0.01f);

    IconDirectBot& rune = layer.getDirectFree(TypeDirect::ShieldRune);
    EXPECT_NE(&rune, &arrow);
    rune.setDirection(0);
    EXPECT_NEAR(std::remainder(rune.object.LocalEuler().z, 360.0f), 0, 0.01f);
    arrow.free();
    // The freed arrow is lent again before a new one is made, so the list still holds two.
    EXPECT_EQ(&layer.getDirectFree(TypeDirect::Bot), &arrow);
    EXPECT_EQ(layer.listIconDirect.size(), 2u);
}

// A marker over the leaderboard would hide a score: it stays out of sight while it lies there, and shows again beyond.
TEST_F(HudTest, MarkersKeepOffTheLeaderboard) {
    hud->object.SetActive(true);
    std::vector<Rect> board;
    for (const Ref<ui::Graphic>& shown : hud->LeaderboarGame->object.GetAllInChildren<ui::Graphic>()) {
        board.push_back(ui::Element::Of(shown->object).ScreenRect());
    }
    // Without rectangles no angle could overlap the board and the loop below would check nothing.
    ASSERT_FALSE(board.empty());
    IconDirectBot& marker = hud->ParentBotDirect->getDirectFree(TypeDirect::ShieldRune);
    marker.show();
    int hidden = 0;
    for (float angle = -180; angle < 180; angle += 4) {
        marker.setDirection(angle);
        // The marker needs a frame after it moves before its visibility is compared with its
        // place.
        Step();
        const Rect at = ui::Element::Of(marker.object).ScreenRect();
        const bool overBoard =
            std::ranges::any_of(board, [&](const Rect& row) { return !row.Intersection(at).IsEmpty(); });
        // The loop checks one direction only, that a marker over the board is hidden. That it
        // returns elsewhere is checked at angle 0 after the loop.
        if (overBoard) EXPECT_FALSE(marker.iconDirectRune->IsEnabled()) << angle;
        hidden += overBoard;
    }
    EXPECT_GT(hidden, 0) << "no angle reaches the leaderboard";
    marker.setDirection(0);
    Step();
    EXPECT_TRUE(marker.iconDirectRune->IsEnabled());
}

}  // namespace
}  // namespace brawlix
