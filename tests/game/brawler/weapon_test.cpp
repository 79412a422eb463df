/*
 * Plays out fights with each kind of weapon and checks who is hit, when, and what is left behind.
 * The fixture sets up the weapon catalogue outside the arena, then ArmedPlayer and Target place
 * the two sides, and the tests advance time in frames or seconds while they watch the fighters'
 * state. Single swings, bombs and ground effects come first; crowds of bots and their reaction
 * times follow. Weapon models, bombs and effects are pooled and reused, so several tests check
 * that they are handed back.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/physics_body.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/scene/time.h"
#include "fighter_test.h"
#include "game/brawler/fighter/attack_range.h"
#include "game/brawler/fighter/character_weapon.h"
#include "game/brawler/fighter/fighter_template.h"
#include "game/brawler/fighter/figure_template.h"
#include "game/brawler/fighter/weapon_bomb.h"
#include "game/brawler/items/catalogue_template.h"
#include "game/brawler/items/skin_die_manager.h"
#include "game/brawler/items/weapon_manager.h"
#include "game/brawler/sound_manager.h"

namespace brawlix {
namespace {

class WeaponTest : public FighterTest {
protected:
    WeaponTest() {
        // Beside the arena, as the catalogue outlives each match.
        Template("Catalogue", AddCatalogue).Instantiate();
        // Remembers the bomber's item so that a test can unlock it. Should the list hold several,
        // the last one stays.
        for (const Ref<WeaponItem>& weapon : Weapons().listAllWeaponGame) {
            if (weapon->typeWeapon == Type_Job::Bomberman) bomber = weapon;
        }
        Step();
    }

    WeaponManager& Weapons() { return *Scene::FindComponent<WeaponManager>(); }

    // The weapon is chosen before play starts, and 3.4 s pass before the player is returned, so a
    // caller's own timing begins after the start of play is over.
    MainCharacter& ArmedPlayer(Type_Job job) {
        MainCharacter& player = SpawnPlayer();
        player.Fighter().SelectWeapon(job);
        player.Fighter().StartPlay();
        Play(3.4);
        return player;
    }

    // A tutorial bot: it stands where it is put, unshielded.
    BaseCharacter& Target(Vec3 at) {
        EnemyCharacter& bot = SpawnBot(at, TYPE_MAP::TUTORIAL);
        bot.StartPlay();
        return bot.Fighter();
    }

    Ref<WeaponItem> bomber;
};

TEST_F(WeaponTest, EveryJobsSwingHitsWithinAQuarterOfASecondAndEndsWithinSevenTenths) {
    // The bomber is left out because its bombs are thrown and lie in wait, which has a test of its
    // own.
    for (const Type_Job job : {Type_Job::Assasin, Type_Job::Clawer, Type_Job::Swordman, Type_Job::Captain,
                               Type_Job::Gunner, Type_Job::Hunter}) {
        SCOPED_TRACE(static_cast<int>(job));
        MainCharacter& player = ArmedPlayer(job);
        ASSERT_EQ(player.Fighter().Job(), job);
        BaseCharacter& victim = Target({1.6f, 0, 0});
        // About 4.95 away (3.5 along both axes) and on the other side of the player from the
        // victim, so a swing that hits all round or too far would show.
        BaseCharacter& behind = Target({-3.5f, 0, 3.5f});
        Step();
        player.Attack();
        // The two waits follow each other: up to 0.27 s to the hit, then up to 0.45 s more to the
        // end, 0.72 s in all with a little slack for whole frames.
        EXPECT_TRUE(PlayUntil([&] { return victim.IsDead(); }, 0.27)) << "a hit within 0.25 s";
        EXPECT_TRUE(PlayUntil([&] { return !player.Fighter().IsAttacking; }, 0.45)) << "over within 0.7 s";
        EXPECT_FALSE(behind.IsDead()) << "out of reach";
        Play(1.2);
        EXPECT_NEAR(player.object.LocalScale().x, 1.21f, 0.001f);
        // The next job spawns its fighters at the same places, so these must be gone first, and
        // the frame lets the removal take effect.
        player.object.Destroy();
        behind.object.Destroy();
        Step();
    }
}

TEST_F(WeaponTest, ABotNoticesFightersNearAsFarAsItsWeaponReaches) {
    for (int bot = 0; bot < 12; ++bot) {
        BaseCharacter& fighter = SpawnBot({bot * 3.0f, 0, 0}).Fighter();
        // The test does not choose the job but asks each bot for its own; a dozen bots give
        // several jobs a chance to turn up.
        const Type_Job job = fighter.Job();
        SCOPED_TRACE(static_cast<int>(job));
        // Reach is derived from the size of the weapon's reach mesh, so a new mesh changes the
        // sensing radius with it. The bomber has no such reach and gets a fixed 3.
        const float expected =
            job == Type_Job::Bomberman ? 3 : AttackRange::RangeOfSize(ReachOf(job)->GetBounds().Size());
        EXPECT_NEAR(fighter.mNearRangeCtrl->mCollider->Radius(), expected, 0.01f) << "read before it ever showed";
    }
}

TEST_F(WeaponTest, ARepeatedAttackWaitsForTheLockAfterTheActionWindow) {
    MainCharacter& player = ArmedPlayer(Type_Job::Assasin);
    int swings = 0;
    bool wasAttacking = false;
    for (int frame = 0; frame < 120; ++frame) {
        // Attack is asked for in each frame, like a button held down, and the fighter itself must
        // turn down the requests that come too early.
        player.Attack();
        Step();
        // Counts the moments when IsAttacking turns on. Starts are 0.3 + 0.2 = 0.5 s apart and a
        // swing ends after 0.45 s, so the flag drops in between and two swings cannot run together
        // into one.
        if (player.Fighter().IsAttacking && !wasAttacking) ++swings;
        wasAttacking = player.Fighter().IsAttacking;
    }
    // Each swing lasts 0.45 s; the next may start 0.2 s after its action window closed, at 0.3 s.
    EXPECT_EQ(swings, 4);
}

TEST_F(WeaponTest, OnlyGunnersAndSwordsmenKnockTheBodyAway) {
    for (const Type_Job job : {Type_Job::Gunner, Type_Job::Swordman, Type_Job::Assasin}) {
        SCOPED_TRACE(static_cast<int>(job));
        MainCharacter& player = ArmedPlayer(job);
        BaseCharacter& victim = Target({1.6f, 0, 0});
        // Turned sideways so that the victim's own angle can be told from the direction of the
        // blow.
        victim.setAngle(90);
        Step();
        player.Attack();
        ASSERT_TRUE(PlayUntil([&] { return victim.IsDead(); }, 0.3));
        // Bodies are listed by the killer's job, and the last in the list is the one just laid
        // down.
        const Ref<Object> body =
            Scene::FindComponent<SkinDieManager>()->charDieByJob[static_cast<int>(job)].listObjDie.back();
        // A body that is knocked away faces back towards its killer, half a turn from the killer's
        // angle. The assassin's victim keeps the angle it had.
        const float expected = job == Type_Job::Assasin ? victim.GetCurrAngle() : player.Fighter().GetCurrAngle() + 180;
        // Adding 720 before the remainder brings negative angles into 0 to 360: -90 becomes 630
        // and then 270, just as 270 becomes 990 and then 270.
        EXPECT_NEAR(std::fmod(body->Euler().y + 720, 360.0f), std::fmod(expected + 720, 360.0f), 0.1f);
        player.object.Destroy();
        Step();
    }
}

TEST_F(WeaponTest, TheBomberThrowsThreeBombsThatLieInWaitAndWinItNothing) {
    // This is still the fixture's weapon item. The fighter declared below takes over the same
    // name, so the unlocking has to come first.
    bomber->unlockItem();
    MainCharacter& player = SpawnPlayer();
    BaseCharacter& bomber = player.Fighter();
    // None leaves the choice open, and the weapon just unlocked must be what comes out.
    bomber.SelectWeapon(Type_Job::None);
    ASSERT_EQ(bomber.Job(), Type_Job::Bomberman);
    bomber.StartPlay();
    EXPECT_FALSE(bomber.mRangeAttackCtrl->object.IsActiveSelf()) << "a bomber senses nothing";
    Play(3.4);
    player.Attack();
    // Long enough for the bombs to land. From then on they are kinematic, so physics no longer
    // pushes them about.
    Play(3);
    std::vector<Ref<WeaponBomb>> bombs = Scene::FindComponents<WeaponBomb>();
    ASSERT_EQ(bombs.size(), 3u);
    for (const Ref<WeaponBomb>& bomb : bombs) {
        EXPECT_TRUE(bomb->object.IsActiveSelf());
        EXPECT_TRUE(bomb->mPhysicBody->IsKinematic()) << "it lies where it landed";
        EXPECT_LT(Distance(bomb->object.Position(), bomber.object.Position()), 13) << "within most arenas' fences";
    }
    // The first bomb flies straight ahead along x, which gives the walker below a bomb at a known
    // place.
    const Vec3 ahead = bombs.front()->object.Position();
    EXPECT_NEAR(ahead.z, 0, 0.5f);
    EXPECT_GT(ahead.x, 4);

    // The listener is added after the throw, so the list holds just the sounds that start from
    // here on.
    Template("Sounds", [](Object& root) { BrawlixSoundManager::AddTo(root); }).Instantiate();
    std::vector<std::string> heard;
    Audio::started.Add(arena, [&](const AudioClip& clip, float) { heard.push_back(clip.name); });
    BaseCharacter& walker = Target({ahead.x - 3, 0, ahead.z});
    // Angle 0 leads along +x, so the walker starts 3 short of the bomb and walks into it by
    // itself.
    walker.setMove(0);
    ASSERT_TRUE(PlayUntil([&] { return walker.IsDead(); }, 2));
    EXPECT_FALSE(bombs.front()->object.IsActiveSelf()) << "back in the hand";
    Step(2);
    EXPECT_TRUE(std::ranges::count(heard, "bomb_blast")) << "and heard going off, although it is gone";
    Play(1.2);
    EXPECT_EQ(bomber.currPointGrow, Constant::pointOriginChar) << "bomb kills win nothing";

    player.Attack();
    Step(2);
    EXPECT_FALSE(bombs[1]->object.IsActiveSelf()) << "a new throw takes back what lies about";
}

TEST_F(WeaponTest, ACaptainsGroundEffectGoesBackIntoItsWeaponWhenTheMatchIsCleared) {
    MainCharacter& player = ArmedPlayer(Type_Job::Captain);
    // The weapon is held in a reference of its own, since clearWeapon below takes it off the
    // fighter.
    CharacterWeapon& holder = *player.Fighter().mWeaponCtrl;
    // The catalogue's Captain weapons carry their effect.
    const Ref<WeaponItem> weapon = player.Fighter().currWeaponItem;
    holder.clearWeapon();
    holder.setWeapon(*weapon);
    Object& model = holder.handCaptain->Child(0);
    // A Ref, so that the last check can tell whether the effect was destroyed with the arena.
    const Ref<Object> effect = model.FindChild("Effect");
    ASSERT_TRUE(effect);

    holder.runFxWhenAtk();
    EXPECT_EQ(effect->Parent().Get(), &arena) << "laid on the ground";
    // Has to come before the arena is emptied: the effect is the arena's child while it lies on
    // the ground and would be destroyed with the rest, leaving the pooled weapon without it.
    holder.clearWeapon();
    EXPECT_EQ(effect->Parent().Get(), &model) << "home before the weapon goes back to its pool";
    arena.DestroyChildren();
    Step();
    EXPECT_TRUE(effect) << "it outlives the arena";
}

}  // namespace
}  // namespace brawlix

namespace brawlix {
namespace {

// Eight armed bots in a fenced square.
TEST_F(WeaponTest, ACrowdOfBotsHuntsAndKnocksEachOtherOutWithoutGettingStuck) {
    constexpr float kHalf = 12;
    for (const float side : {-1.0f, 1.0f}) {
        for (const bool alongX : {true, false}) {
            // The two loops give four walls. For side -1 along x, the wall stands at (0, 1, -12)
            // and is 24 long, 2 high and 1 thick.
            Object& fence = arena.AddChild("Fence", alongX ? Vec3(0, 1, side * kHalf) : Vec3(side * kHalf, 1, 0));
            fence.SetLayer(Constant::layerObstacleBound);
            fence.Add<BoxCollider>(alongX ? Vec3(2 * kHalf, 2, 1) : Vec3(1, 2, 2 * kHalf));
        }
    }
    // The player watches from beyond the fence.
    ArmedPlayer(Type_Job::Swordman).object.SetPosition({kHalf + 6, 0, 0});
    std::vector<Ref<BaseCharacter>> bots;
    for (int index = 0; index < 8; ++index) {
        // The bots stand on a circle of radius 8, 45 degrees apart: the first at (8, 0, 0), the
        // second at about (5.66, 0, 5.66).
        const float angle = index * 45 * kDegreesToRadians;
        EnemyCharacter& bot = SpawnBot({std::cos(angle) * 8, 0, std::sin(angle) * 8});
        bot.StartPlay();
        bots.push_back(bot.Fighter());
    }
    // The places start at the origin, 8 away from each bot, so the first look normally counts as a
    // move and starts the clock.
    std::vector<Vec3> lastPlace(bots.size());
    std::vector<double> lastMove(bots.size(), 0);
    auto living = [&] {
        return std::ranges::count_if(bots, [](const Ref<BaseCharacter>& bot) { return !bot->IsDead(); });
    };
    // Without a map a lone survivor may be sent beyond the fence, where it waits.
    for (int second = 0; second < 60 && living() > 1; ++second) {
        Play(1);
        for (size_t index = 0; index < bots.size(); ++index) {
            const BaseCharacter& fighter = *bots[index];
            if (fighter.IsDead()) continue;
            const Vec3 at = fighter.object.Position();
            // The larger of the two offsets is what matters in a square; the plain distance would
            // already exceed 12 near the corners, inside the fence.
            ASSERT_LT(std::max(std::abs(at.x), std::abs(at.z)), kHalf) << "bot " << index << " left the fence";
            // The place is noted only after a move of more than 0.5, so a slow walk still adds up
            // while trembling on the spot does not. A bot last noted at second 3 fails at second
            // 11.
            if (Distance(at, lastPlace[index]) > 0.5f) lastPlace[index] = at, lastMove[index] = second;
            EXPECT_LT(second - lastMove[index], 8) << "bot " << index << " is stuck at second " << second;
        }
    }
    // At least half of the eight must be out, or the bots merely ran about.
    EXPECT_LE(living(), 4) << "they fight";
}

// How long a bot waits with a fighter in reach before it swings: a stupid one dawdles, a smart one is quick, and
// quicker still once few are left.
TEST_F(WeaponTest, AStupidBotWaitsLongerToSwingThanASmartOne) {
    // Far from the origin, where the bots are spawned, so the player does not come into their
    // reach.
    SpawnPlayer({30, 0, 30});
    struct Case {
        bool stupid;
        int smartened;  // 0 left as it is, 1 turned smart, 2 turned smart with few left
        float earliest, latest;
    };
    constexpr float wait = Constant::timeWaitAtkChar;
    // The last range ends below the plain wait, so a bot smartened with few left has to be quicker
    // than it, even with the 0.05 of slack that the checks add.
    for (const Case& c : {Case{true, 0, 2.5f * wait, 4.5f * wait}, Case{false, 0, wait - 0.3f, wait + 0.2f},
                          Case{true, 1, wait - 0.5f, wait + 0.3f}, Case{true, 2, wait - 0.5f, wait - 0.1f}}) {
        // The wait varies within a range, so several draws are held against the same limits.
        for (int draw = 0; draw < 5; ++draw) {
            SCOPED_TRACE(fmt::format("stupid {} smartened {} draw {}", c.stupid, c.smartened, draw));
            EnemyCharacter& bot = SpawnBot({}, TYPE_MAP::COMMON, c.stupid);
            if (c.smartened > 0) bot.setBotSmart(c.smartened == 2);
            bot.StartPlay();
            BaseCharacter& fighter = bot.Fighter();
            // A bot that turned out a bomber gets a Captain's weapon, so that the time measured is
            // that of a swing and not of a throw.
            if (fighter.Job() == Type_Job::Bomberman) fighter.SelectWeapon(Type_Job::Captain);
            Step();
            const double start = Time::Now();
            // Stays -1 if the bot does not swing within 300 frames, which then fails the check
            // against the earliest time.
            double swung = -1;
            for (int frame = 0; frame < 300 && swung < 0; ++frame) {
                // Nobody really stands in reach. The count is written again before each frame, so
                // the bot goes on believing that one fighter is near.
                bot.mCountCharInRange = 1;
                Step();
                if (fighter.IsAttacking) swung = Time::Now() - start;
            }
            EXPECT_GE(swung, c.earliest - 0.05);
            EXPECT_LE(swung, c.latest + 0.05);
            fighter.object.Destroy();
            Step();
        }
    }
}

}  // namespace
}  // namespace brawlix
