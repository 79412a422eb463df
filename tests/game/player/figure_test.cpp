/*
 * Dresses, mounts and poses a player figure on a bare scene object, and checks the meshes, objects
 * and clips that result. The fixture builds one figure for each test, and equipment, mounts and
 * animation are all reached through it. Pieces and mounts come from the packaged catalogues, so
 * the loops over them cover new entries as well. Tests of animation let time pass with Play or
 * Step before they look. The last test needs no figure and tries out the stock that lends scene
 * objects by name.
 */
#include <set>

#include "engine/animation/animation_player.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "game/creatures/actors/scene_object_manager.h"
#include "game/creatures/figure/figure_template.h"
#include "game/creatures/figure/player_anim.h"
#include "game/creatures/figure/player_equip.h"
#include "game/creatures/figure/player_mounts.h"
#include "game/creatures/figure/player_skin.h"
#include "game/village/catalogue/equipment_data.h"
#include "game/village/catalogue/mounts_data.h"
#include "support/game_test.h"

namespace {

using StateAnim = PlayerAnim::StateAnim;

// The members must stay in this order: the figure is built on the stand, and equip refers into the
// figure.
struct Figure : GameTest {
    Object& stand = Object::CreateRoot("Stand");
    PlayerFigure figure = AddPlayerFigure(stand);
    PlayerEquip& equip = *figure.equip;

