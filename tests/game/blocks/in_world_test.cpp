// What a script cannot set up or count, in the yard of tests/play/world.

#include <algorithm>

#include "engine/render/display.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/widgets/control.h"
#include "game/creatures/player/player.h"
#include "game/startup/settings/game_res.h"
#include "game/startup/settings/player_prefs_util.h"
#include "game/startup/settings/pref.h"
#include "game/village/buildings/building_manager.h"
#include "game/village/houses/house_manager.h"
#include "game/world/block_world.h"
#include "game/world/blocks/block_ids.h"
#include "game/world/editing/block_ray.h"
#include "game/world/editing/cube_selector.h"
#include "game/world/editing/float_notify.h"
#include "game/world/editing/input_controllor.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/props/coin.h"
#include "game/world/props/item_spawner.h"
#include "game/world/props/treasure.h"
#include "game/world/weather/weather.h"
#include "support/game_test.h"

namespace {

class InTheYard : public GameTest {
protected:
    // The steps lay out the yard, whose ground has its top blocks at y 60. Things that stand on it
    // are therefore at y 61 throughout the tests.
    void SetUp() override { Run("include world/yard.steps"); }

    static Voxel At(Vector3i cell) { return VantrelEnvironment::instance->GetVoxel(cell); }
    static int Coins() { return static_cast<int>(Scene::FindComponents<Coin>().size()); }

    // A site of the catalogue's smallest building, of which `kCorner` is the foremost block.
    static BuildingPtr AddSite() {
        BuildingManager& manager = *BuildingManager::Instance;
        const BuildingInfo& info = *std::ranges::min_element(manager.Repertory.Buildings, {}, &BuildingInfo::Count);
        const Int3 size = info.Data->Blocks.Size();
        // Counts through the lowest layer, x first and then z, to its first filled cell. With a
        // width of 3, index 4 is x 1, z 1. The loop relies on that layer holding at least one
        // block.
        int first = 0;
        while (info.Data->Blocks(first % size.x, 0, first / size.x) == 0) ++first;
        // Moves the site back by that cell's place in the building, so that the block itself falls
        // on kCorner.
        const Vector3i from = kCorner - Vector3i(first % size.x, 0, first / size.x);
        return manager.Add(from, from + Vector3i(size.x, size.y, size.z), 0, info, false, false);
    }

    static constexpr Vector3i kCorner{511, 61, 508};
};

TEST_F(InTheYard, TreasureSpraysCoinsOnceWhichPayWhenPickedUp) {
    Run("spawn Chest 511.5,61,508.5\nspawn Garbage 513.5,61,508.5\ntap @Garbage\nwait 0.5");
    const int fromBag = Coins();
    EXPECT_TRUE(fromBag >= 3 && fromBag <= 5) << fromBag;
    Run("tap @Chest\nwait 0.1\ntap @Chest\nwait 0.5");
    // The chest was tapped twice, but the total must stay within what one opening gives.
    EXPECT_TRUE(Coins() - fromBag >= 5 && Coins() - fromBag <= 14) << Coins();
    Play(3);

    const int lying = Coins(), gold = GameRes::getRes(RES_type::GOLD);
    // Just above a coin, so that the player picks it up. Others nearby may go with it, which is
    // why the payment is compared with the number that vanished, at 10 each.
    Player::Instance->object.SetPosition(Scene::FindComponent<Coin>()->object.Position() + kUp * 1.2f);
    Play(1);
    EXPECT_LT(Coins(), lying);
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD) - gold, 10 * (lying - Coins()));
    Play(7);
    // Coins that nobody picked up are gone by now too.
    EXPECT_EQ(Coins(), 0);
}

TEST_F(InTheYard, AChestIsFullAgainOnceLeft) {
    ItemSpawner& spawner = *ItemSpawner::Instance;
    spawner.allItems = {{.poolName = {"Chest"}, .itemType = ItemSpawner::ItemType::Chest}};
    Object& walker = Object::CreateRoot("Walker");
    // The item lies at the origin, so the walker's x is its distance. The spawner is updated by
    // hand with the walker in the player's place.
    const auto chestSeenFrom = [&](int distance) {
        Play(0.6);
        walker.SetPosition({distance, 0, 0});
        spawner.UpdateItem(walker);
        return spawner.allItems[0].cache;
    };
    // The chest appears only inside the radius but goes only beyond it. At exactly the radius a
    // missing chest stays missing and an existing one stays, still open. Once it has gone, coming
    // back gives a new, closed chest.
    EXPECT_FALSE(chestSeenFrom(spawner.radius));
    chestSeenFrom(spawner.radius - 1)->Get<Chest>()->isOpen = true;
    EXPECT_TRUE(chestSeenFrom(spawner.radius)->Get<Chest>()->isOpen);
    EXPECT_FALSE(chestSeenFrom(spawner.radius + 1));
    EXPECT_FALSE(chestSeenFrom(0)->Get<Chest>()->isOpen);
}

