// Plays the city chain from a fresh profile, paying for everything out of what the game hands out.
#include "base/text.h"
#include "engine/physics/collider.h"
#include "game/creatures/actors/actor_manager.h"
#include "game/creatures/actors/scene_object_manager.h"
#include "game/creatures/city/player_car.h"
#include "game/creatures/player/player_controller.h"
#include "game/creatures/weapons/gun.h"
#include "game/village/buildings/building_manager.h"
#include "game/village/rewards/ui_level_up.h"
#include "quests_test.h"

namespace {

using Task = KRVAchievement::Type;

// Each helper that takes a task goes through Do, which keeps the order of the chain, so none of
// them can be used for a task that is not current. Positions here are world cells.
class ChainWalkTest : public QuestsTest {
protected:
    // Repeats the deed until the current task, which must be this one, is done; then claims it.
    void Do(Task task, const std::function<void()>& deed) {
        SCOPED_TRACE(NameOf(task));
        const KRVAchievement::Data& current = *Chain().currentQuest();
        // Throws to end the whole test, because deeds done for the wrong task would only cause
        // misleading failures later.
        if (current.id != task) throw std::logic_error(NameOf(current.id) + " is still open");
        // A deed may cover just part of a task, such as one lap of a distance, so it is repeated.
        // The limit keeps a deed that has no effect from looping forever.
        for (int tries = 0; tries < 40 && !current.IsDone(); ++tries) deed();
        Run("tap @CityQuest\ntap \"Tap to claim\"");
    }
    void Do(Task task, const std::string& lines) {
        Do(task, [&] { Run(lines); });
    }

    // Raises the newest site block by block, and takes its gains.
    void Raise() {
        BuildingManager& buildings = *BuildingManager::Instance;
        // Takes the last building in the list, so Raise has to come right after the deed that laid
        // the site. If a block cannot be placed, the assertion in the loop leaves the function and
        // the loop does not run on.
        const BuildingPtr site = buildings.Buildings().back();
        buildings.Find(site->From, /*isCheckBuildingCube=*/true);
        while (!site->Finish()) ASSERT_NE(buildings.PlaceBuildingBlock(site->BuildingCubes.at(0), site), 0);
        Run("wait 1.1\ntap @UIBuildingFinish/Claim\nwait 0.5");
        // The gains may or may not pass a level, so this popup is claimed only if it is there.
        if (PopupManager::HasPopup<UILevelUp>()) Run("tap @UILevelUp/Claim");
    }

    // On the open meadow.
    void Build(Task task, int x) {
        // The task is done and claimed once the site is laid. Raising the building comes
        // afterwards and is not part of the deed.
        Do(task, [&] {
            Run(Format(R"(stand {0},28,570
                          tap @UIInGame/Build
                          tap "{1}"
                          tap @Detail/BuildButton
                          tap @Buttons/Build
                          wait 1)",
                       x, KRVAchievement::AwaitedBuilding(task)));
        });
        Raise();
    }

    // A strip of floor in the sky, with nobody on it.
    void GoToStrip() { Run("stand 446,61,602\nlook 446,62,650"); }

    // In front of the player, on the strip.
    Ref<Object> Summon(std::string_view name) {
        GoToStrip();
        Object& creature = *SceneObjectManager::Instance()->Obtain(name);
        creature.SetParent(ActorManager::Instance->object);
        // This is on the strip's surface, 4.5 units further along z than where GoToStrip puts the
        // player.
        creature.SetPosition({446.5f, 61, 606.5f});
        // Marks the middle of the collider with a fixed name, so that scripts can tap any creature
        // as @Summoned. Meet and Hunt destroy the creature afterwards, which keeps the name
        // unique.
        creature.AddChild("Summoned", creature.Get<BoxCollider>()->Center());
        Play(0.2);
        return creature;
    }

    void Meet(Task task, std::string_view name, const std::string& lines) {
        const Ref<Object> person = Summon(name);
        Do(task, lines);
        person->Destroy();
    }

    void Hunt(Task task, std::string_view name) {
        const Ref<Object> prey = Summon(name);
        Do(task, [&] {
            Run("press @UIInGame/Attack");
            for (int frame = 0; frame < 60; ++frame, Step()) {
                // Holds it before the muzzle.
                const Object& gun = PlayerController::Instance->crGun->object;
                // The position is the creature's origin, so the collider's centre is subtracted to
                // bring its middle 3 units out along the gun's -Up. This is repeated each frame,
                // as both can move.
                prey->SetPosition(gun.Position() - gun.Up() * 3.0f - prey->Get<BoxCollider>()->Center());
            }
            // Lets go at the end of each try, so that the next one begins with a fresh press.
            Run("release");
        });
        prey->Destroy();
    }

    // Up and down the strip.
    void Gallop() { GoToStrip(), Run("key W 4"); }
};

