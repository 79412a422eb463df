// A fixture that enters the block world and stands the player on a floor high above the landscape, looking along +z.
#pragma once

#include "engine/physics/physics_body.h"
#include "engine/scene/object.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/player/player.h"
#include "game/creatures/player/player_controller.h"
#include "game/startup/modes/application_manager.h"
#include "game/startup/pages/popup_manager.h"
#include "game/world/block_world.h"
#include "game/world/environment/vantrel_environment.h"
#include "support/game_test.h"

class PlayerTest : public GameTest {
protected:
    // The cell of the player's feet.
    static constexpr Vector3i kHome{442, 90, 606};

    // Enters through the menu, then lays a floor 13 cells wide whose top is at height 0. A test
    // therefore starts with its feet at about 0, 0, 0.
    void SetUp() override {
        Run("standin consent accept\nset FirstEnter 2\nset FirstGift 0\ninclude screens/no_calendar.steps\nlaunch");
        Run("until tappable @UIWellcome/Mortarvale\ntap @UIWellcome/Mortarvale");
        AwaitWorld();
        World().BuildAround(kHome, 2);
        Fill({-6, -1, -6}, {6, -1, 24}, 1);
        StandAt({});
    }

    void AwaitWorld() {
        ASSERT_TRUE(PlayUntil([] { return Player::Instance && !ApplicationManager::Instance->IsLoading(); }));
        // The pause gives popups time to open, so that the loop can close them all.
        Play(1);
        while (PopupManager::HasPopup()) PopupManager::GetCurrentPopup()->Hide();
    }

    // Does not wait for the world, so that a test can also look at the time before it is ready;
    // otherwise AwaitWorld should follow.
    void LoadWorldAgain() {
        ApplicationManager::Instance->UnloadGame();
        Step(2);
        ApplicationManager::Instance->OnLoadGame(GameType::Mortarvale);
    }

    // These count from kHome.
    void Put(Vector3i cell, int block) { Fill(cell, cell, block); }
    // Both corners are included: CubeLoop stops short of its end, hence the added One.
    void Fill(Vector3i first, Vector3i last, int block) {
        Vector3i::CubeLoop(kHome + first, kHome + last + Vector3i::One,
                           [&](Vector3i cell) { World().VoxelPlace(cell, BlockDef::Get(block).visibleDefinition); });
        Step(5);
    }
    void StandAt(Vector3i cell) {
        Step(2);
        // Feet takes 0.85 off the height, so the player starts 0.25 above the cell and settles
        // during the Play below. The view is reset as well, so a test must turn it after this
        // call.
        Me().object.SetPosition(Vec3(kHome + cell) + Vec3(0.5f, 1.1f, 0.5f));
        Me().m_RigidBody->SetVelocity({});
        Eye().SetAngles({});
        Play(0.6);
    }
    // Standing in the middle of the home cell, at 442.5, 90.85, 606.5, gives 0, 0, 0.
    static Vec3 Feet() { return Me().object.Position() - Vec3(kHome) - Vec3(0.5f, 0.85f, 0.5f); }

    // The greatest height of the feet in this time.
    float PeakWithin(double seconds) {
        // The condition below is false at every check, so PlayUntil runs for the full time and
        // only samples the height.
        float peak = Feet().y;
        (void)PlayUntil([&] { return peak = std::max(peak, Feet().y), false; }, seconds);
        return peak;
    }

    // Looked up at each call, because loading the world again replaces the player.
    static Player& Me() { return *Player::Instance; }
    static PlayerController& Controller() { return *PlayerController::Instance; }
    static PersonCamera& Eye() { return *PersonCamera::Instance; }
    static VantrelEnvironment& World() { return *VantrelEnvironment::instance; }
};
