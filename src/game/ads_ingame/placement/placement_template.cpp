/*
 * Builds both requesters under one root, with the city's anchors read from a packaged table as
 * children of its object.
 */
#include "game/ads_ingame/placement/placement_template.h"

#include "engine/scene/object.h"
#include "engine/scene/packaged_table.h"
#include "game/ads_ingame/placement/adcanvas_world_helper.h"
#include "game/ads_ingame/placement/group_adcanvas_city.h"

void AddAdPlacements(Object& root) {
    Object& city = root.AddChild("GroupAdcanvasCity");
    // Each anchor stands 2 units above the foot of its board.
    for (const TableRow& row : PackagedTable("world/boards.csv")) {
        // GroupAdcanvasCity takes only children whose name begins with "Ad", so the name column
        // decides which rows count.
        city.AddChild(row.Text("name"), {row.Float("x"), row.Float("y"), row.Float("z")});
    }
    city.Add<GroupAdcanvasCity>();
    root.AddChild("AdcanvasWorldHelper").Add<AdcanvasWorldHelper>();
}
