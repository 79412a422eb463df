/*
 * Puts a blueprint's mesh into a model view, turned to show a front corner, and remembers the
 * building's name to avoid needless rebuilding.
 */
#include "game/village/building_screens/building_icon.h"

#include "engine/render/mesh.h"
#include "engine/ui/ui.h"
#include "game/village/building_screens/building_displayer.h"
#include "game/world/blueprints/block_builder.h"
#include "game/world/blueprints/building_info.h"

namespace {

// A building's front faces -z.
constexpr Vec2 kFromTheFrontCorner{-22, 35};

}  // namespace

ui::Built<BuildingIcon> BuildingIcon::AddTo(ui::Parent parent, std::string name) {
    const auto view = ui::Model(parent, std::move(name));
    view->SetTurn(kFromTheFrontCorner);
    auto& icon = view.GetObject().Add<BuildingIcon>();
    icon.view_ = view;
    return ui::Built(icon);
}

void BuildingIcon::Show(const BuildingInfo& building) {
    // The exchange stores the new name while it yields the old one, so a repeated call for the
    // same building ends here without making a mesh or materials.
    if (std::exchange(shown_, building.BuildingName) == building.BuildingName) return;
    view_->Show(BlockBuilder::MeshOf(building.Data->Blocks), BuildingDisplayer::MakeMaterials());
}
