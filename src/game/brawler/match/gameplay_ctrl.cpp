/*
 * Takes a match from an empty arena to its end and on to the next. initMap picks the map and
 * spawns the fighters in GS_INITGAME; SelectMainWeapon, setCamStartFollow and StartGame then lead
 * to GS_PLAYING. The last bot's fall, or the clock on a bonus map, ends in onGameWin, while the
 * player's fall waits for a revival. restartNewGame clears the arena before it calls initMap
 * again. currTypeMap, settled before the fighters are spawned, steers the number of bots, the HUD,
 * the music and the way to win.
 */
#include "game/brawler/match/gameplay_ctrl.h"

#include <algorithm>

#include "base/random.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "game/ads_ingame/boards/ad_canvas_helper.h"
#include "game/brawler/bots/enemy_character.h"
#include "game/brawler/companions/crown_rank_top.h"
#include "game/brawler/fighter/base_character.h"
#include "game/brawler/fighter/fighter_template.h"
#include "game/brawler/fighter/main_character.h"
#include "game/brawler/items/hat_manager.h"
#include "game/brawler/items/pet_manager.h"
#include "game/brawler/items/skin_die_manager.h"
#include "game/brawler/items/weapon_manager.h"
#include "game/brawler/match/camera_ctrl.h"
#include "game/brawler/match/game_map.h"
#include "game/brawler/match/game_mnger.h"
#include "game/brawler/match/pooling_object.h"
#include "game/brawler/pickups/item_pickups.h"
#include "game/brawler/prefs_brawlix.h"
#include "game/brawler/screens/hud/layout_play.h"
#include "game/brawler/screens/hud/parent_bot_direct.h"
#include "game/brawler/screens/main_screen_ctrl.h"
#include "game/brawler/screens/menu.h"
#include "game/brawler/sound_manager.h"
#include "game/creatures/player/game_joystick.h"

