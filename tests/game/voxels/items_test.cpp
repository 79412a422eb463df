/*
 * Hangs torches, places doors, lamps and letters in a small world, and checks their models, glow,
 * tint, saved state and refunds. An item's model is found through the placeholder of a voxel: the
 * supporting wall for a torch, the block's own cell for a door. Models appear or change after
 * frames have passed, so most cases step before looking, and after a reload they must look the
 * model up again.
 */
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "game/world/block_world.h"
#include "game/world/item.h"
#include "game/world/items/door.h"
#include "game/world/meshing/voxel_style.h"
#include "voxel_world_test.h"

namespace {

class WorldItems : public VoxelWorldTest {
protected:
    // The torch's cell lies in the next column.
    static constexpr Vector3i kWall{15, 28, 8}, kTorch{16, 28, 8};
    static constexpr int kDoor = 376, kLetter = 1642;

    Ref<Object> Hang(Vector3i support, Vector3i normal, const std::string& title = "Item_370") {
        return env->ItemAttach(support, normal, env->GetItemDefinition(title));
    }

    // The wall and its torch lie on either side of a column border, so the torch must come back
    // although its support is stored with another column.
    void HangTorchAndReload() {
        Place(kWall, kStone);
        ASSERT_TRUE(Hang(kWall, Vector3i::Right));
        Save(kWall);
        Reload();
        Step();
    }

    // Gives null when the voxel has no placeholder. A torch is looked up by the wall that holds
    // it, not by the cell in which it hangs.
    Ref<Object> InstanceAt(Vector3i position) {
        const VoxelCell cell = env->GetVoxelIndex(position);
        const auto placeholder = env->GetVoxelPlaceholder(*cell.chunk, cell.voxelIndex);
        return placeholder ? placeholder->modelInstance : nullptr;
    }

