/*
 * Drops coins, runes and keys into an arena near spawned fighters, lets game time run, and checks
 * who gains what and when each pickup disappears. The helpers create a pickup from its template
 * and initialise it at once, and the tests then advance time in short plays timed around the
 * flights and lifetimes. Gold and keys are read back through PrefsBrawlix. The later tests need
 * the catalogue instantiated before they touch the skin managers, and cover bodies that wear a
 * copied skin model and operations on a fighter.
 */
#include "engine/animation/animator.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "fighter_test.h"
#include "game/brawler/fighter/animation_character.h"
#include "game/brawler/fighter/attack_range.h"
#include "game/brawler/fighter/dead_body_ctrl.h"
#include "game/brawler/fighter/figure_template.h"
#include "game/brawler/fighter/pet_controller.h"
#include "game/brawler/items/catalogue_template.h"
#include "game/brawler/items/skin_die_manager.h"
#include "game/brawler/items/skin_texture_manager.h"
#include "game/brawler/pickups/item_pickups.h"
#include "game/brawler/pickups/pickups_template.h"
#include "game/brawler/prefs_brawlix.h"
#include "game/brawler/screens/hud/parent_bot_direct.h"

namespace brawlix {
namespace {

class PickUpsTest : public FighterTest {
protected:
    // The angle is in degrees and the coin lands 2.5 units away along it. At 90 the x stays and z
    // drops by 2.5, so a throw from {4, 3, 0} ends at {4, 0, -2.5}.
    ItemCoin& Coin(Vec3 at, float angle) {
        ItemCoin& coin = *CoinTemplate().Instantiate({.parent = arena}).Get<ItemCoin>();
        coin.init(arena, at, angle);
        return coin;
    }
    // A rune is placed rather than thrown, so it takes a position and no angle. It rests above the
    // point it is given: one placed at height 0 is found at 0.8.
    ItemPower& Rune(Rune_Type type, Vec3 at) {
        ItemPower& rune = *RuneTemplate().Instantiate({.parent = arena}).Get<ItemPower>();
        rune.init(type, at);
        return rune;
    }
};

TEST_F(PickUpsTest, ACoinIsThrownTwoAndAHalfUnitsAwayOntoTheFloorAndSpins) {
    ItemCoin& coin = Coin({4, 3, 0}, 90);
    // The flight takes about a second: halfway through the coin is still more than one unit up,
    // and at 1.05 s it lies on the floor.
    Play(0.5);
    EXPECT_GT(coin.object.Position().y, 1);
    Play(0.55);
    EXPECT_NEAR(Distance(coin.object.Position(), {4, 0, -2.5f}), 0, 0.01f);
    // The angle is read only after the landing, so the change seen later proves that the coin
    // keeps turning while it lies there.
    const float turned = coin.object.LocalEuler().y;
    Play(0.25);
    EXPECT_NE(coin.object.LocalEuler().y, turned);
}

TEST_F(PickUpsTest, OnlyTheFirstToTouchACoinTakesItAndOnlyThePlayerGainsGold) {
    MainCharacter& player = SpawnPlayer({0, 0, 0});
    // Thrown from z = 2.5 at 90 degrees, the coin lands at {6, 0, 0}, six units from the player,
    // so gold must still be zero once the flight is over.
    ItemCoin& coin = Coin({6, 0, 2.5f}, 90);
    Play(1);
    EXPECT_EQ(PrefsBrawlix::Gold(), 0);
    player.Fighter().object.SetPosition({6, 0, 0});
    Play(0.2);
    EXPECT_EQ(PrefsBrawlix::Gold(), 1);
    EXPECT_TRUE(coin.isBeEat);
    EXPECT_FALSE(coin.object.IsActiveSelf());
    // A second attempt on a coin already taken has to return false; otherwise two fighters
    // touching it together would both have it.
    EXPECT_FALSE(coin.BeEat());

    // A bot takes a coin away for nothing.
    EnemyCharacter& bot = SpawnBot({-6, 0, 0});
    // This one comes down exactly where the bot stands. The 1.3 s cover the flight and leave a
    // little time for the touch.
    ItemCoin& second = Coin({-6, 0, 2.5f}, 90);
    Play(1.3);
    EXPECT_TRUE(second.isBeEat);
    EXPECT_EQ(PrefsBrawlix::Gold(), 1);
    (void)bot;
}

TEST_F(PickUpsTest, RunesGiveAnyFighterTheirEffectAndVanishAfterFortySecondsOfGameTime) {
    BaseCharacter& fighter = SpawnPlayer({0, 0, 0}).Fighter();
    ItemPower& shield = Rune(Rune_Type::Shield, {0, 0, 0});
    EXPECT_TRUE(shield.objShield->IsActiveSelf());
    EXPECT_FALSE(shield.objSpeed->IsActiveSelf());
    Play(0.2);
    EXPECT_TRUE(shield.isBeEat);
    EXPECT_TRUE(fighter.IsProtecting);

    // Twenty units from the fighter, who does not move, this rune can only run out of time and not
    // be picked up.
    ItemPower& speed = Rune(Rune_Type::Speed, {20, 0, 0});
    EXPECT_NEAR(speed.object.Position().y, 0.8f, 0.01f);
    EXPECT_FALSE(speed.setDirectVsMain({}));  // no HUD, no arrow
    // With the time scale at zero, 50 s pass without ageing the rune, though that is longer than
    // its life. Afterwards 39 s leave it in place and another 1.2 s, 40.2 in all, remove it.
    Time::SetScale(0);
    Play(50);
    EXPECT_TRUE(speed.object.IsActiveSelf());
    Time::SetScale(1);
    Play(39);
    EXPECT_FALSE(speed.isBeEat);
    Play(1.2);
    EXPECT_TRUE(speed.isBeEat);
    EXPECT_FALSE(speed.object.IsActiveSelf());
}

TEST_F(PickUpsTest, ARuneOutOfSightShowsItsArrowOnTheSideOfTheSignedAngle) {
    Object& canvas = Object::CreateRoot("Canvas");
    ui::MakeCanvas(canvas, {.size = {960, 540}});
    Object& holder = canvas.AddChild("Arrow");
    ui::Root(holder).Size(40, 40);
    IconDirectBot& arrow = holder.Add<IconDirectBot>();
    const Vec2 edge = ParentBotDirect::SizeRect;

    // Nothing draws here, so no camera sees the rune.
    ItemPower& rune = Rune(Rune_Type::Speed, {0, 0, -5});
    // The test hands over the arrow itself, since there is no HUD to lend one, and hides it first
    // so that seeing it active proves that setDirectVsMain shows it.
    rune.directRune = arrow;
    arrow.hide();
    EXPECT_TRUE(rune.setDirectVsMain({}));
    EXPECT_TRUE(arrow.object.IsActiveSelf());
    EXPECT_NEAR(Distance(ui::Element::Of(holder).Offset(), {0, -edge.y}), 0, 0.01f) << "towards -z: -90 degrees";
    // Only x and z decide the angle: {0, 5} gives 90 degrees and the top edge, {-5, 0} gives 180
    // and the left edge. The height stays at the 0.8 where runes rest.
    rune.object.SetLocalPosition({0, 0.8f, 5});
    rune.setDirectVsMain({});
    EXPECT_NEAR(Distance(ui::Element::Of(holder).Offset(), {0, edge.y}), 0, 0.01f) << "towards +z: 90 degrees";
    rune.object.SetLocalPosition({-5, 0.8f, 0});
    rune.setDirectVsMain({});
    EXPECT_NEAR(Distance(ui::Element::Of(holder).Offset(), {-edge.x, 0}), 0, 0.01f) << "towards -x: 180 degrees";

    // Taken, it hands its arrow back.
    EXPECT_TRUE(rune.BeEat());
    Play(0.2);
    EXPECT_FALSE(arrow.object.IsActiveSelf());
    EXPECT_FALSE(rune.directRune);
    EXPECT_FALSE(rune.setDirectVsMain({}));
}

TEST_F(PickUpsTest, AKeyCountsForThePlayerAndIsGone) {
    MainCharacter& player = SpawnPlayer({0, 0, 0});
    // A taken key is destroyed, unlike coins and runes, which are only deactivated. The test
    // therefore holds a Ref, which turns false, where a plain reference would dangle.
    const Ref<ItemKey> key = KeyTemplate().Instantiate({.parent = arena}).Get<ItemKey>();
    // An angle of 180 sends the key from x = 3 towards the player at the origin. It is still on
    // the far side of him after 0.9 s and counted by 1.3 s.
    key->init(arena, {3, 0, 0}, 180);
    Play(0.9);
    EXPECT_GT(key->object.Position().x, 0.2f);
    Play(0.4);
    EXPECT_EQ(PrefsBrawlix::KeyGift(), 1);
    EXPECT_FALSE(key);
    (void)player;
}

// The skin-model variant of a knock-out, which no match reaches.
TEST_F(PickUpsTest, AFighterInASkinModelLeavesABodyThatWearsACopyOfIt) {
    Template("Catalogue", AddCatalogue).Instantiate();
    Step();
    BaseCharacter& fighter = SpawnPlayer().Fighter();
    SkinPlayer& skin = *SkinTextureManager::Instance()->ArrSkins[4];
    fighter.setItemSkin(skin);
    // The fighter's model is shown again a frame after the change of skin, so the steps let it
    // settle before the body copies it.
    Step(2);
    fighter.CreateDeadBodyV2(Type_Job::Clawer, 90);
    const Ref<DeadBodyCtrl> body = Scene::FindComponent<DeadBodyCtrl>();
    ASSERT_TRUE(body);
    ASSERT_TRUE(body->currSkinCtrl);
    EXPECT_NE(body->currSkinCtrl, fighter.currSkinCtrl);
    EXPECT_EQ(body->currSkinCtrl->parentSkinPlayer.Get(), &skin);
    EXPECT_TRUE(body->goBloodClaw->IsActiveSelf());
    SkinDieManager::Instance()->freeAllBody();
    EXPECT_FALSE(body->object.IsActiveSelf());
    // One model is free again, the body's copy; the fighter still wears the other.
    EXPECT_EQ(skin.getTotalFreeItem(), 1);
}

}  // namespace
}  // namespace brawlix

