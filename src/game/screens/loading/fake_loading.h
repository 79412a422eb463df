// The loading bar that covers the main scene's first seconds and then opens the menu. On the very first run it takes
// the player straight into the block world instead, and stays until that is ready.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

class FakeLoading : public Component {
public:
    static constexpr const char* kTemplate = "Screen/FakeLoading";
    static constexpr float kWaitSeconds = 2;

    // Set by the template.
    Ref<ui::BarWidget> Bar;
    Ref<ui::Text> lbTip;

private:
    // The menu is shown for one frame on the first run, so that it sets the new player up.
    enum class Stage { Waiting, MenuShown, LoadingWorld, Done };

    void AtStart() override;
    void EachFrame() override;
    void FollowClock();
    void EnterFirstWorld();
    void FollowWorld();
    void OpenMenu();
    void Finish();

    Stage stage_ = Stage::Waiting;
    double begin_ = 0;
};
