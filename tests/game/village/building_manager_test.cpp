#include <fmt/format.h>

#include <functional>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/scene/object.h"
#include "engine/ui/kit/theme.h"
#include "engine/ui/pointer.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/player/player_controller.h"
#include "game/startup/settings/player_prefs_util.h"
#include "game/startup/settings/pref.h"
#include "game/startup/settings/pref_objects.h"
#include "game/village/buildings/building_block.h"
#include "game/village/buildings/building_state_file.h"
#include "game/village/buildings/save_new_building.h"
#include "game/village/buildings/voxel_batch.h"
#include "game/village/stock/backpack.h"
#include "game/village/stock/equip.h"
#include "game/world/block_world.h"
#include "game/world/blocks/block_def.h"
#include "game/world/editing/input_controllor.h"
#include "game/world/editing/interact_able.h"
#include "game/world/item.h"
#include "support/log_lines.h"
#include "village_test.h"

namespace {

class BuildingManagerTest : public VillageTest {
protected:
    static constexpr const char* kStateName = "default-BuildingState";

    static std::string StatePath() { return VantrelEnvironment::GetPathDataSave() + "/" + kStateName; }
    static std::vector<BuildingPtr> Stored() { return BuildingStateFile(StatePath()).ReadAll(); }

    // With the hut in its catalogue before it reads the world's file, as it has every packaged building.
    static void ReplaceManager() {
        Buildings().object.DestroyNow();
        Instantiate(kManagerWithHut);
    }

