// The match controller's keys, touches and off-screen arrows.
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "game/brawler/bots/enemy_character.h"
#include "game/brawler/fighter/base_character.h"
#include "game/brawler/fighter/main_character.h"
#include "game/brawler/match/game_mnger.h"
#include "game/brawler/match/gameplay_ctrl.h"
#include "game/brawler/pickups/item_pickups.h"
#include "game/brawler/prefs_brawlix.h"
#include "game/creatures/player/game_joystick.h"

namespace brawlix {
namespace {

constexpr int kMostBotArrows = 3;

}  // namespace

// The level keys work in every state. The rest waits for play, so the rune cooldown stands still
// in menus and while the player is down.
void GameplayCtrl::EachFrame() {
    ReadLevelKeys();
    if (!GameBase::IsPlaying()) return;
    ReadFightKeys();
    timeDelayCreateItem -= Time::Delta();
    PointArrows();
}

void GameplayCtrl::ReadLevelKeys() {
    int change = 0;
    if (Input::KeyPressed(Key::L)) {
        change = 1;
    } else if (Input::KeyPressed(Key::K)) {
        change = -1;
    }
    if (change == 0) return;
    // The level never goes below the first, which has the first map.
    PrefsBrawlix::SetLevelGame(PrefsBrawlix::LevelGame() + change);
    // Without a GameMnger the new level is stored all the same, and the next initMap picks it up.
    if (!GameMnger::Instance) return;
    GameMnger::Instance->ClosePopups();
    // Restart would return early in GS_INITGAME and keep a map of the old level. The popups are
    // closed first because StartNewMatch leaves them as they are.
    GameMnger::Instance->StartNewMatch();
}

void GameplayCtrl::ReadFightKeys() {
    if (Input::KeyPressed(Key::Space)) handleTouchAttack();
    struct Direction {
        Key key, other;
        float angle;
    };
    static constexpr Direction kDirections[] = {
        {Key::A, Key::Left, 180}, {Key::D, Key::Right, 0}, {Key::W, Key::Up, 90}, {Key::S, Key::Down, 270}};
    // The first held direction in the table wins and ends the search, so there are no diagonals: A
    // with W moves at 180.
    for (const Direction& direction : kDirections) {
        if (Input::KeyHeld(direction.key) || Input::KeyHeld(direction.other)) {
            isUseKB = true;
            if (_mainCharacter) _mainCharacter->touchMove(direction.angle);
            return;
        }
    }
    // The exchange sends touchEnd just once after the keys are let go. When no key was in use it
    // sends nothing, so a joystick move is not cut short.
    if (std::exchange(isUseKB, false) && _mainCharacter) _mainCharacter->touchEnd();
}

void GameplayCtrl::PointArrows() {
    const Ref<BaseCharacter> player = GetPlayer();
    if (!player) return;
    const Vec3 from = player->object.LocalPosition();
    for (const Ref<ItemPower>& rune : listItemRune) {
        if (rune) rune->setDirectVsMain(from);
    }
    int shown = 0;
    for (const Ref<EnemyCharacter>& bot : _listEnemy) {
        if (!bot) continue;
        if (shown < kMostBotArrows) {
            // Only a bot that returns true uses up one of the three places; once they are gone,
            // later bots are hidden.
            shown += bot->setDirectVsMain(from) ? 1 : 0;
        } else {
            bot->hideDirect();
        }
    }
}

void GameplayCtrl::handleTouchAttack() {
    if (GameBase::IsPlaying() && _mainCharacter) _mainCharacter->Attack();
}

void GameplayCtrl::handleTouchMove() {
    // Joystick events can arrive in any state, so the handlers test for play themselves.
    if (GameBase::IsPlaying() && _mainCharacter && joystick) _mainCharacter->touchMove(joystick->angle);
}

void GameplayCtrl::handleTouchFinish() {
    if (GameBase::IsPlaying() && _mainCharacter) _mainCharacter->touchEnd();
}

void GameplayCtrl::turnJoystick(bool on) {
    if (joystick) joystick->object.SetActive(on);
}

}  // namespace brawlix
