// Full-screen overlays that cover a jump of the player. Each plays when it is activated, and then deactivates itself.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

class Sprite;

// A flip-book of flames.
class FireTransition : public Component {
public:
    static constexpr const char* kTemplate = "Screen/FireTransition";

    // Set by the template.
    Ref<ui::Image> texture;
    std::vector<Ref<Sprite>> allTexture;  // one for each physics step

private:
    void AtEnable() override { Start(Play()); }
    Routine Play();
};

// Two panels that sweep across each other while the screen fades to black.
class TeleportTransition : public Component {
public:
    static constexpr const char* kTemplate = "Screen/TeleportTransition";

    // Set by the template.
    Ref<ui::Image> texture;                    // the black cover
    std::array<Ref<ui::Image>, 2> allTexture;  // the left panel and the right

private:
    void AtEnable() override { Start(Play()); }
    Routine Play();
    void PlacePanels(float trailing, float leading);
    void BrightenPanels(float seconds);

    float trailing_ = 0, leading_ = 0;
};
