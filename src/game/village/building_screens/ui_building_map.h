// The screen on which the player slides a building's ghost over the village, turns it, and then opens a site there or
// pays to have it finished at once.
#pragma once

#include <optional>
#include <string>

#include "game/startup/pages/base_screen.h"
#include "game/village/buildings/building_instance.h"
#include "game/village/money.h"

struct BuildingInfo;
class Camera;
class GameJoystick;
class MapBuildingDisplayer;

class UIBuildingMap : public SingletonScreen<UIBuildingMap> {
public:
    // Set by the template.
    Ref<ui::Text> fastBuildPrice;
    Ref<GameJoystick> joystick;
    Ref<Camera> camera;
    Ref<MapBuildingDisplayer> displayer;
    float speed = 0;               // blocks in a frame, at full stick
    float param = 0;               // chunks taken off the view distance, for how far the ghost may go
    std::optional<Bounds> bounds;  // which the ghost may not leave
    bool free = false;             // the next fast build costs nothing

    void SetBuilding(const BuildingInfo& building);

    void Rotation();
    void OnClickBuild();
    void OnClickFastBuild();
    void Hide() override;

private:
    void EachFrame() override;
    Vec3 WithinReach(Vec3 wanted) const;
    bool CheckBuildingAvailable() const;
    BuildingPtr Build(bool isFree, bool isFinish);

    std::string key_;
    Cost cost_;  // of a fast build
    Vec3 buildingPos_;
    double lastBuild_ = 0;
    bool isResetCamera_ = false;
};
