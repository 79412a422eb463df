// The catalogue's panel for the chosen building: its turning model, its gains, and the button that builds it or buys
// the right to one more.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

class BuildingDisplayer;
struct BuildingInfo;
class TouchToRotate;

class BuildingDetail : public Component {
public:
    struct BuildingButton {
        Ref<ui::ButtonWidget> buildButton;
        Ref<ui::Text> gem, gold;  // each shares a parent with its icon
        Ref<Object> free;
    };

    static inline Ref<BuildingDetail> Instance;

    // Set by the template.
    Ref<BuildingDisplayer> Displayer;
    Ref<TouchToRotate> turntable;
    Ref<ui::Text> nameText, coinsText, blocksText, expText, unlockMessage;
    Ref<Object> lockObject, unlock;  // one of the two shows
    BuildingButton buildButton;

    // Null until it has been given one.
    const BuildingInfo* Shown() const;
    // With `force`, the model is built anew even if it is the one shown.
    void SetBuilding(const BuildingInfo& building, bool force);
    void OnClickBuilding();
    void ShowClickBuildTutorial(const std::string& desc);

private:
    void AtCreation() override { Instance = this; }
    void AfterFrame() override;
    void UpdateState();

    std::string key_;
};