TEST_F(InTheYard, TheCityRefusesEditsOutsideOnesOwnHouse) {
    // Cell 510 lies in the city but outside the house, and cell 513 lies in both. The two refusals
    // therefore differ: the first names the city, the second the house that is not owned yet. The
    // stock of 300 shows that neither attempt used up a block.
    BlockWorld::Instance->cityBounds = {{{500, 0, 500}, {530, 100, 530}}};
    const HouseManager::MyHouse house{.houseName = "Loft", .bounds = {{512, 0, 500}, {520, 100, 520}}};
    HouseManager::Instance->allItems = {house};
    Run(R"(set EnableBuildInCity 0
           carry 1
           tap face 510,60,508 top
           until text "You can't build in the city" within 1
           wait 1.5
           hold face 513,60,508 top 0.9
           expect text "You don't own this house yet"
           expect block 513,60,508 6
           expect stock 1 300)");
    // The tap that now succeeds is on the block where the hold was refused, so ownership is the
    // only thing that has changed.
    house.SetUnlock(true);
    Run("tap face 513,60,508 top\nexpect block 513,61,508 1");
}

// A tap on the world right beside a button is refused beside the finger, but over no button, on either screen.
TEST_F(InTheYard, ARefusalBesideAButtonCoversNoButton) {
    for (const Int2& window : {Int2(1280, 720), Int2(1024, 768)}) {
        SCOPED_TRACE(window.x);
        Display::SetWindowSize(window);
        Play(1);
        std::vector<Rect> buttons;
        for (const ui::Sighting& seen : ui::Tappables()) {
            // Other things can be tapped as well; only controls that answer at the moment count as
            // buttons.
            const Ref<ui::Control> control = seen.object ? seen.object->Get<ui::Control>() : nullptr;
            if (control && control->Answers()) buttons.push_back(seen.place);
        }
        // Without this the loop below could pass by having no button to check.
        ASSERT_GE(buttons.size(), 8u);
        const Vec2 screen(window);
        for (const Rect& button : buttons) {
            // On the side that faces the middle of the screen, where the world is.
            const bool isLeftHalf = button.Center().x < screen.x / 2;
            const Vec2 finger(isLeftHalf ? button.Max().x + 10 : button.min.x - 10, button.Center().y);
            // The finger would be on a neighbouring button there and not on the world.
            if (std::ranges::any_of(buttons, [&](const Rect& each) { return each.Contains(finger); })) continue;
            FloatNotify::ShowNotify("You can't build in the city", finger);
            Play(0.5);
            const Rect notice = ui::Element::Of(FloatNotify::Instance()->background->object).ScreenRect();
            ASSERT_FALSE(notice.IsEmpty());
            // Keeping clear of the buttons is not enough: the notice must also stay within its own
            // width of the finger, measured from its centre.
            EXPECT_LT(std::abs(notice.Center().x - finger.x), notice.size.x) << finger.x << "," << finger.y;
            for (const Rect& other : buttons) {
                EXPECT_TRUE(other.Intersection(notice).IsEmpty())
                    << "finger " << finger.x << "," << finger.y << " button " << other.min.x << "," << other.min.y;
            }
            Play(1);
        }
    }
}

TEST_F(InTheYard, ASiteIsBuiltByTapsAndUnbuiltByHolding) {
    const BuildingPtr site = AddSite();
    const int blocks = site->RestBlocks;
    // The tap turns one planned block into a finished one, and RestBlocks, the number still
    // missing, falls by one. The hold reverses both.
    Run("wait 0.5\ntap face 511,61,508 -z\nwait 0.3");
    EXPECT_EQ(At(kCorner).type().state, BlockState::FinishedBuilding);
    EXPECT_EQ(site->RestBlocks, blocks - 1);
    Run("hold face 511,61,508 -z 1");
    EXPECT_EQ(At(kCorner).type().state, BlockState::Building);
    EXPECT_EQ(site->RestBlocks, blocks);
}