    static constexpr const char* kManagerWithHut = "Test/BuildingManagerWithHut";
    static inline const TemplateRegistration kRegistration{
        kManagerWithHut, [](Object& root) {
            Template::Load(BuildingManager::kTemplate).ApplyTo(root);
            root.Get<BuildingManager>()->Repertory.Buildings.push_back(HutInfo());
        }};
};

TEST_F(BuildingManagerTest, ASiteGrowsFromItsBottomLayerTapByTap) {
    const BuildingPtr site = AddHut(false);
    EXPECT_EQ(site->BuildingCubes.size(), 6u);
    EXPECT_EQ(At(kCorner).state, BlockState::Building);
    EXPECT_EQ(At(kCorner + Vector3i::Up).DefId, 0);
    EXPECT_NE(At(kCorner + Vector3i::Down).DefId, 0) << "the foundation";

    // The selected slot takes the site's block, whatever it held; the slot that held that block is emptied.
    Equip& hotbar = *Player::Instance->Equip;
    hotbar.SetOnHand(2);
    ASSERT_EQ(hotbar[0]->ToString(), "1");
    EXPECT_EQ(Buildings().PlaceBuildingBlock(kCorner, site), kFloor);
    EXPECT_EQ(hotbar[2]->ToString(), "1");
    EXPECT_EQ(hotbar[0]->ToString(), "Hand-");
    EXPECT_EQ(Pref::GetString("Equip2", ""), "1");
    EXPECT_EQ(hotbar.OnHandItem()->ToString(), "Hand-") << "building mode holds nothing";
    EXPECT_EQ(At(kCorner).state, BlockState::FinishedBuilding);
    EXPECT_EQ(At(kCorner + Vector3i::Up).state, BlockState::Building);
    EXPECT_EQ(At(kCorner + Vector3i::Up * 2).DefId, 0);
    EXPECT_EQ(Backpack::Instance().GetBlockCount(kFloor), 299);
    EXPECT_EQ(Stored().at(0)->RestBlocks, 7);
    EXPECT_TRUE(Player::Instance->Equip->InBuilding());

    for (int left = 7; left > 0; --left) {
        Step();
        Run("expect no object UIBuildingFinish");
        ASSERT_TRUE(Buildings().Hint->IsActive());
        ASSERT_NE(Buildings().PlaceBuildingBlock(Vector3i::Floor(Buildings().Hint->Position()), site), 0);
    }
    Step();
    EXPECT_TRUE(Stored().at(0)->Finish());
    EXPECT_FALSE(Buildings().Hint->IsActive());
    Run("expect object UIBuildingFinish");
}

// The last block of a site, noted as a kill leaves it: before its stock, its column and the building's record were
// written. The next start builds it whole, once, and the building is celebrated.
TEST_F(BuildingManagerTest, ABlockNotedAsTheGameEndedIsBuiltWholeAtTheNextStart) {
    const BuildingPtr site = AddHut(false);
    for (int left = 8; left > 1; --left) {
        Step();
        ASSERT_NE(Buildings().PlaceBuildingBlock(Vector3i::Floor(Buildings().Hint->Position()), site), 0);
    }
    Step();
    const Vector3i last = Vector3i::Floor(Buildings().Hint->Position());
    const int id = At(last).DefId, stock = Backpack::Instance().GetBlockCount(id);
    Pref::SetString("default-BuildingBlockBuilt",
                    fmt::format("{} {} {} {} {} 0", last.x, last.y, last.z, id, stock - 1));
    for (int start = 0; start < 2; ++start) {
        ReplaceManager();
        Step();
        EXPECT_EQ(At(last).state, BlockState::FinishedBuilding);
        EXPECT_EQ(Backpack::Instance().GetBlockCount(id), stock - 1);
        EXPECT_TRUE(Stored().at(0)->Finish());
    }
    Run("expect object UIBuildingFinish");
}

// One flipped sign bit once stretched a copy of a site across half the world, and every frame walked its box.
TEST_F(BuildingManagerTest, ADamagedRecordIsLeftOutAndDroppedFromTheFileAtTheNextChange) {
    AddHut(false);
    constexpr size_t n = BuildingStateFile::nLength, kFromXHighByte = 56;
    Bytes bytes = ReadFileBytes(StatePath());
    std::copy_n(bytes.begin(), n, bytes.begin() + n);
    bytes[n + kFromXHighByte] ^= 0x80;
    ReplaceFile(StatePath(), bytes);

    const LogLines log;
    ReplaceManager();
    ASSERT_EQ(Buildings().Buildings().size(), 1u);
    EXPECT_TRUE(log.Holds("the building in slot 1 is left out, as TestHut from -32338,40,594 to 433,43,596"));
    Step();
    EXPECT_EQ(ReadFileBytes(StatePath()), bytes);

    const BuildingPtr site = Buildings().Buildings().front();
    ASSERT_NE(Buildings().PlaceBuildingBlock(Vector3i::Floor(Buildings().Hint->Position()), site), 0);
    const std::vector<BuildingPtr> stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->RestBlocks, 7);
}

TEST_F(BuildingManagerTest, AnObjectOnASiteCellBuildsThatCellWhenTapped) {
    AddHut(false);
    Object& marker = Object::CreateRoot("Marker");
    marker.SetPosition(Vec3(kCorner) + Vec3(0.5f));
    marker.Add<BuildingBlock>();
    EXPECT_FALSE(marker.Get<InteractAble>()->ClickAction(marker, marker.Position())) << "the tap goes on to others";
    EXPECT_EQ(At(kCorner).state, BlockState::FinishedBuilding);
    EXPECT_EQ(Backpack::Instance().GetBlockCount(kFloor), 299);
}