TEST_F(ChainWalkTest, EveryTaskCanBeDoneWithoutBuyingAnything) {
    // Keeps the ads and the playtime gifts out of the way.
    Run("standin ads nofill\nset online_gift_step \"99999,99999,99999,99999,99999\"");
    // These steps have to leave the workshop's site laid, since the deed below only waits and
    // Raise then finishes that site.
    Run("include quests/egg_task.steps");
    Do(Task::BuildWorkShop, "wait 0.1");
    Raise();
    Do(Task::BuildWell, R"(until text "Click build button!"
                           tap @Build
                           until text "Select well house!"
                           tap "Well"
                           until text "Click building a house!"
                           tap @Detail/BuildButton
                           tap @Buttons/Build
                           wait 1)");
    Raise();

    // Lays the strip that GoToStrip stands on: blocks at height 60 have their top at 61. It has to
    // exist before the first Gallop.
    Run("fill 440,60,598 452,60,680 1\ntap @UIInGame/Run");
    Do(Task::Run100m, [this] { Gallop(); });
    int cell = 0;
    const auto nextCell = [&](int y) {
        // Goes through ten cells in x and then moves on 4 in z: cell 12 gives x 443, z 674. Each
        // try thus gets a cell that no earlier try has changed. The player is moved there before
        // the caller's tap runs.
        const int x = 441 + cell % 10, z = 670 + cell / 10 * 4;
        ++cell;
        Run(Format("stand {0},61,{1}\nlook {0},{3},{2}", x, z - 2, z, y));
        return Format("face {0},{1},{2} top", x, y, z);
    };
    Do(Task::UseBlock, [&] { Run("carry 2\ntap " + nextCell(60)); });
    // Starting over leads back to the cells just built on, now at height 61, where the placed
    // blocks are.
    cell = 0;
    Do(Task::RecoverBlock, [&] { Run("hold " + nextCell(61) + " 1.5"); });
    Meet(Task::InteractPlayer, "human", "tap @Summoned\nwait 2\ntap @Interact/Hug\nwait 3\ntap @Interact/Bye\nwait 1");
    Build(Task::BuildFarm, 380);
    Do(Task::UseAnimal, "stand 400,28,590\nlook 400,27,593\ncarry Animal-niu\ntap face 400,27,593 top");
    Do(Task::Teleport, "tap @Errands/Map\nwait 1\ntap point 405.5,28,590.5\ntap \"GO!\"\nwait 4");
    Meet(Task::ShakeHand, "human", "tap @Summoned\nwait 2\ntap @Interact/Shake\nwait 3\ntap @Interact/Bye\nwait 1");

    Run("stand 494,28,607\nlook 494,28,602\nwait 1\nkey W 0.6\nwait 1\ntap @JoinCar\nuntil tappable @Drive");
    Do(Task::Drive500m, [this] {
        Object& car = PlayerController::Instance->currentCar->object;
        // Each try puts the car back at the start of the strip, facing along it, so repeated
        // drives do not run off the end.
        car.SetPosition({446, 61.2f, 602});
        car.SetEuler({});
        Run("hold @Drive 3\nhold @Brake 1");
    });
    // The button that got the player into the car is tapped again to get out, before building goes
    // on on foot.
    Run("tap @JoinCar");
    Build(Task::BuildSmallHouse, 395);

    Do(Task::BuyGun, "tap @UIInGame/Shop\ntap @Guns\ntap @OutfitPage/Buy\ntap @UIShop/Close");
    Hunt(Task::AttackAnimal, "niu");
    Hunt(Task::AttackPlayer, "human");
    Hunt(Task::AttackPlonko, "Plonko");
    Do(Task::OwnMount, "tap @UIInGame/Shop\ntap @Tabs/Mounts\ntap @piglet/Buy\ntap @UIShop/Close");
    Do(Task::OwnHouse, R"(stand 639,28,612
                          wait 1
                          key W 0.1
                          until text "Buy this area to build here"
                          tap @BuyHouse
                          tap @UIPreviewHouse/Buy
                          wait 1
                          tap @UIPreviewHouse/Close)");
    // The tapped face puts the block in cell 638,28,614. The fill with 0 empties that cell again,
    // so that the next try finds the face free.
    Do(Task::DecoHouse, R"(stand 638,28,612
                           look 638,27,614
                           carry 2
                           tap face 638,27,614 top
                           fill 638,28,614 638,28,614 0)");
    Run("tap @UIInGame/Ride");
    // Sets the running state for each lap, then covers the distance on the mount called up by the
    // tap above.
    Do(Task::RidingAnimal300m, [this] {
        PlayerController::Instance->SetState(PlayerController::MoveState::Run);
        Gallop();
    });
    Build(Task::BuildModernHouse, 410);
    // The card disappears only after the last task, so this confirms that the chain is finished.
    Run("expect no object CityQuest");
}

}  // namespace
