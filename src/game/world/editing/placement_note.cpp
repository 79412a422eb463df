/*
 * Keeps one text note per world in the settings, under a key made from the world's name. Writing a
 * note settles the one before, and settling reads it back, drops it and compares the noted cells
 * with the world as it is now. A cell is judged by its block id alone, so a change of flags goes
 * unseen.
 */
#include "game/world/editing/placement_note.h"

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

namespace placement_note {
namespace {

// "Egg-386 3 511 61 507 0 511 60 507 6": the item, its count before, and each cell with the block that it held.
std::string Key() { return BlockWorld::WorldName() + "-PlacementNote"; }

int BlockIn(Vector3i cell) {
    const Voxel voxel = VantrelEnvironment::instance->GetVoxel(cell);
    return voxel.hasContent ? voxel.type().DefId : 0;
}

}  // namespace

void Note(const Item& item, std::initializer_list<Vector3i> cells) {
    if (BlockWorld::IsVisiting()) return;
    // Comes before the text is put together, since settling may change the count that is read
    // there.
    Settle();
    std::string note = fmt::format("{} {}", item.ToString(), item.Count());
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
    // Dropped before it is parsed, so an unreadable note goes too.
    Forget();
    std::istringstream words(note);
    std::string text;
    int count = 0;
    words >> text >> count;
    bool isPlaced = false;
    int cells = 0;
    for (Vector3i cell; words >> cell.x >> cell.y >> cell.z; ++cells) {
        int held = 0;
        words >> held;
        isPlaced |= BlockIn(cell) != held;
    }
    const std::shared_ptr<Item> item = Item::FromString(text);
    // A word that is no number stops the loop short of the end, and the whole note is refused.
    if (!words.eof() || cells == 0 || count < 1 || item == Item::Hand) {
        return Log::Warning("The block that was being placed as the game ended is not understood: " + note);
    }
    Log::Info(fmt::format("The {} that was being placed as the game ended is {}", text,
                          isPlaced ? "paid for" : "given back"));
    // With a count of 3 noted, one changed cell makes it 2, and none leaves it at 3.
    item->SetCount(isPlaced ? count - 1 : count);
}

}  // namespace placement_note
