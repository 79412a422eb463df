// For an object that stands on a site cell: a tap on it builds that block.
#pragma once

#include "engine/scene/component.h"

class BuildingBlock : public Component {
    void AtCreation() override;
    void Build() const;
};
