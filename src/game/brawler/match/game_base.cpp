/*
 * Keeps the current and previous state of the match and builds maps from templates. The public
 * builders choose a template and hand it to CreateMap, which records the new arena in mGameMap for
 * the later teardown. States are set from outside, save that DestroyGameMap falls back to
 * GS_FIRST.
 */
#include "game/brawler/match/game_base.h"

#include "base/log.h"
#include "base/random.h"
#include "game/brawler/match/game_map.h"
#include "game/brawler/match/gameplay_ctrl.h"
#include "game/brawler/prefs_brawlix.h"

namespace brawlix {
namespace {

// They never come back at random.
constexpr int kFirstRandomMap = 4;

}  // namespace

// Only one step of history is kept, so switching twice to the same state makes the previous one
// equal to it.
void GameBase::switchStateGame(GAME_STATE state) {
    mPreviousStateGame = mStateGame;
    mStateGame = state;
}

bool GameBase::IsFightOn() {
    if (!Instance) return false;
    const GAME_STATE state = Instance->mStateGame;
    return state == GS_PLAYING || state == GS_WAIT_REVIVE || state == GS_GAMEOVER;
}

GameMap& GameBase::createMapByLevel() {
    // Levels count from 1, and those past the end repeat the last map: with 5 templates, level 9
    // clamps to 5 and gives index 4. The list must not be empty.
    const int index = std::clamp(PrefsBrawlix::LevelGame(), 1, static_cast<int>(listTemplateMap.size())) - 1;
    return CreateMap(listTemplateMap.at(index));
}

GameMap& GameBase::createRandomMap() {
    const int count = static_cast<int>(listTemplateMap.size());
    // The upper end is exclusive. With only 3 maps the lower end drops to 2, so the last one is
    // picked.
    return CreateMap(listTemplateMap.at(Random::Range(std::min(kFirstRandomMap, count - 1), count)));
}

GameMap& GameBase::CreateMap(const Template& map) {
    Object& made = map.Instantiate({.parent = object.Parent(), .position = Vec3{}, .rotation = Quat(1, 0, 0, 0)});
    made.SetLocalScale(1);
    made.SetLocalPosition({});
    mGameMap = made;
    return *made.Get<GameMap>();
}

void GameBase::DestroyGameMap() {
    if (mGameMap) mGameMap->Destroy();
    mGameMap = {};
    switchStateGame(GS_FIRST);
}

void GameBase::UnloadGame() {
    // Unlike DestroyGameMap, this leaves mGameMap and the state untouched.
    if (mGameMap) mGameMap->Destroy();
}

void GameBase::RestartGame() {
    Log::Info("vao reset");
    if (GameplayCtrl::Instance) GameplayCtrl::Instance->restartNewGame();
}

}  // namespace brawlix