    // Checks the world and the file. The torch is stored with column 1, where it hangs, and not
    // with the wall's column 0, so that is the file to read; a light left in it would bring the
    // torch back on the next load.
    void ExpectTorchGoneForGood() {
        Step();
        EXPECT_EQ(GlowAt(kTorch + Vector3i::Right), 0);
        EXPECT_FALSE(InstanceAt(kWall));
        EXPECT_TRUE(SaveColumnObject::Decode(ReadFile(WorldFiles::PathOf({1, 0}))).chunks.at(0).lights.empty());
    }
};

TEST_F(WorldItems, NeedASolidSupportAndAFreeCell) {
    Place(kSpot, kSlab);
    Place(kWall, kStone);
    // Water fills the cell to the left, so a torch cannot hang there although the wall itself
    // would hold it.
    Place(kWall + Vector3i::Left, 253);
    EXPECT_FALSE(Hang(kSpot, Vector3i::Up));
    EXPECT_FALSE(Hang(kWall, Vector3i::Left));
    EXPECT_FALSE(Hang(kWall, Vector3i::Up, "Item_371"));
    EXPECT_FALSE(Hang(kWall, Vector3i::Up, "Item_0"));
    EXPECT_TRUE(Hang(kWall, Vector3i::Up));
    EXPECT_FALSE(Hang(kWall, Vector3i::Up));
}

TEST_F(WorldItems, ATorchReturnsAcrossAColumnBorderAndIsRefundedOnce) {
    HangTorchAndReload();
    const Ref<Object> torch = InstanceAt(kWall);
    ASSERT_TRUE(torch);
    EXPECT_EQ(Vector3i::Floor(torch->Position()), kTorch);
    EXPECT_EQ(GlowAt(kTorch + Vector3i::Right), 13);

    env->object.Add<BlockWorld>();  // which knows of no city
    const int before = Item::FromString("Item-370")->Count();
    // Holding the reference keeps the torch at hand for a second pick in the same frame, which
    // must not pay out again.
    for (int twice = 0; twice < 2; ++twice) torch->Get<Vantrel::Item>()->PickItem();
    EXPECT_EQ(Item::FromString("Item-370")->Count(), before + 1);
    EXPECT_EQ(IdAt(kWall), kStone);
    ExpectTorchGoneForGood();
}

TEST_F(WorldItems, ATorchGoesWithItsSupport) {
    HangTorchAndReload();
    env->VoxelDestroy(kWall);
    ExpectTorchGoneForGood();
}

TEST_F(WorldItems, ADoorRemembersThatItIsOpen) {
    Place(kSpot, kDoor + 1);
    Step(2);
    EXPECT_NEAR(InstanceAt(kSpot)->Euler().y, 90, 0.01f);
    // Nothing here saves by hand: the open state has to reach the files through the click or the
    // reload.
    EXPECT_TRUE(InstanceAt(kSpot)->Get<Door>()->OnClickItem());
    Reload();
    Step();
    const Ref<Object> door = InstanceAt(kSpot);
    EXPECT_NEAR(door->Euler().y, 180, 0.01f);
    // An open door is mirrored as well as turned a further 90 degrees, so closing it must undo
    // both.
    EXPECT_EQ(door->LocalScale(), Vec3(-1, 1, 1));
    door->Get<Door>()->OnClickItem();
    EXPECT_NEAR(door->Euler().y, 90, 0.01f);
    EXPECT_EQ(door->LocalScale(), Vec3(1));

    env->object.Add<BlockWorld>();  // which knows of no city
    const int before = Item::FromString("376")->Count();
    door->Get<Door>()->PickItem();
    // The block placed was 377, the turned door, but the refund is counted under the unturned 376.
    EXPECT_EQ(Item::FromString("376")->Count(), before + 1);
    EXPECT_EQ(IdAt(kSpot), 0);
}

TEST_F(WorldItems, AModelByATorchIsWarmedByItAndMostAtNight) {
    Place(kSpot, kDoor);
    Step(2);
    const auto tint = [&] { return InstanceAt(kSpot)->GetInChildren<MeshRenderer>()->tint; };
    EXPECT_EQ(tint(), kWhite);

    Place(kSpot + Vector3i(0, -1, 2), kLamp);
    Step(2);
    env->SetTimeOfDay(12);
    Step();
    const Color byDay = tint();
    EXPECT_GT(byDay.r, byDay.b);
    // The tint may exceed one: by day the lamp brightens even the blue, though less than the red.
    EXPECT_GT(byDay.b, 1);
    env->SetTimeOfDay(23);
    Step();
    EXPECT_GT(tint().r, byDay.r);

    env->VoxelDestroy(kSpot + Vector3i(0, -1, 2));
    Step(2);
    EXPECT_EQ(tint(), kWhite);

    // A torch's stick is lit by its own flame, which shines by itself.
    Place(kWall, kStone);
    const Ref<Object> torch = Hang(kWall, Vector3i::Right);
    Step(2);
    int lit = 0;
    for (const Ref<MeshRenderer>& part : torch->GetAllInChildren<MeshRenderer>()) {
        const bool isFlame = part->SharedMaterial().GetShader().Name() == "unlit";
        EXPECT_EQ(part->tint == kWhite, isFlame);
        lit += !isFlame;
    }
    // Without this count the loop would also pass for a torch that is all flame or has no parts.
    EXPECT_GT(lit, 0);
}

TEST_F(WorldItems, ALetterShowsTheTileThatItsFlagsPick) {
    const auto u = [&] { return InstanceAt(kSpot)->GetInChildren<MeshRenderer>()->mesh->Data().uvs.front().x; };
    const VoxelCell cell = Place(kSpot, kLetter);
    Step(2);
    const float first = u();
    cell.voxel().SetFlags(3);
    // Writing flags straight into the voxel does not rebuild the mesh, so the chunk has to be
    // asked for it.
    env->ChunkRequestRefresh(*cell.chunk);
    Step(2);
    EXPECT_NEAR(u() - first, 3 * kAtlasTileSize, 1e-5f);
}

}  // namespace
