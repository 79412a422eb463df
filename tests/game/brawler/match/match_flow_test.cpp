#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scripted_run.h"
#include "engine/scene/time.h"
#include "engine/storage/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/world_text.h"
#include "engine/ui/ui.h"
#include "game/brawler/bots/enemy_character.h"
#include "game/brawler/companions/crown_rank_top.h"
#include "game/brawler/constant.h"
#include "game/brawler/fighter/attack_range.h"
#include "game/brawler/fighter/base_character.h"
#include "game/brawler/match/camera_ctrl.h"
#include "game/brawler/match/game_base.h"
#include "game/brawler/match/game_map.h"
#include "game/brawler/match/game_mnger.h"
#include "game/brawler/match/gameplay_ctrl.h"
#include "game/brawler/prefs_brawlix.h"
#include "game/brawler/screens/hud/layout_play.h"
#include "game/brawler/screens/hud/leaderboard_brawlix.h"
#include "game/brawler/screens/hud/name_labels.h"
#include "game/brawler/screens/hud/text_kill.h"
#include "game/brawler/screens/main_screen_ctrl.h"
#include "game/brawler/screens/menu.h"
#include "support/game_test.h"

namespace brawlix {
namespace {

class MatchFlowTest : public GameTest {
protected:
    void Enter() { Run("include brawler/enter.steps"); }

    void Fight() {
        Run(R"(tap "Play"
               until match playing within 3)");
    }

    static GAME_STATE State() { return GameBase::Instance->getStateGame(); }
    static GameplayCtrl& Match() { return *GameplayCtrl::Instance; }

    // A fight on level 5, past its countdown, in the follow view; the player's rivals, at least eight of them.
    std::vector<Ref<BaseCharacter>> FightAmongRivals() {
        Settings::SetInt("LevelGame_brawlix", 5);
        Enter();
        Fight();
        Play(3.5);
        std::vector<Ref<BaseCharacter>> bots = Match().getListBaseChar();
        std::erase(bots, Ref<BaseCharacter>(Match().GetPlayer()));
        EXPECT_GE(bots.size(), 8u);
        return bots;
    }

    // At 16:9, 20:9 and 4:3, with a banner of 50 dp along the bottom and the player back at `middle` once the camera
    // has settled, `check` is given the banner's height in pixels.
    void AtEachShapeWithABanner(const Vec3& middle, const std::function<void(float band)>& check) {
        const Int2 before = Display::WindowSize();
        for (const Int2& window : {Int2{1280, 720}, Int2{1600, 720}, Int2{1024, 768}}) {
            SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
            Display::SetWindowSize(window);
            ui::Canvas::EdgeCover banner;
            const float band = 50 * Display::Dpi() / 160;  // as the banner's own view sizes it
            banner.Set(0, band);
            Match().GetPlayer()->object.SetPosition(middle);
            Step(30);  // the camera settles
            check(band);
        }
        Display::SetWindowSize(before);
        Step(2);
    }