namespace brawlix {
namespace {

// The dead body of the skin-model variant plays its fall by the killer's job, with stars for the blows that leave
// them, and sinks a little under an anchor.
TEST_F(PickUpsTest, TheSkinModelsBodyFallsByTheKillersJob) {
    Template("Catalogue", AddCatalogue).Instantiate();
    Step();
    SkinPlayer& skin = *SkinTextureManager::Instance()->ArrSkins[3];
    // The sink is the expected local height of both the copied model and the body's own figure:
    // 0.1 for Captain and zero for the other jobs.
    struct Case {
        Type_Job killer;
        const char* fall;
        bool hunterStars, clawStars;
        float sink;
    };
    for (const Case& c : {Case{Type_Job::Swordman, "Die_By_Hunter", true, false, 0},
                          Case{Type_Job::Hunter, "Die_By_Hunter", true, false, 0},
                          Case{Type_Job::Assasin, "Die_By_Claw", false, true, 0},
                          Case{Type_Job::Captain, "Die_By_Captain", false, false, 0.1f}}) {
        SCOPED_TRACE(static_cast<int>(c.killer));
        // The worn model is taken out of the skin's stock first and stays out during the round, so
        // the body has to be given a different one.
        SkinCharacterCtrl& worn = skin.getFreeSkinCtrl("Default");
        DeadBodyCtrl& body = SkinDieManager::Instance()->getDeadBody(c.killer, worn, true);
        ASSERT_TRUE(body.currSkinCtrl);
        EXPECT_NE(body.currSkinCtrl.Get(), &worn) << "a copy of the worn model";
        EXPECT_EQ(body.currSkinCtrl->object.Parent().Get(), &body.object);
        EXPECT_TRUE(body.animatorBody->CurrentState().Is(c.fall));
        EXPECT_TRUE(body.currSkinCtrl->animatorSkin->CurrentState().Is(c.fall));
        EXPECT_EQ(body.goBloodHunter->IsActiveSelf(), c.hunterStars);
        EXPECT_EQ(body.goBloodClaw->IsActiveSelf(), c.clawStars);
        EXPECT_NEAR(body.currSkinCtrl->object.LocalPosition().y, c.sink, 1e-5f);
        EXPECT_NEAR(body.animatorBody->object.LocalPosition().y, c.sink, 1e-5f);
        // The copy itself goes down, not just the body's own empty figure.
        const Ref<Object> hips = body.currSkinCtrl->object.FindDescendant("Hips");
        ASSERT_TRUE(hips);
        // The pose is saved by value before time runs, because the fall changes these same
        // objects.
        const Vec3 standing = hips->Position();
        const Quat upright = hips->Rotation();
        const Vec3 scale = body.currSkinCtrl->animatorSkin->object.LocalScale();
        Play(1.2);
        // A fall may shift the hips, turn them or scale the figure, so a change in one of the
        // three is enough.
        EXPECT_TRUE(Distance(hips->Position(), standing) > 0.2f || hips->Rotation() != upright ||
                    body.currSkinCtrl->animatorSkin->object.LocalScale() != scale);
        // This keeps hold of the copy independently of the body's own field, so it can still be
        // examined after freeSkin.
        const Ref<SkinCharacterCtrl> copy = body.currSkinCtrl;
        body.freeSkin();
        EXPECT_FALSE(body.goBloodHunter->IsActiveSelf() || body.goBloodClaw->IsActiveSelf());
        EXPECT_FALSE(copy->object.IsActiveSelf()) << "back with its skin";
        // Both the worn model and the bodies go back at the end of a round, so that the next job
        // starts from the same stock.
        worn.free();
        SkinDieManager::Instance()->freeAllBody();
    }
}

}  // namespace
}  // namespace brawlix