TEST_F(BuildingManagerTest, ATapOnTheHintsArrowBuildsTheMarkedBlockAndNoOther) {
    const BuildingPtr site = AddHut(false);
    // On a floor beside the site, from where a ray through the arrow passes over the marked cell.
    Run(fmt::format("fill {},{},{} {},{},{} 3", kCorner.x - 1, kCorner.y - 1, kCorner.z - 5, kCorner.x + 3,
                    kCorner.y - 1, kCorner.z - 1));
    Run(fmt::format("stand {},{},{}", kCorner.x + 1, kCorner.y, kCorner.z - 4));
    Play(0.5);
    const std::string putSound = BlockDef::Get(kFloor).PutSound.empty() ? "put_stone" : BlockDef::Get(kFloor).PutSound;
    std::vector<std::string> heard;
    Audio::started.Add(Buildings().object, [&](const AudioClip& clip, float) { heard.push_back(clip.name); });
    for (int left = 8; left > 6; --left) {
        Step();
        const Vector3i marked = Vector3i::Floor(Buildings().Hint->Position());
        ASSERT_EQ(At(marked).state, BlockState::Building);
        const int stock = Backpack::Instance().GetBlockCount(kFloor);
        PersonCamera::Instance->LookAt(Buildings().Hint->FindDescendant("Arrow")->Position(), /*isSmooth=*/false);
        Play(0.1);
        heard.clear();
        Run("tap @BuildingHint/Arrow");
        EXPECT_EQ(At(marked).state, BlockState::FinishedBuilding);
        EXPECT_EQ(site->RestBlocks, left - 1);
        EXPECT_EQ(Backpack::Instance().GetBlockCount(kFloor), stock - 1) << "one block, and none put by hand";
        EXPECT_EQ(std::ranges::count(heard, putSound), 1) << testing::PrintToString(heard);
    }
}

// At each new next cell the first-person camera turns to it, and ends with the cell in the middle of the screen. A
// player who is walking or turning the view, the third person and a stored "FillLookAt" of 1 leave it where it is.
TEST_F(BuildingManagerTest, TheCameraTurnsToEachNextCellUnlessThePlayerIsBusy) {
    const BuildingPtr site = AddHut(false);
    Run(fmt::format("fill {},{},{} {},{},{} 3", kCorner.x - 1, kCorner.y - 1, kCorner.z - 5, kCorner.x + 3,
                    kCorner.y - 1, kCorner.z - 1));
    Run(fmt::format("stand {},{},{}", kCorner.x + 1, kCorner.y, kCorner.z - 4));
    Play(0.5);
    PersonCamera& eye = *PersonCamera::Instance;
    ASSERT_TRUE(eye.FirstPerson());
    const auto lookAway = [&] {
        eye.LookAt(Buildings().Hint->Position() + Vec3(3, 1, 0), /*isSmooth=*/false);
        Play(0.5);
        return eye.object.Rotation();
    };
    for (int left = 8; left > 5; --left) {
        const Quat away = lookAway();
        ASSERT_NE(Buildings().PlaceBuildingBlock(Vector3i::Floor(Buildings().Hint->Position()), site), 0);
        Play(0.2);
        EXPECT_FALSE(eye.target) << "turning, " << left - 1 << " blocks left";
        Play(3);
        const Vec3 seen = Camera::Main()->WorldToViewport(Buildings().Hint->Position());
        EXPECT_NEAR(seen.x, 0.5f, 0.02f) << left - 1 << " blocks left";
        EXPECT_NEAR(seen.y, 0.5f, 0.02f) << left - 1 << " blocks left";
        EXPECT_LT(std::abs(glm::dot(away, eye.object.Rotation())), 0.999f);
        EXPECT_TRUE(eye.target) << "the look has ended";
    }

    struct Busy {
        const char* what;
        std::function<void()> begin, end;
    };
    const std::vector<Busy> cases{
        {"walking", [] { PlayerController::Instance->walking = true; },
         [] { PlayerController::Instance->walking = false; }},
        {"turning the view", [this] { Run("press 900,400\nmove 1000,380 0.3"); }, [this] { Run("release"); }},
        {"in third person", [&] { eye.SetFirstPerson(false); }, [&] { eye.SetFirstPerson(true); }},
        {"with FillLookAt", [] { Pref::SetInt("FillLookAt", 1); }, [] { Pref::SetInt("FillLookAt", 0); }},
    };
    for (const Busy& busy : cases) {
        lookAway();
        busy.begin();
        eye.OnFillBlockChange();
        EXPECT_TRUE(eye.target) << busy.what;
        busy.end();
    }
}

