// A building's picture in a list, drawn from its blueprint.
#pragma once

#include <string>

#include "engine/ui/kit/built.h"

struct BuildingInfo;

class BuildingIcon : public Component {
public:
    // Fills its parent.
    static ui::Built<BuildingIcon> AddTo(ui::Parent parent, std::string name = "Icon");

    void Show(const BuildingInfo& building);

private:
    Ref<ui::ModelView> view_;
    std::string shown_;
};
