#include "engine/scene/object.h"
#include "game/village/buildings/building_manager.h"
#include "game/village/views/cell_marker.h"

namespace {

void BuildManager(Object& root) {
    auto& manager = root.Add<BuildingManager>();
    manager.Repertory = BuildingRepertory::LoadPackaged();
    manager.Hint = AddCellMarker(root, "BuildingHint");
}

const TemplateRegistration kManager(std::string(BuildingManager::kTemplate), BuildManager);

}  // namespace
