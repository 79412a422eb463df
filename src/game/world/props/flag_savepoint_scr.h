// Makes a save flag take itself away unless it stands on the player's save point, so that a world has only one.
#pragma once

#include "engine/scene/component.h"

class FlagSavepointScr : public Component {
private:
    void AtStart() override { Start(RemoveIfStale()); }
    void AtDisable() override;

    Routine RemoveIfStale();
};
