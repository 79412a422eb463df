// The main scene's manager: it moves between the main menu and the game modes, and paces the interstitials that buttons
// ask for.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "game/startup/modes/game_type.h"

class Camera;
class RealLoading;
class Texture;

class ApplicationManager : public Component {
public:
    static inline Ref<ApplicationManager> Instance;

    // Set by the scene.
    Ref<Texture> voxelTexture;
    Ref<RealLoading> realLoading;
    Ref<Object> fireTransition;
    Ref<Object> teleportTransition;

    // Time::Now() at the last paced interstitial.
    double preShowAdsTime = 0;

    // Shows the main menu.
    void OnShowWelcome();
    // Ignored while another load runs.
    void OnLoadGame(GameType gameType, bool activePanel = true);
    // Destroys the running mode; with `isCancel` it also ends a load.
    void UnloadGame(bool isCancel = false);
    bool IsLoading() const;
    // The root of the running mode: what is put under it goes when the mode is left. Empty in the menu.
    static Ref<Object> ModeRoot();

    // Offers an interstitial, and notes the time when one is shown. Without a level, the rules for the player's level
    // decide whether one is due.
    void ShowFull(std::string_view where, std::optional<int> adLevel = {});
    // The same, when enough time has passed since the last.
    void ShowFullIfDelay(std::string_view where);
    void onSubDaily(std::string_view skuid, int dayrcv);
    // Warns the player, and gives true, when the disk is nearly full.
    static bool CheckFullDisk();

    void TeleportTransition();
    void FireTransition();

    // The one that draws last.
    static Ref<Camera> GetCamera();
    // A build switch.
    static constexpr bool isGameYorvent() { return true; }
    static int TypeMap();

private:
    void ShowWelcome();
    void AtCreation() override;
    void AtStart() override;
    void EachFrame() override;
};