// The turn also brings a cell from under the stick, where a tap would go to the stick, to where a tap builds it.
TEST_F(BuildingManagerTest, TheTurnBringsANextCellFromUnderTheStick) {
    const BuildingPtr site = AddHut(false);
    Run(fmt::format("fill {},{},{} {},{},{} 3", kCorner.x - 1, kCorner.y - 1, kCorner.z - 5, kCorner.x + 3,
                    kCorner.y - 1, kCorner.z - 1));
    Run(fmt::format("stand {},{},{}", kCorner.x + 1, kCorner.y, kCorner.z - 4));
    Play(0.5);
    ASSERT_TRUE(PersonCamera::Instance->FirstPerson());
    const auto takerOfHint = [] {
        const Ref<Object> taker = ui::TopHit(Vec2(Camera::Main()->WorldToScreen(Buildings().Hint->Position())));
        return taker ? taker->name : std::string("nothing");
    };
    // The cell low on the left, over the stick's corner of the screen.
    PersonCamera::Instance->LookAt(Buildings().Hint->Position() + Vec3(3, 1, 0), /*isSmooth=*/false);
    Play(0.2);
    ASSERT_EQ(takerOfHint(), "Joystick");
    for (int left = 8; left > 4; --left) {
        ASSERT_NE(Buildings().PlaceBuildingBlock(Vector3i::Floor(Buildings().Hint->Position()), site), 0);
        Play(0.6);
        EXPECT_EQ(takerOfHint(), "TouchArea") << left - 1 << " blocks left";
    }
}

// From below a site, its cells lie higher than the view may be pitched. The turn stops at the steepest pitch, with the
// cell still in sight, and the view stays where the turn left it.
TEST_F(BuildingManagerTest, TheTurnToACellHighOverheadEndsWhereTheViewStays) {
    const BuildingPtr site = AddHut(false);
    Run(fmt::format("fill {},{},{} {},{},{} 3", kCorner.x - 1, kCorner.y - 5, kCorner.z - 4, kCorner.x + 3,
                    kCorner.y - 5, kCorner.z - 1));
    Run(fmt::format("stand {},{},{}", kCorner.x + 1, kCorner.y - 4, kCorner.z - 1));
    Play(0.5);
    PersonCamera& eye = *PersonCamera::Instance;
    for (int left = 8; left > 4; --left) {
        eye.LookAt(Buildings().Hint->Position() + Vec3(3, -1, 0), /*isSmooth=*/false);
        Play(0.5);
        ASSERT_NE(Buildings().PlaceBuildingBlock(Vector3i::Floor(Buildings().Hint->Position()), site), 0);
        Play(0.2);
        ASSERT_FALSE(eye.target) << left - 1 << " blocks left";
        for (int frame = 0; !eye.target && frame < 600; ++frame) Step();
        ASSERT_TRUE(eye.target) << "the look has ended, " << left - 1 << " blocks left";
        const Quat ended = eye.object.Rotation();
        Play(0.5);
        EXPECT_GT(std::abs(glm::dot(ended, eye.object.Rotation())), 0.99999f) << left - 1 << " blocks left";
        const Vec3 seen = Camera::Main()->WorldToViewport(Buildings().Hint->Position());
        EXPECT_TRUE(seen.z > 0 && seen.y > 0.5f && seen.y < 1) << seen.y << ", " << left - 1 << " blocks left";
    }
}