    void Wear(EquipType type, int id) { equip.SetEquip(type, EquipmentData::Packaged().Find(type, id)); }
    bool Plays(std::string_view state) const { return figure.anim->GetCurrentAnim().Is(state); }
};

TEST_F(Figure, EveryPieceHasItsOwnIdAPictureAndAllItsParts) {
    // Starting with 0 makes an id of 0 fail just as a duplicate would.
    std::set<int> ids{0};
    for (const Equipment& piece : EquipmentData::Packaged().allEquipments) {
        EXPECT_TRUE(ids.insert(piece.id).second) << piece.name;
        EXPECT_TRUE(piece.icon());
        equip.SetEquip(piece.equipType, &piece);
        for (const auto& part : equip.body) EXPECT_TRUE(part->mesh) << piece.name;
        // A shoe may lack a mesh as long as the piece put on is not itself a pair of shoes.
        for (const auto& shoe : equip.shoes)
            EXPECT_TRUE(shoe->mesh || piece.equipType != EquipType::Shoes) << piece.name;
    }
}

TEST_F(Figure, HatsReplaceHairShoesHideFeetAndClothesStayOn) {
    // Hat 2 leaves the hair on and brings no hat mesh, while hat 18 takes the place of the hair,
    // so both outcomes are tried.
    Wear(EquipType::Hat, 2);
    EXPECT_TRUE(equip.hair->mesh && !equip.hat->mesh);
    Wear(EquipType::Hat, 18);
    EXPECT_TRUE(!equip.hair->mesh && equip.hat->mesh);
    Wear(EquipType::Shoes, 60);
    // The last body part is the one that shoes switch off.
    EXPECT_FALSE(equip.body.back()->object.IsActive());
    Wear(EquipType::Clothes, 45);
    const Ref<Mesh> clothes = equip.torso->mesh;

    // The default takes off hat, hair and shoes but not the clothes, so the torso must still have
    // the mesh remembered above.
    equip.SetDefaultEquip();
    EXPECT_FALSE(equip.hair->mesh || equip.hat->mesh || equip.shoes[0]->object.IsActive());
    EXPECT_TRUE(equip.body.back()->object.IsActive());
    EXPECT_EQ(equip.torso->mesh, clothes);
}

TEST_F(Figure, EveryMountSeatsTheRiderWhoGetsOffUprightAndUnshrunk) {
    PlayerMounts& rider = *figure.mounts;
    rider.isInGame = true;
    rider.SetType(PlayerMounts::Kind::Ride, true);
    for (const auto& info : MountsData::Packaged().mountsInfos) {
        SCOPED_TRACE(info.name);
        EXPECT_TRUE(info.icon());
        // The chosen mount is static state and ActiveMounts takes no id, so the choice has to be
        // made first.
        PlayerMounts::SetCurrentRideId(info.ID);
        rider.ActiveMounts();
        rider.PlayAnim(PlayerMounts::Gait::Run);
        Play(0.33);
        EXPECT_TRUE(rider.currMounts->Get<AnimationPlayer>()->IsPlaying());
        // This is measured a third of a second into the run, so the rider must sit on the saddle
        // while the mount is moving.
        EXPECT_LT(Distance(rider.root->Position(), rider.currMounts->FindDescendant("Saddle")->Position()), 0.01f);
        EXPECT_TRUE(Plays(info.ID == 0 ? "RideBroom" : "RideDragon"));
    }
    // Hiding a mount and showing it again must leave no extra object behind.
    const int objects = stand.ChildCount();
    rider.HideMounts();
    rider.ActiveMounts();
    EXPECT_EQ(stand.ChildCount(), objects);

    rider.HideMounts();
    Play(0.3);
    EXPECT_TRUE(Plays("Idle"));
    EXPECT_LT(Angle(rider.object.Up(), kUp), 0.1f);
    EXPECT_LT(Distance(rider.object.WorldScale(), Vec3(1)), 0.01f);
}

TEST_F(Figure, PosesPunchesAndJumpsPlayOnThoughIdleIsAskedFor) {
    // The first element spells out std::pair because the type of the list is deduced from it; the
    // bare braces after it could not supply one.
    for (const auto& [request, state] :
         {std::pair{StateAnim::Hug, "Hug"}, {StateAnim::Attack, "Body_Punch"}, {StateAnim::Jump, "Jump"}}) {
        Step();
        figure.anim->PlayAnimation(request);
        auto idle = [&](int frames) {
            // Idle is requested before every frame. After 14 frames the pose must still be
            // playing, and after 154 it must have given way.
            for (; frames > 0; --frames, Step()) figure.anim->PlayAnimation(StateAnim::Idle);
        };
        idle(14);
        EXPECT_TRUE(Plays(state)) << state;
        idle(140);
        EXPECT_TRUE(Plays("Idle")) << state;
    }
}

TEST_F(Figure, ASkinPreviewWavesAndRestsInTurn) {
    auto& skin = stand.AddChild("Preview").Add<PlayerSkin>();
    skin.anim = skin.object.Add<AnimationPlayer>("Clips/Player");
    skin.OnSkinPreview(1);
    // The clip is sampled at 2.2, 4.4, 6.6 and 8.8 seconds.
    for (const char* clip : {"wave", "idle", "idle", "wave"}) {
        Play(2.2);
        EXPECT_TRUE(skin.anim->IsPlaying(clip)) << clip;
    }
    skin.ChangeSkin(3);
    // The refused skin must leave the stored id at 3.
    EXPECT_THROW(skin.ChangeSkin(-1), std::invalid_argument);
    EXPECT_EQ(PlayerSkin::SkinId(), 3);
}

TEST_F(GameTest, TheStockLendsCopiesByNameAndMakesMoreWhenItRunsOut) {
    const Template stock("Stock", [](Object& root) {
        root.Add<SceneObjectManager>().AddItem("pig", Template("Pig", [](Object&) {}), 1);
    });
    SceneObjectManager& manager = *stock.Instantiate().Get<SceneObjectManager>();
    EXPECT_FALSE(manager.Obtain("cow"));

    const Ref<Object> first = manager.Obtain("pig");
    first->SetParent(nullptr);
    // The stock began with a single pig and that one is lent out, so this call has to make
    // another.
    const Ref<Object> second = manager.Obtain("pig");
    second->SetParent(nullptr);
    EXPECT_TRUE(first != second && second->IsActive());

    manager.Release(second);
    EXPECT_FALSE(second->IsActive());
    EXPECT_EQ(second->Position(), SceneObjectManager::kParking);
    // A released object is lent again before a new one is made.
    EXPECT_EQ(manager.Obtain("pig"), second);
}

}  // namespace
