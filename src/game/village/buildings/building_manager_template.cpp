#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/village/buildings/building_block.h"
#include "game/village/buildings/building_manager.h"
#include "game/village/views/cell_marker.h"

namespace {

// Round the arrow that bobs over the marked cell.
constexpr float kArrowHeight = 1.1f;
constexpr float kArrowTapSize = 0.9f;

void BuildManager(Object& root) {
    auto& manager = root.Add<BuildingManager>();
    manager.Repertory = BuildingRepertory::LoadPackaged();
    manager.Hint = AddCellMarker(root, "BuildingHint");
    // The arrow takes a tap too, and builds the block under it, also where that block lies behind a wall. It stands
    // on the marked cell, which is what it builds, and reaches up round the arrow, or down while the arrow points up
    // from below, without getting in anyone's way.
    Object& tap = manager.Hint->AddChild(std::string(kArrowTapName));
    tap.Add<BoxCollider>(Vec3(kArrowTapSize), Vec3(0, kArrowHeight, 0)).SetTrigger(true);
    tap.Add<BuildingBlock>();
}

const TemplateRegistration kManager(std::string(BuildingManager::kTemplate), BuildManager);

}  // namespace