    // The first eight rivals in a ring round `middle`, the one at `index` `reach(index)` from it.
    static void SetInARing(const std::vector<Ref<BaseCharacter>>& bots, const Vec3& middle,
                           const std::function<float(size_t index)>& reach) {
        for (size_t index = 0; index < 8; ++index) {
            const float angle = glm::two_pi<float>() * static_cast<float>(index) / 8;
            bots[index]->object.SetPosition(middle + Vec3(std::cos(angle), 0, std::sin(angle)) * reach(index));
        }
    }
};

TEST_F(MatchFlowTest, TheLevelKeysNeverLeaveTheFirstLevel) {
    Enter();
    Run("key Ctrl+K");
    EXPECT_EQ(Settings::GetInt("LevelGame_brawlix"), 1);
    EXPECT_EQ(State(), GS_INITGAME);
    Run("key Ctrl+L");
    EXPECT_EQ(PrefsBrawlix::LevelGame(), 2);
    Run("key Ctrl+K\nkey Ctrl+K");
    EXPECT_EQ(PrefsBrawlix::LevelGame(), 1);
    // The first map is still there to play on.
    Fight();
    EXPECT_TRUE(Match().mMapGame);
}

TEST_F(MatchFlowTest, TheBonusClockRunsFortySecondsOfGameTimeAfterThreeOfGrace) {
    Settings::SetInt("LevelGame_brawlix", 7);
    Settings::SetInt("countdown_MapBonus", 0);
    Enter();
    // The fight begins on slow frames, and goes on on quick ones: neither stretches the clock.
    session.SetFrameRate(10);
    Fight();
    const double start = Time::Now();
    Play(1);
    session.SetFrameRate(ScriptedRun::kFramesPerSecond);
    ASSERT_TRUE(PlayUntil([] { return State() == GS_GAMEOVER; }, 50));
    EXPECT_NEAR(Time::Now() - start, 43, 0.15);
    EXPECT_EQ(PrefsBrawlix::LevelGame(), 7);
    EXPECT_GE(PrefsBrawlix::countdownToMapBonus(), 5);
    EXPECT_LE(PrefsBrawlix::countdownToMapBonus(), 8);
}

TEST_F(MatchFlowTest, ALateSecondCallKeepsTheMatchThatTheFirstSetUp) {
    Settings::SetInt("LevelGame_brawlix", 4);
    Settings::SetInt("countdown_MapBonus", 1);
    Enter();
    Fight();
    // A won match, whose popup asks for the next one twice, as after an interstitial that another ad follows.
    GameBase::Instance->switchStateGame(GS_GAMEOVER);
    Settings::SetInt("countdown_MapBonus", 0);
    GameMnger::Instance->NextLevel();
    const Ref<GameMap> bonus = Match().mMapGame;
    ASSERT_EQ(Match().currTypeMap, TYPE_MAP::BONUS);
    GameMnger::Instance->NextLevel();
    EXPECT_EQ(Match().mMapGame, bonus);
    EXPECT_EQ(Match().currTypeMap, TYPE_MAP::BONUS);
}

TEST_F(MatchFlowTest, MostBotsPlayStupidUpToTheTenthLevelAndFewerAfter) {
    struct Case {
        int level;
        float least, most;  // shares of the bots
    };
    Settings::SetInt("LevelGame_brawlix", 5);
    Enter();
    for (const Case& rule : {Case{5, 0.7f, 0.85f}, Case{12, 0.5f, 0.7f}}) {
        SCOPED_TRACE(rule.level);
        while (PrefsBrawlix::LevelGame() < rule.level) Run("key Ctrl+L");
        for (int match = 0; match < 4; ++match) {
            int bots = 0, stupid = 0;
            for (const Ref<BaseCharacter>& fighter : Match().getListBaseChar()) {
                if (!fighter->mBotAI) continue;
                ++bots;
                stupid += fighter->mBotAI->IsStupid();
            }
            EXPECT_GE(bots, 16);
            EXPECT_GE(stupid, static_cast<int>(rule.least * bots));
            EXPECT_LE(stupid, static_cast<int>(rule.most * bots));
            Run("key Ctrl+L\nkey Ctrl+K");
        }
    }
}

// One press is one swing: the match reads Space, and the HUD, whose button leads to the same swing, reads no keys.
TEST_F(MatchFlowTest, SpaceSwingsThroughTheMatchAlone) {
    Settings::SetText("KeyLastWeaponUnlock", "weapon_captain_0");
    Enter();
    Fight();
    Run(R"(wait 3.2
           forget)");
    Match().SetEnabled(false);
    Run(R"(key Space
           wait 0.5
           expect no heard "weapon_3")");
    Match().SetEnabled(true);
    Run(R"(key Space
           until heard "weapon_3" within 0.5)");
}

TEST_F(MatchFlowTest, KillingAttacksEarnBannersAndAChainTurnsPerfect) {
    Settings::SetInt("LevelGame_brawlix", 5);
    Enter();
    Fight();
    TextKill& banner = *MainScreenCtrl::Instance()->LayoutPlay->textKill;
    const auto attack = [&](int kills) {
        for (int kill = 0; kill < kills; ++kill) Match().addBotBeKillByMain();
        Match().checkTypeKill();
        return banner.object.IsActiveSelf() ? banner.txtKill->GetSprite() : nullptr;
    };
    const Ref<Sprite> first = attack(1);
    EXPECT_TRUE(first == banner.spriteGreat || first == banner.spriteGood);
    EXPECT_EQ(attack(1), banner.spritePerfect);
    EXPECT_EQ(attack(1), banner.spritePerfect);
    EXPECT_EQ(attack(2), banner.spriteDoubleKill);
    EXPECT_EQ(attack(3), banner.spriteMultiKill);
    EXPECT_EQ(attack(5), banner.spriteUtraKill);
    // A swing that knocks nobody out ends the chain.
    attack(0);
    const Ref<Sprite> afresh = attack(1);
    EXPECT_TRUE(afresh == banner.spriteGreat || afresh == banner.spriteGood);
}

TEST_F(MatchFlowTest, TheBoardRanksByGrowthAndCrownsTheLeader) {
    Settings::SetInt("LevelGame_brawlix", 5);
    Enter();
    Fight();
    LeaderboardBrawlix& board = *MainScreenCtrl::Instance()->LayoutPlay->LeaderboarGame;
    ASSERT_EQ(board.ArrayRankPlayers.size(), 5u);
    EXPECT_EQ(board.ArrayRankPlayers[0]->txtName->GetText(), "You");
    EXPECT_EQ(board.RankPlayerMain->txtRank->GetText(), "1");

    std::vector<Ref<BaseCharacter>> living = Match().getListBaseChar();
    ASSERT_GE(living.size(), 7u);
    living[3]->currPointGrow = 90;  // a bot
    living[0]->currPointGrow = 60;
    Match().GetPlayer()->currPointGrow = 40;
    Match().checkLeaderBoard(false);
    EXPECT_EQ(board.ArrayRankPlayers[0]->txtName->GetText(), living[3]->getName());
    EXPECT_EQ(board.ArrayRankPlayers[0]->txtScore->GetText(), "70");
    EXPECT_EQ(board.ArrayRankPlayers[1]->txtName->GetText(), living[0]->getName());
    EXPECT_EQ(board.RankPlayerMain->txtRank->GetText(), "3");
    EXPECT_EQ(Match().CrownRank->object.Parent().Get(), &living[3]->object);
    // Listed among the five or not, the player's own row is filled.
    EXPECT_TRUE(board.RankPlayerMain->object.IsActive());

    for (int bot = 0; bot < 5; ++bot) living[bot]->currPointGrow = 100 + bot;
    Match().checkLeaderBoard(false);
    for (const Ref<RankPlayer>& row : board.ArrayRankPlayers) EXPECT_NE(row->txtName->GetText(), "You");
    EXPECT_TRUE(board.RankPlayerMain->object.IsActive());
    EXPECT_EQ(board.RankPlayerMain->txtRank->GetText(), "6");
}

TEST_F(MatchFlowTest, RunesDropFromTheThirdLevelOnWithACooldown) {
    Settings::SetInt("LevelGame_brawlix", 2);
    Enter();
    Fight();
    for (int crate = 0; crate < 20; ++crate) EXPECT_FALSE(Match().isRandCreateItem());

    Run("key Ctrl+L");
    Fight();
    ASSERT_EQ(PrefsBrawlix::LevelGame(), 3);
    EXPECT_TRUE(Match().isRandCreateItem());  // on the third level every crate may drop one
    int drops = 0;
    for (int crate = 0; crate < 20; ++crate) drops += Match().isRandCreateItem();
    EXPECT_LE(drops, 1);  // the cooldown is above 4 s, unless the first draw added exactly 4
}

TEST_F(MatchFlowTest, AHoleSendsTheFighterWhoStepsInToItsPartner) {
    Settings::SetInt("LevelGame_brawlix", 4);
    Enter();
    // Holes come one time in two; each new match draws again.
    for (int tries = 0; tries < 12 && Match().mMapGame->listTeleHoleInMap.empty(); ++tries) {
        Run("key Ctrl+L\nkey Ctrl+K");
    }
    const std::vector<Ref<TeleportHole>> holes = Match().mMapGame->listTeleHoleInMap;
    ASSERT_FALSE(holes.empty());
    EXPECT_EQ(holes.size() % 2, 0u);
    for (const Ref<TeleportHole>& hole : holes) EXPECT_EQ(hole->NextHole->NextHole, hole);
    Fight();
    Play(3.5);  // past the spawn shield

    BaseCharacter& player = *Match().GetPlayer();
    const TeleportHole& entry = *holes.front();
    player.object.SetPosition(entry.object.Position());
    ASSERT_TRUE(PlayUntil([&] { return player.IsJumping; }, 1));
    ASSERT_TRUE(PlayUntil([&] { return !player.IsJumping; }, 5));
    const Vec3 exit = entry.NextHole->object.Position();
    EXPECT_LT(glm::distance(Vec2(player.object.Position().x, player.object.Position().z), Vec2(exit.x, exit.z)), 1.5f);
}

TEST_F(MatchFlowTest, NamesStayOffTheHudAndOffEachOther) {
    Settings::SetInt("LevelGame_brawlix", 6);
    Enter();
    Fight();
    const Camera& camera = *CameraCtrl::Instance()->cameraMain;
    const Object& hud = MainScreenCtrl::Instance()->LayoutPlay->object;
    // What of the HUD shows, but for the stick's invisible area and the arrows at the edges.
    const auto seen = [&] {
        std::vector<Ref<ui::Graphic>> pieces = hud.GetAllInChildren<ui::Graphic>();
        for (const Ref<ui::Graphic>& piece :
             MainScreenCtrl::Instance()->TopBar->object.GetAllInChildren<ui::Graphic>()) {
            pieces.push_back(piece);
        }
        const Ref<Object> arrows = hud.FindChild("ParentBotDirect");
        std::erase_if(pieces, [&](const Ref<ui::Graphic>& piece) {
            return !piece->IsEnabled() || piece->object.name == "Joystick" || piece->object.IsWithin(*arrows);
        });
        return pieces;
    };
    int sawShown = 0, sawHidden = 0;
    for (int look = 0; look < 16; ++look) {
        Run("brawl 0.5");
        std::vector<Rect> shown;
        for (const Ref<BaseCharacter>& fighter : Match().getListBaseChar()) {
            const Ref<ui::WorldText>& label = fighter->txtName;
            if (!label->object.IsActive()) continue;
            if (!label->IsEnabled()) {
                ++sawHidden;
                continue;
            }
            const Rect rect = NameLabels::ScreenRectOf(*label, camera);
            for (const Ref<ui::Graphic>& piece : seen()) {
                EXPECT_TRUE(ui::Element::Of(piece->object).ScreenRect().Intersection(rect).IsEmpty())
                    << label->GetText() << " runs under " << piece->object.name;
            }
            for (const Rect& other : shown) {
                const Rect both = other.Intersection(rect);
                EXPECT_LE(both.IsEmpty() ? 0 : both.size.x * both.size.y, 0.15f * rect.size.x * rect.size.y + 1e-3f);
            }
            EXPECT_TRUE(camera.PixelRect().Contains(rect.min) && camera.PixelRect().Contains(rect.Max()));
            shown.push_back(rect);
        }
        sawShown += static_cast<int>(shown.size());
    }
    EXPECT_GT(sawShown, 0);
    EXPECT_GT(sawHidden, 0);
}

// The countdown before a match stands between the bar along the top and the fighter, whatever the window's shape.
TEST_F(MatchFlowTest, TheStartCountdownKeepsOffTheFighterAndTheTopBar) {
    Enter();
    Fight();
    const LayoutPlay& hud = *MainScreenCtrl::Instance()->LayoutPlay;
    ASSERT_TRUE(hud.txtStartIn->object.IsActive());
    const Camera& camera = *CameraCtrl::Instance()->cameraMain;
    const Object& head = *Match().GetPlayer()->object.FindDescendant("Head");
    const Int2 before = Display::WindowSize();
    for (const Int2& window : {Int2{1280, 720}, Int2{1024, 768}, Int2{960, 720}, Int2{900, 600}, Int2{1600, 900}}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        Display::SetWindowSize(window);
        Step(2);
        float headTop = 0;
        for (const Ref<Renderer>& part : head.GetAllInChildren<Renderer>()) {
            const Bounds box = part->WorldBounds();
            for (const Vec3& corner : {box.min, box.max, Vec3{box.min.x, box.max.y, box.min.z},
                                       Vec3{box.max.x, box.max.y, box.min.z}, Vec3{box.min.x, box.max.y, box.max.z}}) {
                headTop = std::max(headTop, camera.WorldToScreen(corner).y);
            }
        }
        ASSERT_GT(headTop, 0);
        const Rect count = hud.txtStartIn->element.ScreenRect();
        EXPECT_GT(count.min.y, headTop);
        EXPECT_LT(count.Max().y, hud.textPlayerLeft->element.ScreenRect().min.y);
    }
    Display::SetWindowSize(before);
    Step(2);
}

// A banner along the bottom takes a strip of the fight. The player, and every fighter close enough to matter to him,
// stands above it, at 16:9, 20:9 and 4:3.
TEST_F(MatchFlowTest, ThePlayerAndTheFightersNearHimStandAboveABannerAlongTheBottom) {
    constexpr float kNear = 5.75f;  // past the reach of the weapons that a fighter who has not grown yet can hold
    const std::vector<Ref<BaseCharacter>> bots = FightAmongRivals();
    ASSERT_GE(bots.size(), 8u);
    const Camera& camera = *CameraCtrl::Instance()->cameraMain;
    BaseCharacter& player = *Match().GetPlayer();
    const Vec3 middle = player.object.Position();
    AtEachShapeWithABanner(middle, [&](float band) {
        // Bots in a ring round the player, the one straight behind him, where the view comes closest to the band,
        // the furthest out.
        SetInARing(bots, middle, [&](size_t index) { return index == 6 ? kNear : kNear - 0.5f; });
        Step();
        EXPECT_GT(camera.WorldToScreen(player.object.Position()).y, band);
        for (const Ref<BaseCharacter>& fighter : bots) {
            const Vec3 feet = fighter->object.Position();
            if (glm::distance(Vec2(feet.x, feet.z), Vec2(middle.x, middle.z)) > kNear + 0.01f) continue;
            EXPECT_GT(camera.WorldToScreen(feet).y, band) << fighter->getName() << " stands in the banner's band";
        }
    });
}

// A fighter who runs into the fence stops with all of his body inside it: the rail never runs across him.
TEST_F(MatchFlowTest, AFighterWhoRunsIntoTheFenceStaysWhollyInsideIt) {
    constexpr float kRail = 0.35f;  // half the thickest fence, and a little room
    Settings::SetInt("LevelGame_brawlix", 5);
    Enter();
    Fight();
    Play(3.5);
    BaseCharacter& player = *Match().GetPlayer();
    const GameMap& map = *Match().mMapGame;
    const Vec3 middle = map.LandInitCharacter->Position();
    const float fence = map.colliderLandMap->GetBounds().HalfSize().x;
    const Ref<Renderer> head = player.object.FindDescendant("Head")->Get<Renderer>();
    ASSERT_TRUE(head);
    struct Side {
        const char* key;
        Vec3 out;
    };
    for (const Side& side :
         {Side{"Right", kRight}, Side{"Left", -kRight}, Side{"Up", kForward}, Side{"Down", -kForward}}) {
        SCOPED_TRACE(side.key);
        player.object.SetPosition(middle + side.out * (fence - 2) + Vec3{0, player.object.Position().y - middle.y, 0});
        Run(fmt::format("key {} 1.5", side.key));
        for (const Ref<Renderer>& part : {Ref<Renderer>(player.renderChar), head}) {
            const Bounds box = part->WorldBounds();
            const float reach = std::max(glm::dot(box.min - middle, side.out), glm::dot(box.max - middle, side.out));
            EXPECT_LT(reach, fence - kRail) << part->object.name;
        }
    }
}

// The fence along the near side, between the camera and the fight, is never drawn across the player when he stands
// pressed against it: the camera sees all of his figure over its top, on every fence. What he holds may reach over it.
TEST_F(MatchFlowTest, TheNearFenceLeavesThePlayerInSight) {
    constexpr int kArenas = 10;
    Settings::SetInt("LevelGame_brawlix", 1);
    Enter();
    for (int level = 1; level <= kArenas; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        Fight();
        Play(3.5);
        BaseCharacter& player = *Match().GetPlayer();
        const GameMap& map = *Match().mMapGame;
        const Vec3 middle = map.LandInitCharacter->Position();
        const float fence = map.colliderLandMap->GetBounds().HalfSize().z;
        player.object.SetPosition(middle + Vec3{0, player.object.Position().y - middle.y, 3 - fence});
        Run("key Down 1.5\nwait 0.5");
        std::vector<Bounds> near;
        for (const Ref<Renderer>& part : map.object.FindChild("Fence")->GetAllInChildren<Renderer>()) {
            const Bounds box = part->WorldBounds();
            if (box.max.z < middle.z - fence + 1) near.push_back(box);
        }
        ASSERT_FALSE(near.empty());
        const Vec3 eye = CameraCtrl::Instance()->cameraMain->object.Position();
        std::vector<Ref<Renderer>> figure{player.renderChar};
        for (std::string_view name : {"Head", "ArmL", "ArmR", "LegL", "LegR"}) {
            figure.push_back(player.object.FindDescendant(name)->Get<Renderer>());
            ASSERT_TRUE(figure.back()) << name;
        }
        for (const Ref<Renderer>& part : figure) {
            const Bounds body = part->WorldBounds();
            for (const float across : {0.0f, 0.5f, 1.0f}) {
                // The bottom of the part's near face, which the fence would hide first.
                const Vec3 point{glm::mix(body.min.x, body.max.x, across), body.min.y, body.min.z};
                const float reach = glm::length(point - eye);
                for (const Bounds& box : near) {
                    const std::optional<float> hit = box.Hit({eye, (point - eye) / reach});
                    EXPECT_FALSE(hit && *hit < reach) << part->object.name << " is behind the fence";
                }
            }
        }
        Run("key Ctrl+L\nuntil tappable \"Play\" within 5");
    }
}

// In the menu the next match's fighters stand at their starts, and none of them under the menu's buttons, its title,
// its coins, an audio ad or the banner, on every arena and at 16:9, 20:9 and 4:3; the hero stays in the middle of the
// view.
TEST_F(MatchFlowTest, NoFighterStandsUnderTheMenu) {
    constexpr int kLevels = 12;
    constexpr float kMostLean = 24;  // degrees from upright on the screen; one drawn at 30 seems to lie
    // The common shapes, and a window made short.
    constexpr Int2 kMenuWindows[] = {{1280, 720}, {1920, 864}, {1024, 768}, {1024, 576}};
    constexpr int kSetUpsALevel = 3;
    Enter();
    std::vector<Ref<ui::Element>> pieces;
    const Object& canvas = MainScreenCtrl::Instance()->object;
    for (std::string_view name : {"txtLevel", "btnPlay", "btnShopItem", "btnSetting", "Coins", "adAudio"}) {
        pieces.push_back(ui::Element::Of(*canvas.FindDescendant(name)));
    }
    const auto screenBox = [](const BaseCharacter& fighter, const Camera& camera) {
        Bounds seen{Vec3(1e9f), Vec3(-1e9f)};
        for (const Ref<Renderer>& part : fighter.object.GetAllInChildren<Renderer>()) {
            if (!part->IsEnabled() || !part->object.IsActive() || part->object.Get<BlobShadow>()) continue;
            const Bounds box = part->WorldBounds();
            for (const Vec3& corner :
                 {box.min, box.max, Vec3{box.min.x, box.max.y, box.min.z}, Vec3{box.max.x, box.min.y, box.max.z},
                  Vec3{box.min.x, box.min.y, box.max.z}, Vec3{box.max.x, box.max.y, box.min.z},
                  Vec3{box.min.x, box.max.y, box.max.z}, Vec3{box.max.x, box.min.y, box.min.z}}) {
                const Vec3 shown = camera.WorldToScreen(corner);
                if (shown.z > 0) seen.Include(shown);
            }
        }
        return Rect{Vec2(seen.min), Vec2(seen.max - seen.min)};
    };
    const Int2 before = Display::WindowSize();
    for (int level = 1; level <= kLevels; ++level) {
        for (int setUp = 0; setUp < kSetUpsALevel; ++setUp) {
            // Up to the level, or a new match on it.
            Run(level == 1 && setUp == 0 ? "wait 0.1" : setUp == 0 ? "key Ctrl+L" : "key Ctrl+L\nkey Ctrl+K");
            ASSERT_EQ(PrefsBrawlix::LevelGame(), level);
            // First as the match was set up, at the shape of the moment, then framed anew for each of the others.
            std::vector<Int2> windows{std::begin(kMenuWindows), std::end(kMenuWindows)};
            std::ranges::rotate(windows, std::ranges::find(windows, Display::WindowSize()));
            for (const Int2& window : windows) {
                Display::SetWindowSize(window);
                Step(2);
                const Camera& camera = *CameraCtrl::Instance()->cameraMain;
                const Rect screen = camera.PixelRect();
                std::vector<Rect> menu;
                for (const Ref<ui::Element>& piece : pieces) menu.push_back(piece->ScreenRect());
                menu.push_back({screen.min, {screen.size.x, ui::Canvas::CoveredEdges().bottom}});
                const BaseCharacter& hero = *Match().GetPlayer();
                const Vec2 middle = Vec2(camera.WorldToScreen(hero.object.Position()));
                EXPECT_TRUE(Rect({screen.min + screen.size * 0.25f, screen.size * 0.5f}).Contains(middle))
                    << "level " << level << " at " << window.x << "x" << window.y;
                // Nothing hides him, or rises close behind his head.
                const Vec3 eye = camera.object.Position(), side = camera.object.Rotation() * kRight;
                for (const float across : {-0.6f, 0.0f, 0.6f}) {
                    for (const float height : {0.5f, 1.0f, 1.6f, 2.4f}) {
                        const Vec3 to = hero.object.Position() + side * across + Vec3{0, height, 0};
                        const float reach = glm::length(to - eye);
                        const auto hit = Physics::Raycast({eye, (to - eye) / reach}, reach + (height > 1.5f ? 6 : 0),
                                                          {Constant::layerObstacleMid, Constant::layerBreakableObj});
                        EXPECT_FALSE(hit) << "level " << level << " at " << window.x << "x" << window.y << ": "
                                          << hit->collider->object.name << " crowds the hero";
                    }
                }
                for (const Ref<BaseCharacter>& fighter : Match().getListBaseChar()) {
                    const Rect box = screenBox(*fighter, camera);
                    const bool under = std::ranges::any_of(
                        menu, [&](const Rect& piece) { return !piece.Intersection(box).IsEmpty(); });
                    // Shown at all, he is shown whole, and standing: not cut by an edge, nor leaning over so far,
                    // as a wide lens draws one off to the side seen from above, that he seems to lie on the floor.
                    const bool cut = !box.Intersection(screen).IsEmpty() && box.Intersection(screen) != box;
                    const Vec3 feet = camera.WorldToScreen(fighter->object.Position());
                    const Vec3 head = camera.WorldToScreen(fighter->object.Position() + Vec3{0, 2.2f, 0});
                    const bool shown = !box.Intersection(screen).IsEmpty();
                    const float lean = glm::degrees(std::atan2(std::abs(head.x - feet.x), head.y - feet.y));
                    const bool lies = shown && feet.z > 0 && lean > kMostLean;
                    if (!under && !cut && !lies) continue;
                    const char* edge = box.Max().y > screen.Max().y ? " top"
                                       : box.min.y < screen.min.y   ? " bottom"
                                                                    : " side";
                    ADD_FAILURE() << fighter->getName()
                                  << (under ? " stands under the menu"
                                      : cut ? " is cut by the edge"
                                            : " seems to lie")
                                  << (cut && !under ? edge : "") << " on level " << level << " at " << window.x << "x"
                                  << window.y;
                    break;
                }
            }
        }
    }
    Display::SetWindowSize(before);
    Step(2);
}

// The menu's view, turned round the hero to keep the others clear, may bring an obstacle between him and the camera:
// then it turns on, as far as needed, until none hides any of him, his legs as his head.
TEST_F(MatchFlowTest, InTheMenuNoObstacleHidesTheHero) {
    Enter();
    BaseCharacter& hero = *Match().GetPlayer();
    const Ref<Object> haystack = Match().mMapGame->object.FindChild("Obstacles")->FindChild("haystack");
    ASSERT_TRUE(haystack);
    // Just beyond a haystack as the menu's mark looks, low enough that he shows over it from the mark, with the
    // others far off and out of the picture.
    const Bounds box = haystack->Get<Collider>()->GetBounds();
    hero.object.SetPosition({box.Center().x, 0, box.max.z + 0.8f});
    for (const Ref<BaseCharacter>& fighter : Match().getListBaseChar()) {
        if (fighter != Ref<BaseCharacter>(hero)) fighter->object.SetPosition(hero.object.Position() + Vec3{0, 0, 300});
    }
    CameraCtrl& rig = *CameraCtrl::Instance();
    rig.setMoveFirst(*hero.posCamFirst);
    rig.frameMenu(hero, Match().getListBaseChar());
    Step();
    const Vec3 eye = rig.cameraMain->object.Position();
    for (const float height : {0.5f, 1.0f, 1.6f}) {
        const Vec3 to = hero.object.Position() + Vec3{0, height, 0};
        const auto hit = Physics::Raycast({eye, glm::normalize(to - eye)}, glm::length(to - eye),
                                          {Constant::layerObstacleMid, Constant::layerBreakableObj});
        EXPECT_FALSE(hit) << hit->collider->object.name << " hides the hero " << height << " up";
    }
}

// The menu shows the next match's fighters, standing where they were put: nothing of the last match walks into it,
// however that match was left.
TEST_F(MatchFlowTest, TheMenuStandsStillHoweverTheLastMatchWasLeft) {
    Settings::SetInt("LevelGame_brawlix", 4);
    Enter();
    const auto expectStill = [&](std::string_view way) {
        SCOPED_TRACE(way);
        ASSERT_EQ(State(), GS_INITGAME);
        std::vector<std::pair<Ref<Object>, Vec3>> places;
        for (const Ref<BaseCharacter>& fighter : Scene::FindComponents<BaseCharacter>()) {
            places.emplace_back(fighter->object, fighter->object.Position());
        }
        EXPECT_EQ(places.size(), Match().getListBaseChar().size());
        Play(4);
        for (const auto& [fighter, place] : places) {
            EXPECT_LT(glm::distance(fighter->Position(), place), 0.05f) << fighter->name << " walked in the menu";
        }
        EXPECT_EQ(Scene::FindComponents<BaseCharacter>().size(), places.size());
    };
    expectStill("on entering");
    // In the middle of a fight, with the bots on the move.
    Fight();
    Run("brawl 5");
    Run("key Ctrl+L");
    expectStill("the next level's key in a fight");
    // Knocked out, and back to the menu from the popup.
    Fight();
    Run("brawl 4");
    Match().GetPlayer()->IsProtecting = false;
    Match().GetPlayer()->BeDamage(Type_Job::Captain, 0);
    Run(R"(until tappable "Back to menu" within 15
           tap "Back to menu"
           until tappable "Play" within 5)");
    expectStill("back from a knock-out");
    // Won.
    Fight();
    Run("brawl 4");
    GameBase::Instance->switchStateGame(GS_GAMEOVER);
    GameMnger::Instance->NextLevel();
    expectStill("after a win");
    // Left during the countdown, and come back.
    Run(R"(tap "Play"
           until text "PLAYERS LEFT" within 10
           wait 1
           tap "Back"
           until tappable "Brawl!" within 20
           tap "Brawl!"
           until tappable "Play" within 30)");
    expectStill("back during the countdown");
    // After the bonus match's clock has run out.
    Settings::SetInt("countdown_MapBonus", 0);
    Run("key Ctrl+L");
    ASSERT_EQ(Match().currTypeMap, TYPE_MAP::BONUS);
    Fight();
    Run("brawl 20");
    ASSERT_TRUE(PlayUntil([] { return State() == GS_GAMEOVER; }, 40));
    GameMnger::Instance->NextLevel();
    expectStill("after the bonus match");
}

// The fighters close enough to matter to the player stand clear of the HUD's controls and bars, as he does, at 16:9,
// 20:9 and 4:3: none of them under the fist, the stick, the bar along the top, the board of ranks or the banner.
TEST_F(MatchFlowTest, TheFightersNearThePlayerStandClearOfTheHud) {
    constexpr float kNear = 5.75f;  // past the reach of the weapons that a fighter who has not grown yet can hold
    const std::vector<Ref<BaseCharacter>> bots = FightAmongRivals();
    ASSERT_GE(bots.size(), 8u);
    const Camera& camera = *CameraCtrl::Instance()->cameraMain;
    BaseCharacter& player = *Match().GetPlayer();
    const Vec3 middle = player.object.Position();
    const Object& hud = MainScreenCtrl::Instance()->LayoutPlay->object;
    std::vector<Ref<ui::Element>> pieces;
    for (std::string_view name : {"btnAttack", "Joystick/Base", "Progress", "LeaderboarGame", "btnPause"}) {
        pieces.push_back(ui::Element::Of(*hud.FindChild(name)));
    }
    // Where an audio ad's icon or banner shows, over the fight as over the menu.
    pieces.push_back(MainScreenCtrl::Instance()->adAudio);
    const auto figureOnScreen = [&](const BaseCharacter& fighter) {
        std::vector<Ref<Renderer>> figure{fighter.renderChar};
        for (std::string_view name : {"Head", "ArmL", "ArmR", "LegL", "LegR"}) {
            figure.push_back(fighter.object.FindDescendant(name)->Get<Renderer>());
        }
        Bounds seen{Vec3(1e9f), Vec3(-1e9f)};
        for (const Ref<Renderer>& part : figure) {
            const Bounds box = part->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                seen.Include(
                    camera.WorldToScreen({corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                          corner & 4 ? box.max.z : box.min.z}));
            }
        }
        return Rect{Vec2(seen.min), Vec2(seen.max - seen.min)};
    };
    AtEachShapeWithABanner(middle, [&](float band) {
        SetInARing(bots, middle, [&](size_t) { return kNear; });
        // The others far off, out of the way.
        for (size_t index = 8; index < bots.size(); ++index) bots[index]->object.SetPosition(middle + Vec3{0, 0, 90});
        Step();
        std::vector<Rect> covered = ShownRects(pieces, 0);
        covered.push_back({camera.PixelRect().min, {camera.PixelRect().size.x, band}});
        for (size_t index = 0; index <= 8; ++index) {
            const BaseCharacter& fighter = index < 8 ? *bots[index] : player;
            const Rect box = figureOnScreen(fighter);
            for (const Rect& piece : covered) {
                EXPECT_TRUE(piece.Intersection(box).IsEmpty())
                    << fighter.getName() << " at " << index * 45 << " degrees stands under the HUD";
            }
        }
    });
}

// The first match's bots never move, so the player must go to them: as its fight begins, each of them stands whole in
// the picture, where he sees it, rather than off behind the camera with only an arrow to show the way, at 16:9, 20:9
// and 4:3 and wherever the four of them were put.
TEST_F(MatchFlowTest, InTheFirstMatchThePlayerSeesEveryBotFromTheStart) {
    constexpr int kSetUps = 6;
    const Int2 before = Display::WindowSize();
    Enter();
    for (const Int2& window : {Int2{1280, 720}, Int2{1920, 864}, Int2{1024, 768}}) {
        Display::SetWindowSize(window);
        for (int setUp = 0; setUp < kSetUps; ++setUp) {
            SCOPED_TRACE(fmt::format("{}x{}, set-up {}", window.x, window.y, setUp));
            Run("key Ctrl+L\nkey Ctrl+K");
            ASSERT_EQ(Match().currTypeMap, TYPE_MAP::TUTORIAL);
            Fight();
            Play(0.5);  // the lens has eased into the fight's tilt
            const Camera& camera = *CameraCtrl::Instance()->cameraMain;
            const Rect screen = camera.PixelRect();
            const std::vector<Ref<BaseCharacter>> fighters = Match().getListBaseChar();
            ASSERT_EQ(fighters.size(), 4u);
            for (const Ref<BaseCharacter>& fighter : fighters) {
                const Vec3 feet = camera.WorldToScreen(fighter->object.Position());
                const Vec3 head = camera.WorldToScreen(fighter->object.Position() + Vec3{0, 2.2f, 0});
                EXPECT_TRUE(feet.z > 0 && screen.Contains(Vec2(feet)) && screen.Contains(Vec2(head)))
                    << fighter->getName() << " stands out of the picture, feet at " << feet.x << "," << feet.y
                    << ", head at " << head.x << "," << head.y;
            }
        }
    }
    Display::SetWindowSize(before);
    Step(2);
}

// After a win the camera swings low behind the winner and aims at his middle. The fight's tilt, which looks for the
// ground round him, is no good there: the winner stays in the middle of the view, on a wide and a 4:3 screen.
TEST_F(MatchFlowTest, TheVictorysViewHasTheWinnerInItsMiddle) {
    Settings::SetInt("LevelGame_brawlix", 2);
    const Int2 before = Display::WindowSize();
    ASSERT_EQ(before, (Int2{1280, 720}));
    for (const Int2& window : {Int2{1280, 720}, Int2{1024, 768}}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        Display::SetWindowSize(window);
        if (window == before) Enter();
        ASSERT_EQ(PrefsBrawlix::LevelGame(), 2);
        Fight();
        Run("wait 3.2\nbrawl 90");
        ASSERT_TRUE(PlayUntil([] { return State() == GS_GAMEOVER; }, 5));
        ASSERT_FALSE(Match().GetPlayer()->IsDead()) << "the player did not win";
        Play(1.5);  // the rig has reached the victory's mark, and the lens has eased
        const Camera& camera = *CameraCtrl::Instance()->cameraMain;
        const Rect screen = camera.PixelRect();
        const Vec3 shown = camera.WorldToScreen(Match().GetPlayer()->object.Position() + Vec3{0, 1.2f, 0});
        ASSERT_GT(shown.z, 0) << "the winner is behind the camera";
        EXPECT_NEAR(shown.x, screen.Center().x, screen.size.y / 10);
        EXPECT_NEAR(shown.y, screen.Center().y, screen.size.y / 10);
        // On to the next match, and back to this level.
        Run(R"(tap "+100"
               until tappable "Next" within 10
               tap "Next"
               until tappable "Play" within 15
               key Ctrl+K)");
    }
    Display::SetWindowSize(before);
    Step(2);
}

}  // namespace
}  // namespace brawlix
