// The map: the world from above, on which the player picks a spot and pays to be taken there, or goes home for free.
#pragma once

#include "game/startup/pages/base_screen.h"

class GameJoystick;
class MapTouch;

class UIMinimap : public SingletonScreen<UIMinimap> {
public:
    // The price in gold rises evenly between the two ranges, which are in blocks.
    struct TeleportConfig {
        int minCost = 100;
        int maxCost = 1000;
        float teleportMinRange = 100;
        float teleportMaxRange = 800;

        int CalcCost(float distance) const;
    };

    // Set by the template.
    Ref<GameJoystick> joystick;
    Ref<MapTouch> mapTouch;
    Ref<ui::Text> costLabel;
    TeleportConfig teleportConfig;

    void Teleport();
    void BackHome();
    void HideBubble();
    void Hide() override;
    // The marker's bubble goes before the map.
    bool CloseWithinFirst() override;

private:
    void OnShowFinish() override;
    void EachFrame() override;
    int Price() const;

    int cost_ = -1;  // the price that is shown
};