TEST_F(InTheYard, AFinishedBuildingOutlastsTntAndGoesOnlyWhenAsked) {
    const BuildingPtr building = AddSite();
    Run("wait 0.5\ntap face 511,61,508 -z");
    // With no blocks left to build, the site counts as finished, which the question asked further
    // down depends on.
    BuildingManager::Instance->SetResetBlock(building, 0);
    // The ground under the TNT goes, so the blast did happen, while the building's block right
    // next to it stays. Holding that block only brings up the question; the building goes after
    // "Yes".
    Run(R"(fill 511,61,507 511,61,507 373
           until heard "tnt_explosion"
           expect block 511,60,507 0
           expect no block 511,61,508 0
           wait 1
           hold face 511,61,508 -z 0.9
           until text "Do you want to destroy this building?"
           tap "Yes"
           until block 511,61,508 0)");
    EXPECT_TRUE(BuildingManager::Instance->Buildings().empty());
}

// Taken by hand while houses may be edited, but a blast spares it.
TEST_F(InTheYard, ABuildingsBlockThatNoBuildingHoldsOutlastsTnt) {
    PlayerPrefsUtil::IsEditHouse.Set(true);
    // Puts a finished block into the ground without adding a building, so the block has only its
    // own state to protect it.
    VantrelEnvironment::instance->VoxelPlace({512, 60, 507}, BlockDef::Get(block_id::kDefault).definition);
    // Cell 510 is as far from the TNT as the finished block at 512. Its loss shows that the blast
    // reached that far, so the other block was spared and not missed.
    Run(R"(fill 511,61,507 511,61,507 373
           until heard "tnt_explosion"
           expect block 511,60,507 0
           expect block 510,60,507 0)");
    EXPECT_EQ(At({512, 60, 507}).type().state, BlockState::FinishedBuilding);
}

TEST_F(InTheYard, RaysPassWhatTheyAreToldTo) {
    // The row holds four kinds side by side from x 505 to 508. Each option that is switched on
    // lets the ray reach one cell further: 506, then 507, then 508. The block at 505 stops none of
    // them.
    Run("fill 505,61,505 505,61,505 441\nfill 506,61,505 506,61,505 376\nfill 507,61,505 507,61,505 19\n"
        "fill 508,61,505 508,61,505 1");
    VantrelEnvironment::instance->VoxelPlace({505, 61, 505}, BlockDef::Get(441).visibleDefinition);
    const Ray ray{{505.5f, 61.5f, 505.5f}, kRight};
    Vector3i cell;
    for (const auto& [throughDoors, throughTriggers, x] :
         {std::tuple{false, false, 506}, {true, false, 507}, {true, true, 508}}) {
        EXPECT_TRUE(BlockRay::Raycast(ray, cell, 10, throughDoors, throughTriggers));
        EXPECT_EQ(cell.x, x);
    }
    // This variant looks for a free cell, and the first one behind the row is 509.
    EXPECT_TRUE(BlockRay::RaycastEmpty(ray, cell, 10) && cell.x == 509);
    EXPECT_TRUE(BlockRay::RaycastEmpty(ray, cell, 10, false, true) && cell.x == 506);
    // At y 60.5 the ray runs through solid ground and finds no free cell within 10. It then
    // returns false and resets the cell, which would otherwise still hold the 506 from the call
    // before.
    EXPECT_FALSE(BlockRay::RaycastEmpty({{503.5f, 60.5f, 505.5f}, kRight}, cell, 10));
    EXPECT_EQ(cell, Vector3i::Zero);

    const BlockWorld& world = *BlockWorld::Instance;
    // This counts the plant at y 61, whereas the search for the nearest top, started above at 70,
    // goes past it to the ground. Started at 60, inside the ground, the search goes up to the
    // stone at 61.
    EXPECT_EQ(world.GetVoxelTop(507, 505), 61);
    EXPECT_EQ(world.GetVoxelNearestTop(507, 70, 505), 60) << "a plant is no ground";
    EXPECT_EQ(world.GetVoxelNearestTop(508, 60, 505), 61);
}

