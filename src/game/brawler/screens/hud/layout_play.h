// The HUD of a match.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "game/brawler/match/type_kill.h"

namespace brawlix {

class LeaderboardBrawlix;
class ParentBotDirect;
class TextKill;

class LayoutPlay : public Component {
public:
    // Set by the template.
    std::string keyPlayerLeft = "PLAYERS LEFT";
    Ref<ui::Text> txtStartIn, textCurrLv, textNextLv, textPlayerLeft;
    Ref<TextKill> textKill, textItem;
    Ref<Object> bgTxtCurrLv, bgTxtNextLv, btnAttack, bgItemSpeed, bgItemShield, panelTut;
    Ref<ui::ButtonWidget> btnPause;
    Ref<ui::BarWidget> progressPlayer, progressItemSpeed, progressItemShield;
    Ref<LeaderboardBrawlix> LeaderboarGame;
    Ref<brawlix::ParentBotDirect> ParentBotDirect;

    void ResetUI(bool isBonusGame);
    // Counts down from `second`. The HUD must be showing.
    void setStartGame(int second, bool showRankBoard);

    // The bar and its label tell of the bots that are left or, in a bonus match, of the time.
    void setTotalBot(int total);
    void updateProgress(int currTotalBot);
    void setTimePlayBonus(int second);
    void updateProgressBonus(float leftTime);

    void ShowTextKill(TYPE_KILL type);
    void ShowUseItem(bool isSpeed, bool isShowProgress);
    // The share of the rune's time that is left.
    void UpdateProgressItem(bool isSpeed, float value);

    void turnBtnAtk(bool on);
    void onTouchBtnAttack();
    // Stops the match under the pause popup, whose way back lets it go on.
    void onClickBtnPause();

    // On the first level, whose bots stand still, two words beside the stick and the fist tell a new player how to
    // fight, until the first bot is down.
    void showPanelTut();
    void hidePanelTut();
    void hidePanelTutorial() { hidePanelTut(); }

private:
    // A player who leaves the game in the middle of a match comes back to it paused.
    void AtPause(bool paused) override;
    void OpenPause();

    Routine CountDown(int seconds);
    void ShowPlayersLeft(int count);
    void ShowTime(int seconds);
    void FillRuneBar(bool isSpeed, float share);

    int totalPlayers = 0;
    int timePlayBonus = 0;
};

}  // namespace brawlix