// Block after block, the next cell comes to lie behind one just built; a tap on where it shows through builds it, and
// only it.
TEST_F(BuildingManagerTest, ATapOnTheNextCellBehindABlockJustBuiltBuildsIt) {
    const BuildingPtr site = AddHut(false);
    Run(fmt::format("fill {},{},{} {},{},{} 3", kCorner.x - 1, kCorner.y - 1, kCorner.z - 5, kCorner.x + 3,
                    kCorner.y - 1, kCorner.z - 1));
    Run(fmt::format("stand {},{},{}", kCorner.x + 1, kCorner.y, kCorner.z - 4));
    Play(0.5);
    PersonCamera::Instance->LookAt(Vec3(kCorner) + Vec3(1.5f, 0.5f, 1), /*isSmooth=*/false);
    Play(0.2);
    // Whether a block of the site stands between the eye and the middle of the next cell.
    const auto hidden = [&] {
        const Vec3 eye = Camera::Main()->object.Position(), next = Buildings().Hint->Position();
        const Vector3i nextCell = Vector3i::Floor(next);
        for (float share = 0; share < 1; share += 0.02f) {
            const Vector3i cell = Vector3i::Floor(glm::mix(eye, next, share));
            if (cell != nextCell && VantrelEnvironment::instance->GetVoxel(cell).isSolid() &&
                At(cell).state != BlockState::Building && Buildings().Find(cell) == site)
                return true;
        }
        return false;
    };
    int taps = 0;
    while (!hidden() && site->RestBlocks > 1) {
        Run("tap @BuildingHint");
        Play(0.6);
        ASSERT_LT(++taps, 8);
    }
    ASSERT_TRUE(hidden());
    // With a block in hand, as a player builds: it is not put on the face of the block in front.
    Run("carry 12");
    Play(0.2);
    const Vector3i before = kCorner - Vector3i(0, 0, 1);
    ASSERT_FALSE(VantrelEnvironment::instance->GetVoxel(before).isSolid());
    const Vector3i next = Vector3i::Floor(Buildings().Hint->Position());
    const int left = site->RestBlocks, id = At(next).DefId, stock = Backpack::Instance().GetBlockCount(id);
    const Vec3 point = Camera::Main()->WorldToScreen(Buildings().Hint->Position());
    Run(fmt::format("tap {},{}", point.x, point.y));
    Play(0.6);
    EXPECT_EQ(At(next).state, BlockState::FinishedBuilding);
    EXPECT_EQ(site->RestBlocks, left - 1);
    EXPECT_EQ(Backpack::Instance().GetBlockCount(id), stock - 1);
    EXPECT_EQ(Backpack::Instance().GetBlockCount(12), 300) << "none from the hand";
    EXPECT_FALSE(VantrelEnvironment::instance->GetVoxel(before).isSolid());
}

// High on the screen, the arrow over the next cell may come under a button. It then points up at the cell from below,
// where none lies, and a tap on it there builds the cell, with nothing from the hand put on the block under it.
TEST_F(BuildingManagerTest, TheHintsArrowKeepsOutFromUnderTheButtons) {
    const BuildingPtr site = AddHut(false);
    Run(fmt::format("fill {},{},{} {},{},{} 3", kCorner.x - 1, kCorner.y - 1, kCorner.z - 5, kCorner.x + 3,
                    kCorner.y - 1, kCorner.z - 1));
    Run(fmt::format("stand {},{},{}", kCorner.x + 1, kCorner.y, kCorner.z - 4));
    Play(0.5);
    const Object& hint = *Buildings().Hint;
    const auto takerAt = [](Vec3 point) {
        const Ref<Object> taker = ui::TopHit(Vec2(Camera::Main()->WorldToScreen(point)));
        return taker && taker != &InputControllor::Instance->object ? taker->name : std::string("the world");
    };
    // Down and to the left of the cell, until a button lies over the place above it and none below.
    bool isUnderAButton = false;
    for (float right = 0; right < 8 && !isUnderAButton; right += 0.5f) {
        for (float down = 0; down < 4 && !isUnderAButton; down += 0.5f) {
            PersonCamera::Instance->LookAt(hint.Position() - Vec3(-right, down, 0), /*isSmooth=*/false);
            Play(0.05);
            isUnderAButton = takerAt(hint.Position() + Vec3(0, 1.1f, 0)) != "the world" &&
                             takerAt(hint.Position() - Vec3(0, 1.1f, 0)) == "the world" &&
                             takerAt(hint.Position()) == "the world";
        }
    }
    ASSERT_TRUE(isUnderAButton);
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        const Vec3 arrow = hint.FindDescendant("Arrow")->Position();
        ASSERT_EQ(takerAt(arrow), "the world") << "frame " << frame;
        ASSERT_LT(arrow.y, hint.Position().y) << "frame " << frame;
    }
    const Vector3i marked = Vector3i::Floor(hint.Position());
    const int rest = site->RestBlocks, stock = Backpack::Instance().GetBlockCount(kFloor);
    Run("tap @BuildingHint/Arrow");
    EXPECT_EQ(At(marked).state, BlockState::FinishedBuilding);
    EXPECT_EQ(site->RestBlocks, rest - 1);
    EXPECT_EQ(Backpack::Instance().GetBlockCount(kFloor), stock - 1) << "one block, and none put by hand";
}

