// Holds the state of the brawler's game, and builds its maps.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace brawlix {

class GameMap;

enum GAME_STATE {
    GS_FIRST = -1,   // nothing is set up
    GS_INITGAME,     // the menu shows over the next match
    GS_PAUSEGAME,    //
    GS_PLAYING,      //
    GS_WAIT_REVIVE,  // the player is down, and is offered a second chance
    GS_GAMEOVER,     //
};

enum class TYPE_MAP { COMMON, TUTORIAL, BONUS };

// For AtCreation: the first copy becomes the instance, and a later one destroys its object.
template <class T>
void ClaimInstance(T& self) {
    if (T::Instance) return self.object.Destroy();
    T::Instance = self;
    self.object.SurviveSceneLoads();
}

class GameBase : public Component {
public:
    static inline Ref<GameBase> Instance;

    std::vector<Template> listTemplateMap;  // by level
    Template TemplateMapBonus1;

    GAME_STATE mStateGame = GS_FIRST;
    GAME_STATE mPreviousStateGame = GS_FIRST;
    Ref<Object> mGameMap;

    void switchStateGame(GAME_STATE state);
    GAME_STATE getStateGame() const { return mStateGame; }
    GAME_STATE getPreviousStateGame() const { return mPreviousStateGame; }
    static bool IsPlaying() { return Instance && Instance->mStateGame == GS_PLAYING; }
    // The bots fight on while the player is down, and after the match has been decided.
    static bool IsFightOn();

    GameMap& createMapByLevel();
    // Never one of the first four.
    GameMap& createRandomMap();
    GameMap& createMapBonus() { return CreateMap(TemplateMapBonus1); }

    void DestroyGameMap();
    void UnloadGame();
    void RestartGame();

private:
    void AtCreation() override { ClaimInstance(*this); }

    GameMap& CreateMap(const Template& map);
};

}  // namespace brawlix
