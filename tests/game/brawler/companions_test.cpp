/*
 * Checks what accompanies the fighters: crates that burst, the crown, pets, and the models shown
 * for a knock-out. Each test sets its object up in the arena, plays time forward and reads
 * positions, scales and tweens at chosen moments. The times add up over successive Play calls, so
 * changing one shifts the later checks of that test.
 */
#include "engine/physics/physics_body.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "fighter_test.h"
#include "game/brawler/companions/breakable_obj.h"
#include "game/brawler/companions/crate_template.h"
#include "game/brawler/companions/crown_rank_top.h"
#include "game/brawler/fighter/attack_range.h"
#include "game/brawler/fighter/figure_template.h"
#include "game/brawler/fighter/pet_controller.h"

namespace brawlix {
namespace {

using CompanionsTest = FighterTest;

TEST_F(CompanionsTest, ASwingBurstsACrateWhosePiecesFlyAndVanish) {
    BaseCharacter& fighter = SpawnPlayer().Fighter();
    Object& crate = Template::Load(kCrateTemplate).Instantiate({.parent = arena, .position = Vec3(1.8f, 0, 0)});
    fighter.mRangeAttackCtrl->setRangeByWeapon(Type_Job::Captain);
    fighter.mRangeAttackCtrl->object.SetActive(true);
    // The reach is sized, switched on and given a frame before it is asked to strike, the same
    // order as in the fighters' test of the damage window.
    Step();
    fighter.mRangeAttackCtrl->checkEnemyInRange();
    Play(0.3);
    ASSERT_TRUE(crate.Get<BreakableObj>()->IsBroken());
    EXPECT_FALSE(crate.Get<BoxCollider>()->IsEnabled()) << "nothing hits it again";
    EXPECT_EQ(crate.GetLayer(), Layer(Constant::layerBrokenPieces));
    const Object& piece = crate.Child(0);
    EXPECT_GT(piece.LocalPosition().y, 1) << "the pieces fly up";
    // With the 0.3 s above, this is 3.3 s after the blow, when the pieces have shrunk to nearly
    // nothing. The crate itself is switched off by 5.8 s.
    Play(3);
    EXPECT_LT(piece.LocalScale().x, 0.01f);
    Play(2.5);
    EXPECT_FALSE(crate.IsActiveSelf());
}

TEST_F(CompanionsTest, TheCrownMovesToTheNewLeaderAndKeepsSpinning) {
    BaseCharacter& first = SpawnPlayer().Fighter();
    BaseCharacter& second = SpawnBot({5, 0, 0}).Fighter();
    auto& crown = arena.AddChild("Crown").Add<CrownRankTop>();
    crown.addToPlayer(first);
    Play(0.5);
    const float turned = crown.object.LocalEuler().y;
    crown.addToPlayer(first);
    Step();
    // Giving the crown to the fighter who already wears it must not disturb the spin: one frame
    // later it stands 6 / 2 = 3 degrees further on, give or take 1.
    EXPECT_NEAR(crown.object.LocalEuler().y, turned + 6.0f / 2, 1) << "the same spin goes on";
    crown.addToPlayer(second);
    EXPECT_EQ(crown.object.Parent().Get(), &second.object);
    Play(3);
    // The tween must still be alive after a full turn, so the spin has to repeat. Hiding the crown
    // must then end it as well as switch the object off.
    EXPECT_TRUE(Tweens::IsTweening(crown.object)) << "past its first turn";
    crown.hide();
    EXPECT_FALSE(crown.object.IsActiveSelf());
    EXPECT_FALSE(Tweens::IsTweening(crown.object));
}

TEST_F(CompanionsTest, APetRunsAfterItsOwnerAndWandersNearIt) {
    MainCharacter& player = SpawnPlayer();
    BaseCharacter& owner = player.Fighter();
    Object& pet = arena.AddChild("Pet");
    BuildPet(pet, "brawler/crown");
    const Ref<PetController> controller = pet.Get<PetController>();
    owner.setItemPet(controller);
    Step();
    // Stick angle 0 runs towards +x. Four seconds at about 3.5 units a second take the owner some
    // 14 units away.
    player.touchMove(0);
    Play(4);
    player.touchEnd();
    EXPECT_GT(Distance(pet.Position(), owner.object.Position()), 2) << "it lags behind a running owner";
    Play(3);
    EXPECT_LT(Distance(pet.Position(), owner.object.Position()), 5);
    // Being within 5 of an owner that ran 14 units means about 9 or more along x, so this shows
    // that the pet made the journey itself.
    EXPECT_GT(pet.Position().x, 8);
}

TEST_F(CompanionsTest, APetGoesAlongThroughAHole) {
    BaseCharacter& owner = SpawnPlayer().Fighter();
    Object& pet = arena.AddChild("Pet");
    BuildPet(pet, "brawler/crown");
    owner.setItemPet(pet.Get<PetController>());
    Play(1);
    owner.jumpInHole({12, 0, 12});
    // The stages are awaited in order: the pet shrinks, the owner's jump ends, and 0.3 s later the
    // pet is back at full size. The first wait matters, since a pet that never shrank would pass
    // the later check of its scale.
    ASSERT_TRUE(PlayUntil([&] { return pet.LocalScale().x < 0.01f; }, 2)) << "it shrinks away at its mark";
    ASSERT_TRUE(PlayUntil([&] { return !owner.IsProtectingJumpHole; }, 3));
    Play(0.3);
    EXPECT_NEAR(pet.LocalScale().x, 1, 0.01f);
    EXPECT_LT(Distance(pet.Position(), owner.object.Position()), 2.5f) << "and comes out beside its owner";
}

// A bot's pet stays in the arena after its owner fell, and wanders about the spot.
TEST_F(CompanionsTest, APetWhoseOwnerFellWandersWhereItFell) {
    MainCharacter& player = SpawnPlayer();
    BaseCharacter& owner = player.Fighter();
    Object& pet = arena.AddChild("Pet");
    BuildPet(pet, "brawler/crown");
    owner.setItemPet(pet.Get<PetController>());
    Play(1);
    const Vec3 fell = owner.object.Position();
    // Only the pet is told of the fall; the owner is still up and is now sent running. That sets
    // the spot and the owner far apart, so a pet that kept following its owner would be caught.
    pet.Get<PetController>()->setPlayerDie(fell);
    player.touchMove(0);
    float farthest = 0, travelled = 0;
    Vec3 last = pet.Position();
    for (int frame = 0; frame < 360; ++frame) {
        Step();
        farthest = std::max(farthest, Distance(pet.Position(), fell));
        // Adds up the path frame by frame. The distance between start and end would miss a pet
        // that walked about and came back.
        travelled += Distance(pet.Position(), last);
        last = pet.Position();
    }
    EXPECT_GT(Distance(owner.object.Position(), fell), 15) << "the owner's body ran on, as another fighter would";
    EXPECT_LT(farthest, 4) << "it stays by the spot";
    EXPECT_GT(travelled, 1) << "and walks about it";
}

TEST_F(CompanionsTest, EachKnockOutModelPlaysItsFallAndRaisesDustWhereItLands) {
    for (int job = 0; job < kJobCount; ++job) {
        Object& body = DeathModelTemplate(static_cast<Type_Job>(job)).Instantiate({.parent = arena});
        Object& hips = *body.FindDescendant("Hips");
        // The pose and scale are taken before the first frame, as the standing state that the fall
        // is compared with.
        const Quat standing = hips.Rotation();
        const Vec3 scale = body.FindChild("Figure")->LocalScale();
        const ParticleSystem& dust = *body.FindChild("Dust")->Get<ParticleSystem>();
        Step();
        EXPECT_EQ(dust.ParticleCount(), 0) << job << ": not while it is still in the air";
        int most = 0;
        for (int frame = 0; frame < 90; ++frame) {
            Step();
            // Keeps the highest count seen, because the puff may have faded again by the last
            // frame.
            most = std::max(most, dust.ParticleCount());
        }
        // The models don't all fall in the same way, so one sign is enough: hips near the ground
        // point, hips turned, or a figure whose scale has changed.
        const bool fell = Distance(hips.Position(), body.Position()) < 0.4f || hips.Rotation() != standing ||
                          body.FindChild("Figure")->LocalScale() != scale;
        EXPECT_TRUE(fell) << job;
        EXPECT_GT(most, 0) << job;
        const Vec3 puff = dust.object.Position();
        EXPECT_NEAR(puff.y, body.Position().y, 1e-4f) << job << ": on the ground";
        // Compared in plan only, by x and z, as the hips may lie above the ground where the dust
        // rises.
        EXPECT_NEAR(Distance(Vec2(puff.x, puff.z), Vec2(hips.Position().x, hips.Position().z)), 0, 0.6f) << job;
    }
}

}  // namespace
}  // namespace brawlix
