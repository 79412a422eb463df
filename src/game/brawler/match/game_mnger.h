// The flow round a match: the lose and win popups, pausing, reviving and starting again.
#pragma once

#include "engine/scene/component.h"

namespace brawlix {

class GameMnger : public Component {
public:
    static inline Ref<GameMnger> Instance;

    Ref<Object> popupLose, popupWin;

    void GameLose();
    void GameWin(float timeDelay);
    // Clears the arena and sets the next match up, once for each match that was played: a second call for the same
    // one, as after an ad that another follows, keeps the match that the first has set up.
    void Restart();
    void NextLevel() { Restart(); }
    // Whatever the state, as the level keys do, which also close what a match left open.
    void StartNewMatch();
    void ClosePopups();

    void PauseGame();
    void ResumeGame();
    void TimeoutRevive();
    void OnRevival();
    // Ads show their own waiting screen.
    void ShowAdsLoading() {}

private:
    void AtCreation() override;

    void DelayOpenPopupWin();
};

}  // namespace brawlix