// The next cell's edges show, faint, through a wall before it.
TEST_F(BuildingManagerTest, TheNextCellsEdgesShowThroughAWall) {
    AddHut(false);
    Run(fmt::format("fill {},{},{} {},{},{} 3", kCorner.x - 1, kCorner.y - 1, kCorner.z - 5, kCorner.x + 3,
                    kCorner.y - 1, kCorner.z - 1));
    Run(fmt::format("fill {},{},{} {},{},{} 3", kCorner.x - 2, kCorner.y, kCorner.z - 2, kCorner.x + 4, kCorner.y + 3,
                    kCorner.z - 2));
    Run(fmt::format("stand {},{},{}", kCorner.x + 1, kCorner.y, kCorner.z - 4));
    Play(0.5);
    const Vec3 cell = Buildings().Hint->Position();
    PersonCamera::Instance->LookAt(cell, /*isSmooth=*/false);
    Play(0.2);
    const Bitmap screen = Drawing::ReadScreen();
    const Color32 gold = Color32::From(theme::Gold);
    int golden = 0;
    // Round the lower corners, far from the arrow over the cell.
    for (const Vec3& corner : {Vec3(-0.5f, -0.5f, -0.5f), Vec3(0.5f, -0.5f, -0.5f)}) {
        const Vec3 middle = Camera::Main()->WorldToScreen(cell + corner);
        for (int y = -6; y <= 6; ++y) {
            for (int x = -6; x <= 6; ++x) {
                const Color32 pixel = screen.At(static_cast<int>(middle.x) + x, static_cast<int>(middle.y) + y);
                golden += pixel.r > pixel.b + 60 && pixel.g > pixel.b + 30 && std::abs(pixel.r - gold.r) < 90;
            }
        }
    }
    EXPECT_GT(golden, 10);
}

// The arrow shows through walls, and so through the see-through cells of a site that is half built, which would veil
// it.
TEST_F(BuildingManagerTest, TheHintsArrowStaysBrightBehindTheCellsOfASite) {
    AddHut(false);
    Run(fmt::format("fill {},{},{} {},{},{} 3", kCorner.x - 18, kCorner.y - 1, kCorner.z - 2, kCorner.x - 15,
                    kCorner.y - 1, kCorner.z + 3));
    Run(fmt::format("stand {},{},{}", kCorner.x - 16, kCorner.y, kCorner.z));
    Play(0.5);
    // Nearer than the arrow, in the chunk of the site, whose middle lies nearer still.
    VoxelBatch veil;
    ForEachCell(kCorner - Vector3i(12, 1, 3), kCorner + Vector3i(-11, 4, 5),
                [&](Vector3i cell) { veil.Place(cell, BlockDef::Get(kFloor).buildDefinition); });
    veil.Commit();

    const Object& arrow = *Buildings().Hint->FindDescendant("Arrow");
    PersonCamera::Instance->LookAt(arrow.Position(), /*isSmooth=*/false);
    Play(0.2);
    const Bitmap screen = Drawing::ReadScreen();
    const Vec3 middle = Camera::Main()->WorldToScreen(arrow.Position());
    const Color32 gold = Color32::From(theme::Gold);
    const auto near = [](uint8_t a, uint8_t b) { return std::abs(a - b) < 40; };
    int golden = 0;
    for (int y = -20; y <= 20; ++y) {
        for (int x = -20; x <= 20; ++x) {
            const Color32 pixel = screen.At(static_cast<int>(middle.x) + x, static_cast<int>(middle.y) + y);
            golden += near(pixel.r, gold.r) && near(pixel.g, gold.g) && near(pixel.b, gold.b);
        }
    }
    // The arrow is small from over there; veiled, none of it stays gold.
    EXPECT_GT(golden, 20);
}

