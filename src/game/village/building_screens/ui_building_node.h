// A cell of the building catalogue.
#pragma once

#include <string>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

class BuildingIcon;
struct BuildingInfo;

class UIBuildingNode : public Component {
public:
    // The only building that the tutorial lets one choose.
    static constexpr const char* kWell = "Well";

    static inline Event<const BuildingInfo&> clickBuildingEvent;

    // Set by the template.
    Ref<ui::CellWidget> button;
    Ref<BuildingIcon> display;
    Ref<ui::Text> title, level, buildingCount, remain, goldText, expText, gemText;
    Ref<Object> lockMark, newMark, hotMark;

    // Takes a key of the catalogue.
    void SetData(const std::string& name);
    void OnClickEvent();

private:
    void AtEnable() override;
    void EachFrame() override { UpdateView(); }
    void UpdateView();
    Routine ClickLater();
    void FirstClick();

    std::string key_;
    bool isFirst_ = true;
};