namespace brawlix {
namespace {

constexpr int kTutorialLevel = 1;
constexpr int kLastLevelWithoutCrates = 2;
constexpr int kLevelStartingInTheMiddle = 3;
constexpr int kLastLevelOfItsOwnMap = 10;
constexpr int kLevelSharpeningBots = 7;
constexpr int kFewBotsLeft = 4;
constexpr float kWinMusicDelay = 0.25f;
constexpr float kWinPopupDelay = 1;
constexpr float kRuneCooldownRefusing = 4;
constexpr float kRuneCooldownLongest = 10;
constexpr Vec3 kFacing{0, 90, 0};
constexpr float kBoardClickReachOff = 20;

GameBase& Base() { return *GameBase::Instance; }

}  // namespace

// ---- Start-up

void GameplayCtrl::AtEnable() {
    for (const Ref<MeshRenderer>& sky : {skyMeshRender, skyMeshRender2}) {
        if (!sky || sky->materials.empty()) continue;
        Material& material = sky->OwnMaterial();
        material.SetColor("_Color", kWhite);
        material.SetFloat("_FogNear", 0);
    }
}

void GameplayCtrl::AtStart() {
    if (templateFxWin) {
        mFxWin = templateFxWin.Instantiate({.parent = object});
        ParkVictoryEffect();
    }
    initMap();
    if (joystick) {
        joystick->FingerMove.Add(this, [this](ui::PointerEvent&) { handleTouchMove(); });
        joystick->FingerUp.Add(this, [this](ui::PointerEvent&) { handleTouchFinish(); });
    }
}

// Takes the effect back under this object with a neutral pose after Victory has been given it. The
// parent is set first, because the pose that follows is local to it.
void GameplayCtrl::ParkVictoryEffect() {
    if (!mFxWin) return;
    mFxWin->SetActive(false);
    mFxWin->SetParent(object, Keep::LocalPose);
    mFxWin->SetLocalEuler({});
    mFxWin->SetLocalPosition({});
    mFxWin->SetLocalScale(1);
}

// ---- From one match to the next

void GameplayCtrl::initMap() {
    // The firework source is kept between matches: paused here and played again by the next
    // onGameWin.
    if (soundFirework) soundFirework->Pause();
    PlayMusic(&BrawlixSoundManager::musicBgMain);
    Base().switchStateGame(GS_INITGAME);
    if (const Ref<MainScreenCtrl> screens = MainScreenCtrl::Instance()) screens->ShowScreenMain();

    // Only a first choice: ChooseMap may replace it with BONUS, even on level 1. Otherwise level 1
    // is the tutorial and level 2 onward is common.
    currTypeMap = PrefsBrawlix::LevelGame() <= kTutorialLevel ? TYPE_MAP::TUTORIAL : TYPE_MAP::COMMON;
    // Cleared before ChooseMap, which sets the real time when it picks a bonus map.
    currTimePlayMapBonus = 0;
    // Must come before initCharacter, since SpawnFighter puts each fighter on mMapGame.
    mMapGame = ChooseMap();
    initCharacter();
    const Ref<CameraCtrl> rig = CameraCtrl::Instance();
    if (rig && GetPlayer()) rig->frameMenu(*GetPlayer(), getListBaseChar());

    countBotKill = 0;
    attackPerfect = false;
    timeDelayCreateItem = 0;
    checkDupTypeItem = 0;

    // The map that clearMapToNewGame hid is destroyed only now, when its successor stands. A
    // restart queues one map and this removes one, so the list does not grow.
    if (!_listMapOld.empty()) {
        if (_listMapOld.front()) _listMapOld.front()->Destroy();
        _listMapOld.erase(_listMapOld.begin());
    }
}

// A due bonus map goes before the level's own. The new countdown is 5 to 8, and only ordinary wins
// lower it: after a draw of 5, five such wins bring it to 0 and the next map is a bonus one.
// Levels up to 10 have their own maps, and later ones get a random map.
GameMap& GameplayCtrl::ChooseMap() {
    const int level = PrefsBrawlix::LevelGame();
    if (PrefsBrawlix::countdownToMapBonus() <= 0) {
        currTypeMap = TYPE_MAP::BONUS;
        PrefsBrawlix::SetCountdownToMapBonus(Random::Range(5, 9));
        GameMap& map = Base().createMapBonus();
        const Ref<MainScreenCtrl> screens = MainScreenCtrl::Instance();
        if (screens && screens->LayoutMain) screens->LayoutMain->setLevelBonus();
        currTimePlayMapBonus = Constant::secondPlayMapBonus;
        if (LayoutPlay* hud = MainScreenCtrl::Hud()) hud->setTimePlayBonus(Constant::secondPlayMapBonus);
        return map;
    }
    if (level > kLastLevelOfItsOwnMap) return Base().createRandomMap();
    GameMap& map = Base().createMapByLevel();
    if (level <= kLastLevelWithoutCrates) map.hideBreakObj();
    return map;
}

// The level tests come before the bonus test, so a bonus map on level 3 has 8 bots, not 20.
// Ordinary maps from level 4 vary by up to two either way round totalMaxBot.
int GameplayCtrl::CountBots(int level) const {
    if (level <= 1) return 3;
    if (level == 2) return 5;
    if (level == 3) return 8;
    if (currTypeMap == TYPE_MAP::BONUS) return 20;
    return Constant::totalMaxBot + Random::Range(-2, 3);
}

// Needs mMapGame to be set. The fighter joins the land first, as its position is local to it, and
// the factor (1, 0, 1) drops the height: (3, 2, -4) becomes (3, 0, -4).
Object& GameplayCtrl::SpawnFighter() {
    Object& fighter = PoolingObject::GetObjectFree(templateCharacter);
    mMapGame->addToLand(fighter);
    fighter.SetLocalPosition(mMapGame->getRandomPosInit() * Vec3(1, 0, 1));
    if (const Ref<BaseCharacter> body = fighter.Get<BaseCharacter>(); body && body->transfChar) {
        body->transfChar->SetLocalEuler(kFacing);
    }
    return fighter;
}

void GameplayCtrl::initCharacter() {
    const int level = PrefsBrawlix::LevelGame();
    Object& player = SpawnFighter();
    _mainCharacter = player.Add<MainCharacter>();
    // Replaces the random place that SpawnFighter has just given.
    if (level == kLevelStartingInTheMiddle) player.SetLocalPosition({});

    _listEnemy.clear();
    const int count = CountBots(level);
    if (currTypeMap != TYPE_MAP::BONUS) {
        // A bonus map is won by time, so its HUD gets no number of bots to beat.
        if (LayoutPlay* hud = MainScreenCtrl::Hud()) hud->setTotalBot(count);
    }
    // The cast cuts the fraction off: 20 bots times 0.5 to 0.7 gives 10 to 14. Up to level 10 the
    // next line draws a larger share instead, so 5 bots on level 2 have 3 or 4 stupid ones.
    int stupid = static_cast<int>(Random::Range(0.5f, 0.7f) * count);
    if (level <= kLastLevelOfItsOwnMap) stupid = static_cast<int>(Random::Range(0.7f, 0.85f) * count);

    const std::vector<std::string> names = Constant::getRandNamePlayer(count);
    if (const Ref<WeaponManager> weapons = WeaponManager::Instance()) weapons->setListWeaponForBot();
    if (const Ref<HatManager> hats = HatManager::Instance()) hats->setListHatFree();
    // The first bots in the list are the stupid ones: with stupid at 3 of 5, bots 0 to 2 are, and
    // 3 and 4 are not. names must hold at least count entries.
    for (int i = 0; i < count; ++i) {
        Object& fighter = SpawnFighter();
        auto& bot = fighter.Add<EnemyCharacter>();
        _listEnemy.push_back(bot);
        bot.InitBot(i < stupid, names[i], currTypeMap);
    }
}

void GameplayCtrl::restartNewGame() {
    AdCanvasHelper::FreeAll();
    AdCanvasHelper::InitClick(false, kBoardClickReachOff, "");
    clearMapToNewGame();
    initMap();
}

// Returns the arena's contents and hides its map, but builds nothing; initMap must follow before
// there is a player or a bot again.
void GameplayCtrl::clearMapToNewGame() {
    ParkVictoryEffect();
    Tweens::KillAll();
    if (const Ref<PetManager> pets = PetManager::Instance()) pets->freeAllPet();

    // Walks a copy, so that a bot which changes _listEnemy while it is freed cannot upset the
    // loop. The player is freed before _mainCharacter is emptied, because GetPlayer reads it.
    for (const Ref<EnemyCharacter>& bot : std::vector(_listEnemy)) {
        if (bot) bot->object.Get<BaseCharacter>()->FreeObject();
    }
    _listEnemy.clear();
    if (const Ref<BaseCharacter> player = GetPlayer()) player->FreeObject();
    _mainCharacter = {};

    // The exchange empties the member before the first rune is freed, so nothing that happens in
    // freeObj can disturb this loop. The coins go the same way.
    for (const Ref<ItemPower>& rune : std::exchange(listItemRune, {})) {
        if (rune) rune->freeObj();
    }
    for (const Ref<ItemCoin>& coin : std::exchange(listCoin, {})) {
        if (coin) coin->freeObj();
    }

    if (const Ref<SkinDieManager> bodies = SkinDieManager::Instance()) bodies->freeAllObj();
    if (CrownRank) CrownRank->hide();
    if (mMapGame) {
        mMapGame->freeTeleportHole();
        // Hidden rather than destroyed: initMap destroys it after the new map is made.
        mMapGame->object.SetActive(false);
        _listMapOld.push_back(mMapGame->object);
    }
    // Left running, the count would reach onGameWin in the middle of a later match.
    bonusTimer_.Stop();
}

void GameplayCtrl::ResetItemMain() {
    if (_mainCharacter) _mainCharacter->resetItem();
}

// ---- From the menu to the fight

void GameplayCtrl::SelectMainWeapon() {
    // Without a player the whole step is skipped, sounds included. The tutorial fixes the weapon
    // to Captain, and the other maps pass None.
    const Ref<BaseCharacter> player = GetPlayer();
    if (!player) return;
    player->SelectWeapon(currTypeMap == TYPE_MAP::TUTORIAL ? Type_Job::Captain : Type_Job::None);
    if (const Ref<MainScreenCtrl> screens = MainScreenCtrl::Instance(); screens && player->currWeaponItem) {
        screens->ShowPopupSelectJob(*player->currWeaponItem);
    }
    if (BrawlixSoundManager::Instance) BrawlixSoundManager::Instance->stopSoundBG();
    PlayEffect(&BrawlixSoundManager::effSelectWeapon);
}

void GameplayCtrl::setCamStartFollow() {
    const Ref<BaseCharacter> player = GetPlayer();
    const Ref<CameraCtrl> camera = CameraCtrl::Instance();
    // The camera calls StartGame when it arrives. If the player, the camera or the point to follow
    // is missing there is no such call, so the match starts at once instead of staying in
    // GS_INITGAME.
    if (player && camera && player->posCamFollow) {
        camera->setMoveFollow(*player->posCamFollow, player->object.Position(), Bind(this, &GameplayCtrl::StartGame));
    } else {
        StartGame();
    }
    if (const Ref<MainScreenCtrl> screens = MainScreenCtrl::Instance()) screens->ShowScreenPlay();
    if (LayoutPlay* hud = MainScreenCtrl::Hud()) hud->ResetUI(currTypeMap == TYPE_MAP::BONUS);
}

void GameplayCtrl::StartGame() {
    // The state changes before any fighter's StartPlay, so that whatever they do there already
    // finds the match playing.
    Base().switchStateGame(GS_PLAYING);
    if (_mainCharacter) _mainCharacter->StartPlay();
    LayoutPlay* hud = MainScreenCtrl::Hud();
    if (hud && hud->ParentBotDirect && _mainCharacter) {
        if (const Ref<CameraCtrl> camera = CameraCtrl::Instance(); camera && camera->cameraMain) {
            const Vec3 onScreen = camera->cameraMain->WorldToScreen(_mainCharacter->object.Position());
            // The player's place on the screen becomes the origin for the arrows; the depth in z
            // is dropped.
            hud->ParentBotDirect->ResetPosOrigin({onScreen.x, onScreen.y});
        }
    }
    for (const Ref<EnemyCharacter>& bot : std::vector(_listEnemy)) {
        if (bot) bot->StartPlay();
    }
    if (hud) hud->setStartGame(static_cast<int>(Constant::timeProtectCharacter), currTypeMap == TYPE_MAP::COMMON);
    if (hud && currTypeMap == TYPE_MAP::TUTORIAL) hud->showPanelTut();
    if (BrawlixSoundManager::Instance) BrawlixSoundManager::Instance->stopSoundEff();

    if (currTypeMap == TYPE_MAP::BONUS) {
        PlayMusic(&BrawlixSoundManager::musicBgPlayBonus);
        if (const Ref<BaseCharacter> player = GetPlayer()) player->setLevelBonus();
        // An earlier count is stopped first, as two at once would take the time off twice as fast.
        bonusTimer_.Stop();
        bonusTimer_ = Start(countTimePlayBonus());
    } else {
        PlayMusic(&BrawlixSoundManager::musicBgPlay);
        // This branch also serves the tutorial, where checkLeaderBoard returns at once.
        checkLeaderBoard(true);
    }
}

// Counts the game's own time, once a frame, so that a slow frame takes off only as long as it lasted.
Routine GameplayCtrl::countTimePlayBonus() {
    // The bonus time starts only after the protection ends, so the player gets all of it with
    // fighters that can be hit.
    co_await Seconds(Constant::timeProtectCharacter);
    while (true) {
        co_await NextFrame();
        currTimePlayMapBonus -= Time::Delta();
        // The last step usually overshoots: 0.01 s left less a frame of 0.016 s is -0.006, which
        // the HUD is shown as 0.
        if (LayoutPlay* hud = MainScreenCtrl::Hud()) hud->updateProgressBonus(std::max(currTimePlayMapBonus, 0.0f));
        if (currTimePlayMapBonus <= 0) break;
    }
    // Running out of time is the win on a bonus map, however many bots are left.
    onGameWin();
}

// ---- The fight

Ref<BaseCharacter> GameplayCtrl::GetPlayer() const {
    // MainCharacter and BaseCharacter sit on the same object. The result is empty between clearing
    // and spawning, but a player who is down is still returned.
    return _mainCharacter ? _mainCharacter->object.Get<BaseCharacter>() : Ref<BaseCharacter>();
}

std::vector<Ref<BaseCharacter>> GameplayCtrl::getListBaseChar() const {
    std::vector<Ref<BaseCharacter>> living;
    for (const Ref<EnemyCharacter>& bot : _listEnemy) {
        // Bots need no IsDead test, because botBeDamage takes a fallen one off the list. The
        // player stays in _mainCharacter when down and is tested below.
        if (bot) living.push_back(bot->object.Get<BaseCharacter>());
    }
    if (const Ref<BaseCharacter> player = GetPlayer(); player && !player->IsDead()) living.push_back(player);
    return living;
}

void GameplayCtrl::botBeDamage(EnemyCharacter& bot) {
    // Runs before the fallen bot leaves the list, so SharpenBots still counts it. The fall of a
    // stupid bot sharpens nobody.
    if (!bot.IsStupid()) SharpenBots();
    std::erase(_listEnemy, Ref<EnemyCharacter>(bot));
    const int left = static_cast<int>(_listEnemy.size());
    if (LayoutPlay* hud = MainScreenCtrl::Hud()) {
        if (currTypeMap != TYPE_MAP::BONUS) hud->updateProgress(left);
        hud->hidePanelTut();
    }
    // On a bonus map an empty list ends nothing; the clock does. Both the level and the countdown
    // are changed by the time the next ChooseMap reads them.
    if (left == 0 && currTypeMap != TYPE_MAP::BONUS) {
        onGameWin();
        PrefsBrawlix::SetCountdownToMapBonus(PrefsBrawlix::countdownToMapBonus() - 1);
    }
}

// As bots fall the rest wise up: all of them when few are left, and from level 7 one at a time.
void GameplayCtrl::SharpenBots() {
    // The bot now falling is still listed, so a size of 4 means that three others are left.
    if (std::ssize(_listEnemy) <= kFewBotsLeft) {
        for (const Ref<EnemyCharacter>& bot : _listEnemy) {
            if (bot) bot->setBotSmart(true);
        }
        return;
    }
    if (PrefsBrawlix::LevelGame() < kLevelSharpeningBots) return;
    // The first stupid bot in list order is changed, and the return leaves the rest for later
    // falls.
    for (const Ref<EnemyCharacter>& bot : _listEnemy) {
        if (bot && bot->IsStupid()) {
            bot->setBotSmart(false);
            return;
        }
    }
}

// Reached from the last bot's fall and from the bonus clock. The music follows after 0.25 s and
// the popup after 1 s.
void GameplayCtrl::onGameWin() {
    Base().switchStateGame(GS_GAMEOVER);
    bonusTimer_.Stop();
    if (_mainCharacter && mFxWin) _mainCharacter->Victory(*mFxWin);

    if (const Ref<BrawlixSoundManager> sounds = BrawlixSoundManager::Instance) {
        // The first win creates the source; later ones resume it.
        if (soundFirework) {
            soundFirework->Play();
        } else {
            soundFirework = sounds->playSoundPrivate(sounds->effFirework, true, 0, 0);
        }
    }
    Tween::DelayedCall(Owner(*this), kWinMusicDelay, [] {
        PlayMusic(&BrawlixSoundManager::musicBgWin);
        PlayEffect(&BrawlixSoundManager::effWin);
    });
    // The level rises at the win itself, which is why NextLevel needs only to restart. A bonus win
    // leaves it as it is.
    if (currTypeMap != TYPE_MAP::BONUS) PrefsBrawlix::SetLevelGame(PrefsBrawlix::LevelGame() + 1);
    if (GameMnger::Instance) GameMnger::Instance->GameWin(kWinPopupDelay);
}

// Nothing is cleared yet: handleSecondChance may take the match up again with the same bots, or
// handleTimeOutRevive closes it.
void GameplayCtrl::mainBeDamage() {
    Base().switchStateGame(GS_WAIT_REVIVE);
    if (GameMnger::Instance) GameMnger::Instance->GameLose();
}

void GameplayCtrl::handleSecondChance() {
    Base().switchStateGame(GS_PLAYING);
    PlayEffect(&BrawlixSoundManager::effMainRevive);
    // Must precede the leaderboard call, which ranks only a player who is not dead.
    if (const Ref<BaseCharacter> player = GetPlayer()) player->Revive();
    checkLeaderBoard(false);
}

void GameplayCtrl::handleTimeOutRevive() { Base().switchStateGame(GS_GAMEOVER); }

void GameplayCtrl::OnStartPause() {
    const GAME_STATE state = Base().getStateGame();
    // In other states, such as GS_INITGAME, only the time stops, and OnEndPause then leaves the
    // state alone.
    if (state == GS_PLAYING || state == GS_WAIT_REVIVE) Base().switchStateGame(GS_PAUSEGAME);
    Time::SetScale(0);
}

void GameplayCtrl::OnEndPause() {
    Time::SetScale(1);
    if (Base().getStateGame() == GS_PAUSEGAME) Base().switchStateGame(GS_PLAYING);
}

// ---- Runes

bool GameplayCtrl::isRandCreateItem() {
    // EachFrame runs the cooldown down while the match is playing. With 3 s left a request may
    // pass, and a draw of 6 makes it 9, so the next 5 s refuse. A draw of 8 would make 11, which
    // is cut to 10.
    if (timeDelayCreateItem > kRuneCooldownRefusing) return false;
    const int level = PrefsBrawlix::LevelGame();
    if (level <= kLastLevelWithoutCrates && currTypeMap != TYPE_MAP::BONUS) return false;
    // Half of the remaining requests are refused by chance, except on level 3, where this toss
    // cannot refuse.
    if (Random::Range(0, 2) == 1 && level != kLevelStartingInTheMiddle) return false;
    timeDelayCreateItem = std::min(kRuneCooldownLongest, timeDelayCreateItem + Random::Range(4.0f, 8.0f));
    return true;
}

void GameplayCtrl::createItemGame(Vec3 position) {
    // Runes come in pairs: one of either kind, and then the other.
    Rune_Type kind = Rune_Type::Speed;
    // A tossed shield stores 1, so the next call drops a speed rune and stores 0, and the third
    // tosses again. initMap also stores 0, so a half-finished pair is not carried into the next
    // match.
    if (checkDupTypeItem != 0) {
        kind = checkDupTypeItem > 0 ? Rune_Type::Speed : Rune_Type::Shield;
        checkDupTypeItem = 0;
    } else if (Random::Range(0, 2) == 1) {
        kind = Rune_Type::Shield;
        checkDupTypeItem = 1;
    } else {
        checkDupTypeItem = -1;
    }
    // Listed so that PointArrows can update it and clearMapToNewGame can free it.
    listItemRune.push_back(ItemPower::Drop(kind, position));
}

}  // namespace brawlix