// A new site puts the player beside it, looking at its middle two blocks above its floor.
TEST_F(BuildingManagerTest, ANewSiteTurnsThePlayerToItsMiddle) {
    const Vector3i corner = kCorner + Vector3i(0, 0, 6);
    const BuildingPtr site = Buildings().Add(corner, corner + Vector3i(3, 3, 2), 0, Hut(), false, /*callStart=*/true);
    const Bounds box = site->Bounds();
    const Vec3 middle = WithY(box.Center(), box.min.y + 2);
    const Object& eye = PersonCamera::Instance->object;
    EXPECT_LT(Angle(eye.Forward(), middle - eye.Position()), 1);
}

TEST_F(BuildingManagerTest, WithoutStockNothingIsBuilt) {
    const BuildingPtr site = AddHut(false);
    Backpack::Instance().Fill(kFloor, 0);
    EXPECT_EQ(Buildings().PlaceBuildingBlock(kCorner, site), 0);
    EXPECT_EQ(At(kCorner).state, BlockState::Building);
    EXPECT_EQ(site->RestBlocks, 8);
    Run("expect object UIRefillBlock");
}

TEST_F(BuildingManagerTest, APlayerWhoBuildsUnderfootHopsOntoTheBlock) {
    Run("stand 430,28,594");
    const Vector3i corner{430, 28, 594};
    EXPECT_EQ(Buildings().PlaceBuildingBlock(corner, AddHut(false, 0, corner)), kFloor);
    Run("until standing 430,28,594");
}

TEST_F(BuildingManagerTest, TurningCarriesThePostRoundTheCorners) {
    const std::pair<int, Vector3i> posts[] = {
        {0, {0, 2, 0}}, {90, {0, 2, 2}}, {180, {2, 2, 1}}, {270, {1, 2, 0}}, {450, {0, 2, 2}}};
    for (const auto& [rotation, post] : posts) {
        const BuildingPtr hut = AddHut(false, rotation);
        Buildings().FinishBuilding(hut);
        EXPECT_EQ(At(kCorner + post).DefId, kPost) << rotation;
        Buildings().Remove(hut);
        EXPECT_EQ(At(kCorner + post).DefId, 0) << rotation;
    }
}

TEST_F(BuildingManagerTest, ARemovedSiteIsForgotten) {
    const BuildingPtr site = AddHut(false);
    Buildings().PlaceBuildingBlock(kCorner, site);
    Step();
    ASSERT_TRUE(Buildings().HasVoxelBuilding(kCorner));

    Buildings().Remove(Buildings().NearBuilding());
    EXPECT_FALSE(Buildings().HasVoxelBuilding(kCorner));
    EXPECT_FALSE(Buildings().NearBuilding());
    EXPECT_TRUE(Stored().empty());
    Buildings().Remove(nullptr);
}

