#include "game/world/editing/stock_note.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "base/log.h"
#include "engine/storage/settings.h"
#include "game/startup/settings/pref.h"
#include "game/world/block_world.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/item.h"

namespace stock_note {
namespace {

// "Egg-386 3 -1 511 61 507 0 511 60 507 6": the item, its count before, what the move does to it, and each cell with
// the block that it held.
std::string Key() { return BlockWorld::WorldName() + "-StockNote"; }

int BlockIn(Vector3i cell) {
    const Voxel voxel = VantrelEnvironment::instance->GetVoxel(cell);
    return voxel.hasContent ? voxel.type().DefId : 0;
}

}  // namespace

void Note(const Item& item, int change, std::initializer_list<Vector3i> cells) {
    if (BlockWorld::IsVisiting()) return;
    Settle();
    std::string note = fmt::format("{} {} {}", item.ToString(), item.Count(), change);
    for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
        if (std::find(cells.begin(), cell, *cell) == cell)
            note += fmt::format(" {} {} {} {}", cell->x, cell->y, cell->z, BlockIn(*cell));
    }
    Pref::SetString(Key(), note);
    Settings::Commit();
}

void Forget() { Pref::DeleteKey(Key()); }

void Settle() {
    if (!Pref::HasKey(Key()) || !VantrelEnvironment::instance || !VantrelEnvironment::instance->initialized) return;
    const std::string note = Pref::GetString(Key());
    Forget();
    std::istringstream words(note);
    std::string text;
    int count = 0, change = 0;
    words >> text >> count >> change;
    bool isMoved = false;
    int cells = 0;
    for (Vector3i cell; words >> cell.x >> cell.y >> cell.z; ++cells) {
        int held = 0;
        words >> held;
        isMoved |= BlockIn(cell) != held;
    }
    const std::shared_ptr<Item> item = Item::FromString(text);
    if (!words.eof() || cells == 0 || count + change < 0 || item == Item::Hand) {
        return Log::Warning("The item that was being moved as the game ended is not understood: " + note);
    }
    Log::Info(fmt::format("The {} that was being {} as the game ended is counted {}", text,
                          change < 0 ? "placed" : "picked up", isMoved ? "as moved" : "as it was"));
    item->SetCount(isMoved ? count + change : count);
}

}  // namespace stock_note
