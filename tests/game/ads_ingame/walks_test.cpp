// Walks through the game that check what a script cannot see: where the boards stand.
#include <cmath>

#include <fmt/format.h>

#include "desktop/stand_ins.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings.h"
#include "game/ads_ingame/boards/ad_canvas_helper.h"
#include "game/ads_ingame/boards/ad_click_hold_back.h"
#include "game/ads_ingame/boards/base_ad_canvas.h"
#include "game/ads_ingame/boards/gadsme_helper.h"
#include "game/ads_ingame/boards/pooled_ad_canvas.h"
#include "game/ads_ingame/placement/adcanvas_world_helper.h"
#include "game/ads_ingame/placement/group_adcanvas_city.h"
#include "game/brawler/fighter/base_character.h"
#include "game/brawler/match/game_map.h"
#include "game/brawler/match/gameplay_ctrl.h"
#include "game/startup/device/game_helper.h"
#include "game/world/environment/vantrel_environment.h"
#include "support/game_test.h"

namespace {

float Apart(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

class WaterWalk : public GameTest {};

TEST_F(WaterWalk, BoardsStandOnOpenWaterApartAndGoWhenThePlayerLeaves) {
    Run("set cf_list_adcanvas \"4\"\nremote clear\ninclude village/enter.steps");
    const auto boards = [] { return AdcanvasWorldHelper::Instance->listAd; };
    ASSERT_TRUE(PlayUntil([&] { return AdcanvasWorldHelper::Instance && !boards().empty(); }, 15));
    Play(3);
    const std::vector<Ref<BaseAdCanvasObject>> placed = boards();
    std::vector<Vec3> spots;
    for (const Ref<BaseAdCanvasObject>& board : placed) {
        const Vec3 spot = board->pos;
        EXPECT_EQ(VantrelEnvironment::instance->GetVoxel(spot + Vec3(0.5f)).GetWaterLevel(), Voxel::kFullLevel);
        EXPECT_GE(spot.y, 16);
        EXPECT_LE(spot.y, 31);
        for (const Vec3& other : spots) EXPECT_GE(Apart(spot, other), AdcanvasWorldHelper::mindis);
        spots.push_back(spot);
    }

    Run("stand 442,60,406");
    const auto left = [&] {
        for (size_t index = 0; index < placed.size(); ++index) {
            if (placed[index]->object.IsActive() && placed[index]->pos == spots[index]) return false;
        }
        return true;
    };
    EXPECT_TRUE(PlayUntil(left, 10));
}

class CityWalk : public GameTest {
protected:
    static bool InUse(std::string_view anchor) {
        if (!GroupAdcanvasCity::Instance) return false;
        for (const GroupAdcanvasCity::Adgend& used : GroupAdcanvasCity::Instance->listPosUse) {
            if (used.pos && used.pos->name == anchor) return true;
        }
        return false;
    }
};

TEST_F(CityWalk, AnAnchorAheadGetsABoardThatCanBeTappedAndLosesItAtAHundredUnits) {
    Run("set cf_list_adcanvas \"0\"\nremote clear\ninclude village/enter.steps");
    Run("stand 540,28,600\nlook 574,31,614\nwait 4");
    Run("stand 543,28,600\nlook 574,31,614");
    ASSERT_TRUE(PlayUntil([] { return InUse("Ad2"); }, 2));
    // Behind the camera.
    EXPECT_FALSE(InUse("Ad4"));
    EXPECT_FALSE(InUse("Ad5"));

    // Through the HUD, from 35 units.
    Run("wait 1\ntap point 574.5,32.5,614.5\nuntil object AdvertiserPage\nexpect event Gadsme_onclick\ntap @ClosePage");

    Run("stand 474.5,28,614\nlook 574,31,614");
    EXPECT_TRUE(PlayUntil([] { return !InUse("Ad2"); }, 3));
}

class BoardContentWalk : public GameTest {
protected:
    // Into the world with only Gadsme's boards, the stand-in set up by `configure` once the game has launched.
    void Enter(const std::function<void(desktop::LocalGadsme&)>& configure) {
        Run("set cf_list_adcanvas \"0\"\nremote clear\nstandin consent accept\nset FirstGift 0\n"
            "include screens/no_calendar.steps\nlaunch");
        configure(desktop::StandIns::Get().gadsme);
        Run("until object FakeLoading within 30\nuntil no object FakeLoading within 30\nwait 3");
    }

    static std::vector<GadsmeObject*> BoardsInUse() {
        std::vector<GadsmeObject*> boards;
        for (const Ref<BaseAdCanvasObject>& board : AdcanvasWorldHelper::Instance->listAd) {
            if (auto* gadsme = dynamic_cast<GadsmeObject*>(board.Get())) boards.push_back(gadsme);
        }
        return boards;
    }

    static bool Shows(const GadsmeObject& board) { return board.listAdInfo.front().mesh->IsEnabled(); }
};

TEST_F(BoardContentWalk, ABoardShowsOnceItsContentHasCome) {
    Enter([](desktop::LocalGadsme&) {});
    ASSERT_FALSE(BoardsInUse().empty());
    for (GadsmeObject* board : BoardsInUse()) {
        EXPECT_TRUE(board->isLoaded());
        EXPECT_TRUE(Shows(*board));
    }
}

TEST_F(BoardContentWalk, ContentThatFailsOrNeverComesLeavesTheBoardHidden) {
    Enter([](desktop::LocalGadsme& gadsme) { gadsme.switches.failsContent = true; });
    ASSERT_FALSE(BoardsInUse().empty());
    for (GadsmeObject* board : BoardsInUse()) {
        EXPECT_FALSE(board->isLoaded());
        EXPECT_FALSE(Shows(*board));
        EXPECT_FALSE(board->listObBoard.front()->IsActiveSelf());
    }
}

class BrawlerWalk : public GameTest {
protected:
    static size_t BoardsInUse() {
        size_t count = 0;
        for (const auto& [type, provider] : AdCanvasHelper::Instance->listAdUse) {
            if (auto* pooled = dynamic_cast<PooledAdCanvas*>(provider.Get())) {
                for (const auto& [size, pool] : pooled->listAdsUse) count += pool.listAds.size();
            }
        }
        return count;
    }

    // The network and size of the board in use at each of the map's board points, as "0:0", or "-".
    static std::vector<std::string> BoardsAtPoints() {
        std::vector<std::string> found;
        const Ref<brawlix::GameMap> map = Scene::FindComponent<brawlix::GameMap>();
        if (!map) return found;
        for (const Ref<Object>& point : map->allAdCanvasPos) {
            std::string kind = "-";
            for (const auto& [type, provider] : AdCanvasHelper::Instance->listAdUse) {
                auto* pooled = dynamic_cast<PooledAdCanvas*>(provider.Get());
                if (!pooled) continue;
                for (const auto& [size, pool] : pooled->listAdsUse) {
                    for (const Ref<BaseAdCanvasObject>& board : pool.listAds) {
                        if (board && board->pos == point->Position()) kind = fmt::format("{}:{}", type, int(size));
                    }
                }
            }
            found.push_back(kind);
        }
        return found;
    }
};

TEST_F(BrawlerWalk, TheFirstBoardPointsTakeTurnsAndFaceThePlayer) {
    Run("remote clear\ninclude brawler/enter.steps");
    const std::vector<std::string> boards = BoardsAtPoints();
    ASSERT_GE(boards.size(), 3u);
    EXPECT_EQ(boards[0], "0:0");  // Gadsme's picture
    EXPECT_EQ(boards[1], "1:3");  // Adverty's video
    EXPECT_EQ(boards[2], "0:0");

    Run("wait 2\nuntil no object TestAd within 20\ntap \"Play\"\nwait 2");
    const Ref<brawlix::BaseCharacter> player = brawlix::GameplayCtrl::Instance->GetPlayer();
    ASSERT_TRUE(player);
    const Vec3 fighter = player->object.Position();
    for (const auto& [type, provider] : AdCanvasHelper::Instance->listAdUse) {
        auto* pooled = dynamic_cast<PooledAdCanvas*>(provider.Get());
        if (!pooled) continue;
        for (const auto& [size, pool] : pooled->listAdsUse) {
            for (const Ref<BaseAdCanvasObject>& board : pool.listAds) {
                Vec3 towards = fighter - board->object.Position();
                towards.y = 0;
                EXPECT_GT(Dot(board->object.Forward(), Normalized(towards)), 0.99f) << board->object.Path();
            }
        }
    }

    // The next match gives the boards back, and its map hangs boards of its own.
    brawlix::GameplayCtrl::Instance->restartNewGame();
    Play(1);
    const std::vector<std::string> next = BoardsAtPoints();
    ASSERT_FALSE(next.empty());
    EXPECT_THAT(next, testing::Not(testing::Contains("-")));
    EXPECT_EQ(BoardsInUse(), next.size());
}

class HoldBackWalk : public GameTest {
protected:
    static AdClickHoldBack& HoldBackOf(AdCanvasType network) {
        return *AdCanvasHelper::Instance->listAdUse.at(network)->object.Get<AdClickHoldBack>();
    }
    static bool AppOpenAllowed() { return GameHelper::Instance->isAlowShowOpen; }
};

TEST_F(HoldBackWalk, ATapHoldsAppOpenAdsBackForThreeAndAHalfSecondsWhenTheAppStays) {
    Run("remote clear\ninclude village/enter.steps");
    HoldBackOf(Google).onClick("Google_onclick", 16);
    Run("expect event Google_onclick");
    EXPECT_FALSE(AppOpenAllowed());
    Play(3.3);
    EXPECT_FALSE(AppOpenAllowed());
    Play(0.4);
    EXPECT_TRUE(AppOpenAllowed());

    // Without its bit in the remote switch, the tap is only reported.
    Settings::SetInt("cf_adcanvas_click", 16 - 1);
    HoldBackOf(Google).onClick("Google_onclick", 16);
    EXPECT_TRUE(AppOpenAllowed());
}