namespace brawlix {
namespace {

// The fighter's operations that no match calls: each undoes or sets what it names, and nothing else.
TEST_F(PickUpsTest, TheFightersUncalledOperationsDoWhatTheySay) {
    Template("Catalogue", AddCatalogue).Instantiate();
    Step();
    BaseCharacter& fighter = SpawnPlayer().Fighter();
    SkinPlayer& skin = *SkinTextureManager::Instance()->ArrSkins[4];
    // Counted before dressing, because the expected result depends on it. With none idle, a model
    // is made and comes back, giving 1; with three idle, one is borrowed and returned, giving 3
    // again.
    const int idle = skin.getTotalFreeItem();
    fighter.setItemSkin(skin);
    Step(2);
    ASSERT_TRUE(fighter.currSkinCtrl);
    EXPECT_TRUE(fighter.currSkinCtrl->object.IsActiveSelf()) << "shown again a frame later";
    EXPECT_TRUE(fighter.mAnimCtrl->object.IsActiveSelf());
    fighter.clearSkin();
    EXPECT_FALSE(fighter.currSkinCtrl);
    EXPECT_EQ(skin.getTotalFreeItem(), std::max(idle, 1)) << "the model is back with its skin";

    Object& pet = arena.AddChild("Pet");
    BuildPet(pet, "brawler/crown");
    fighter.setItemPet(pet.Get<PetController>());
    fighter.clearPet();
    EXPECT_FALSE(fighter.currPetCtrl);
    EXPECT_FALSE(pet.IsActiveSelf());

    // The reach is switched on by hand first, or the check after setTutorial could pass without it
    // having done anything.
    fighter.mRangeAttackCtrl->object.SetActive(true);
    fighter.setTutorial();
    EXPECT_FALSE(fighter.mRangeAttackCtrl->object.IsActiveSelf()) << "no reach in the tutorial";

    fighter.SetCurrAngle(0, 120, 0);
    // The angle read back is 90 degrees ahead of the y that was set: 120 gives 210.
    EXPECT_NEAR(fighter.GetCurrAngle(), 210, 0.01f);

    const Vec3 at = fighter.object.Position();
    fighter.setLockConstraints(false);
    // Two units a second for half a second is one unit at most. Asking for more than 0.5 leaves
    // room for the body to slow down.
    fighter.object.Get<PhysicsBody>()->SetVelocity({2, 0, 0});
    Play(0.5);
    EXPECT_GT(fighter.object.Position().x, at.x + 0.5f) << "free, it slides";
    fighter.setLockConstraints(true);
    const Vec3 held = fighter.object.Position();
    // The same push is repeated under the lock, so that only the constraints can account for the
    // different outcome.
    fighter.object.Get<PhysicsBody>()->SetVelocity({2, 0, 0});
    Play(0.5);
    EXPECT_LT(Distance(fighter.object.Position(), held), 0.05f) << "locked, it stays";
}

}  // namespace
}  // namespace brawlix