// A model that reaches beyond its cell's floor could never be placed.
TEST_F(InTheYard, EveryKindFitsOntoOpenGroundAndNoneIntoIt) {
    const CubeSelector& cursor = *InputControllor::Instance->cube;
    for (int id = 0; id < BlockDef::NumOfBlocks; ++id) {
        if (!BlockDef::GetDefinition(id) || block_id::IsAttachedItem(id)) continue;
        // The cell at y 61 is open and the one at y 60 is ground, so the same kind has to fit in
        // the first and be refused in the second.
        EXPECT_TRUE(cursor.HasBlock({511, 61, 508}, id, 0)) << BlockDef::GetDefinition(id)->name;
        EXPECT_FALSE(cursor.HasBlock({511, 60, 508}, id, 0)) << BlockDef::GetDefinition(id)->name;
    }
}

TEST_F(InTheYard, DelBlockRoofsOverThePlayer) {
    InputControllor::Instance->cube->DelBlock();
    const Vector3i player = Player::Instance->Position();
    // The cells sampled mark the corners of a box from -8 to 7 in x and z and from 20 to 26 in y,
    // 16 by 16 by 7 blocks. One step further, at 8 or at 27, there is nothing.
    EXPECT_TRUE(At(player + Vector3i(-8, 20, -8)).hasContent && At(player + Vector3i(7, 26, 7)).hasContent);
    EXPECT_FALSE(At(player + Vector3i(8, 26, 7)).hasContent || At(player + Vector3i(7, 27, 7)).hasContent);
}

TEST_F(InTheYard, DoorsSideBySideMakeAPair) {
    BlockWorld& world = *BlockWorld::Instance;
    for (const int turns : {0, 1}) {
        // Three cells apart, so that the second pair does not touch the first.
        const int z = 510 + 3 * turns;
        world.AddBlock({506, 61, z}, Vector3i::Up, {}, 376 + turns);
        world.AddBlock({505, 61, z}, Vector3i::Up, {}, 376 + turns);
        // Unturned, the second door finds its partner beside it along x and gets flag 2. Turned
        // once, the same two cells make no pair and the flag stays 0.
        EXPECT_EQ(At({505, 61, z}).GetFlags(), turns == 0 ? 2 : 0);
    }
}

TEST_F(InTheYard, PlacementsAreReportedAndUploadsPaced) {
    // One more block makes 2500 and then 3000. Only the second is a mark to be reported, so not
    // every multiple of 500 counts.
    for (const int before : {2499, 2999}) {
        Pref::SetInt("use_block", before);
        BlockWorld::Instance->AddBlock({505, 61, 505}, Vector3i::Up, {}, 1);
    }
    Run("until event use_block_3000\nexpect no event use_block_2500");

    // Empty until the callback runs, which tells an upload that had no answer from one that was
    // told to wait 0 seconds.
    std::optional<int> toWait;
    const auto share = [&] {
        BlockWorld::OnPushDataToServer(true, true, 30, [&](bool, int seconds) { toWait = seconds; });
    };
    share();
    EXPECT_FALSE(toWait) << "the first need not wait, and has no picture to send";
    Play(4.5);
    share();
    // Of the 30 seconds between uploads 4.5 have passed; the 25.5 that are left are given as 25
    // whole seconds.
    EXPECT_EQ(toWait, 25);
}

TEST_F(InTheYard, AFlagOnANegativeSavePointStays) {
    // The flag placed by the tap is still there after two seconds. The other, put down by fill,
    // disappears, which shows that stray flags are being removed and that the first one was kept.
    Run("fill -9,60,-9 -3,60,-3 6\nstand -5,61,-8\nlook -5,60,-4\ncarry 441\ntap face -5,60,-4 top\nwait 2\n"
        "expect block -5,61,-4 441\nfill -7,61,-4 -7,61,-4 441\nuntil block -7,61,-4 0");
}

TEST_F(InTheYard, RainFollowsThePlayer) {
    // Set before the rain starts, so that the box, rate and limit checked below belong to a known
    // distance.
    VantrelEnvironment::instance->forceChunkDistance = 4;
    RainController& rain = *Scene::FindComponent<RainController>();
    rain.ShowRain();
    const Ref<ParticleSystem> drops = rain.object.GetInChildren<ParticleSystem>();
    EXPECT_EQ(std::tuple(drops->settings.box.x, drops->settings.rate, drops->settings.limit),
              std::tuple(64, 800, 1200));

    // Only the recorded position is moved, not the player's object: CheckBounds goes by lastPos
    // and puts the drops 20 above it.
    Player::Instance->lastPos.x += 20;
    rain.CheckBounds();
    EXPECT_EQ(drops->object.Position(), Vec3(Player::Instance->lastPos) + kUp * 20.0f);
    rain.HideRain();
    EXPECT_FALSE(drops->object.IsActive());
}

}  // namespace
