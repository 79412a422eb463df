// The loading panel, and the loading and unloading of a mode's root object.
#pragma once

#include <string>
#include <vector>

#include "engine/render/atmosphere.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/fwd.h"
#include "game/startup/modes/game_type.h"

class RealLoading : public Component {
public:
    // Set by the template.
    std::string blockWorldRoot;  // the path of its template
    std::vector<Sky> skybox;     // the first is the runner's and the brawler's
    Ref<ui::BarWidget> bar;
    Ref<ui::Text> lbTip;

    Ref<Object> cacheObject;  // the root of the running mode
    GameType type = GameType::Mortarvale;

    void LoadGame(GameType gameType, bool activePanel);
    void UnloadGame();
    void CancelLoading();
    void Hide();
    // Shows the panel over the way back to the menu, until Hide.
    void Cover();
    bool IsLoading() const { return isLoading_; }
    // Sets light, orientation and banners for the mode.
    void SetUpQuality();

    // Takes the next of the tips that all loading screens share.
    static std::string NextTip();

private:
    void EachFrame() override;
    Routine Load();
    Routine LoadBlockWorld();
    Routine LoadResourceMode();
    // Asks for what the scene shows besides the panel.
    void PrepareShownPictures() const;
    // Until the pictures asked for ahead are on the graphics card, or for at most a second.
    Routine WaitForPictures();
    void MakeRoot(const Template& mode);
    void WaitShowBanner();
    // Once a mode, or the menu, has been on screen for a moment.
    void LetGoOfPicturesLeftBehind();

    bool isLoading_ = false;
    RoutineHandle loadSceneRoutine_;
};
