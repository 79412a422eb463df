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
    // Clears the arena and sets the next match up.
    void Restart();
    void NextLevel() { Restart(); }

    void PauseGame();
    void ResumeGame();
    void TimeoutRevive();
    void OnRevival();

private:
    void AtCreation() override;

    void DelayOpenPopupWin();
};

}  // namespace brawlix
