// The match controller: it owns the fighters, runes and coins of the running match, and reacts to all that happens in
// it.
#pragma once

#include <vector>

#include "game/brawler/match/game_base.h"

class AudioSource;
class GameJoystick;
class MeshRenderer;

namespace brawlix {

class BaseCharacter;
class CrownRankTop;
class EnemyCharacter;
class ItemCoin;
class ItemPower;
class MainCharacter;

class GameplayCtrl : public Component {
public:
    static inline Ref<GameplayCtrl> Instance;

    // Set by the template.
    Template templateCharacter, templateTeleHole, templateFxWin, templateCoin, templateItemPower;
    Ref<GameJoystick> joystick;
    Ref<CrownRankTop> CrownRank;
    Ref<MeshRenderer> skyMeshRender, skyMeshRender2;

    Ref<GameMap> mMapGame;
    TYPE_MAP currTypeMap = TYPE_MAP::COMMON;
    // All that were dropped in this match, taken or not.
    std::vector<Ref<ItemCoin>> listCoin;
    std::vector<Ref<ItemPower>> listItemRune;

    // ---- From one match to the next

    void initMap();
    void initCharacter();
    void restartNewGame();
    void clearMapToNewGame();
    // Dresses the player in what the shop has selected.
    void ResetItemMain();

    // ---- From the menu to the fight: the play button, then the job popup's end, then the camera's arrival

    void SelectMainWeapon();
    void setCamStartFollow();
    void StartGame();

    // ---- The fight

    Ref<BaseCharacter> GetPlayer() const;
    Ref<MainCharacter> GetMainCharacter() const { return _mainCharacter; }
    // The living fighters: the bots, and then the player.
    std::vector<Ref<BaseCharacter>> getListBaseChar() const;

    void mainBeDamage();
    void botBeDamage(EnemyCharacter& bot);
    void handleSecondChance();
    void handleTimeOutRevive();
    void OnStartPause();
    void OnEndPause();

    void handleTouchAttack();
    void handleTouchMove();
    void handleTouchFinish();
    void turnJoystick(bool on);

    // ---- Ranks, banners and runes

    void checkLeaderBoard(bool isStartGame);
    void addBotBeKillByMain();
    // Rates the kills of the player's attack that has just ended.
    void checkTypeKill();
    // Agreeing starts a cooldown.
    bool isRandCreateItem();
    bool isRandCreateKey() const { return false; }
    void createItemGame(Vec3 position);

private:
    void AtCreation() override { ClaimInstance(*this); }
    void AtEnable() override;
    void AtStart() override;
    void EachFrame() override;

    GameMap& ChooseMap();
    Object& SpawnFighter();
    int CountBots(int level) const;
    void ParkVictoryEffect();
    Routine countTimePlayBonus();
    void SharpenBots();
    void onGameWin();
    void ReadLevelKeys();
    void ReadFightKeys();
    void PointArrows();
    struct Ranking {
        int playerRank;  // 0 while the player is down
        int rows;        // that show the living
    };
    Ranking RankLivingFighters();

    Ref<MainCharacter> _mainCharacter;
    std::vector<Ref<EnemyCharacter>> _listEnemy;  // the living ones
    std::vector<Ref<Object>> _listMapOld;
    Ref<Object> mFxWin;
    Ref<AudioSource> soundFirework;
    RoutineHandle bonusTimer_;
    float currTimePlayMapBonus = 0;
    bool isUseKB = false;

    std::vector<Ref<BaseCharacter>> listRankPlayer;
    int countBotKill = 0;        // by the player's current attack
    bool attackPerfect = false;  // the attack before it killed too
    float timeDelayCreateItem = 0;
    int checkDupTypeItem = 0;  // 1 after a shield that a speed rune must follow, -1 the other way round
};

}  // namespace brawlix
