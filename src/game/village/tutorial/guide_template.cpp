/*
 * Registers the template that builds the tutorial guide: the root carries both task components,
 * the guide holds them, and the block task gets a cell marker that starts hidden.
 */
#include "engine/scene/object.h"
#include "game/village/tutorial/guide_tasks.h"
#include "game/village/views/cell_marker.h"

namespace {

void BuildGuide(Object& root) {
    auto& eggTask = root.Add<PlaceRemoveBlockTask>();
    eggTask.target = AddCellMarker(root, "GuideTarget", /*withArrow=*/false);
    eggTask.target->SetActive(false);

    auto& guide = root.Add<Guide>();
    guide.placeRemoveBlock = eggTask;
    guide.clickBuilding = root.Add<ClickBuildingTask>();
}

const TemplateRegistration kGuide(std::string(Guide::kTemplate), BuildGuide);

}  // namespace