TEST_F(BuildingManagerTest, ASpotMustBeClearOfBuildingsTheFlagAndTheCity) {
    AddHut(false);
    const auto isFree = [](Vec3 corner) { return Buildings().Available({corner, corner + 2.0f}); };
    EXPECT_FALSE(isFree({434, 90, 594})) << "one cell between them, at any height";
    EXPECT_TRUE(isFree({435, 90, 594}));
    EXPECT_TRUE(isFree({435, 126, 594}));
    EXPECT_FALSE(isFree({435, 127, 594}));
    EXPECT_FALSE(isFree({435, 0, 594}));
    EXPECT_FALSE(isFree(WithY(Player::Instance->postSavePoint, 60)));

    BlockWorld::Instance->cityBounds.push_back({{435, 0, 590}, {440, 10, 600}});
    for (const bool allowed : {false, true}) {
        PlayerPrefsUtil::EnableBuildInCity.Set(allowed);
        EXPECT_EQ(isFree({435, 90, 594}), allowed);
    }
}

TEST_F(BuildingManagerTest, BoughtSlotsAddToWhatTheLevelAllows) {
    const BuildingInfo tower{.BuildingName = "Tall Tower", .Level = 3, .LevelNum = 1, .MaxNum = 1};
    EXPECT_EQ(Buildings().GetMaxCount(tower), 0);
    Buildings().BuyBuilding(tower);
    Buildings().BuyBuilding(tower);
    ReplaceManager();
    EXPECT_EQ(Buildings().GetMaxCount(tower), 1);
}

TEST_F(BuildingManagerTest, AnOldListMovesIntoTheFileAndTheFiftyFirstBuildingFollowsIt) {
    Pref::SetObj(kStateName, std::vector<BuildingInstance>(50, {.Name = "Well", .From = {1, 2, 3}, .To = {4, 5, 6}}));
    ReplaceManager();
    EXPECT_FALSE(Pref::HasKey(kStateName));

    // As a file that has filled up by itself.
    std::filesystem::resize_file(StatePath(), 3350);
    ReplaceManager();
    EXPECT_EQ(Buildings().GetCount("Well"), 50);
    EXPECT_EQ(Buildings().Buildings().back()->To, Vector3i(4, 5, 6));

    const BuildingInfo& well = *BuildingManager::Entry("Well");
    const Int3 size = well.Data->Blocks.Size();
    Buildings().Add(kCorner, kCorner + Vector3i(size.x, size.y, size.z), 0, well, /*isFinish=*/true);
    EXPECT_TRUE(Stored().at(50)->Finish());
}

TEST_F(BuildingManagerTest, NothingIsWrittenOnAVisitOrOnceTheWorldIsDeleted) {
    BlockWorld::GameMode = StateGame::Visiting;
    AddHut(false);
    EXPECT_TRUE(Stored().empty());

    BlockWorld::GameMode = StateGame::Play;
    BuildingManager::DeleteAllWorldKey();
    AddHut(false);
    EXPECT_FALSE(FileExists(StatePath()));

    ReplaceManager();
    Buildings().object.DestroyNow();
    BuildingManager::DeleteAllWorldKey();
    EXPECT_FALSE(FileExists(StatePath())) << "also without a manager";
}

TEST_F(BuildingManagerTest, ACapturedBoxDecodesToItsBlueprint) {
    AddHut(true);
    SaveNewBuilding::bounds = {kCorner + Vector3i::Down, kCorner + Vector3i(2, 3, 1)};
    const BlockVolume captured = VoxUtils::LoadFastVolume(AsText(SaveNewBuilding::SaveBuilding()));
    EXPECT_EQ(captured.Size(), Int3(3, 3, 2));
    EXPECT_TRUE(std::ranges::equal(captured.Cells(), Hut().Data->Blocks.Cells()));

    SaveNewBuilding::VoxelDestroyInBounds();
    EXPECT_EQ(ToHex(SaveNewBuilding::SaveBuilding()), "0303020000");

    Player::Instance->Equip->Set(0, Item::FromString("3"));
    SaveNewBuilding::VoxelPlaceInBounds();
    EXPECT_EQ(At(kCorner).DefId, 0);
    EXPECT_EQ(At(kCorner + Vector3i(2, 2, 1)).DefId, 3);
}

}  // namespace
