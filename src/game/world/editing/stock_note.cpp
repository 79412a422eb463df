/*
 * Keeps one note per world of an item on its way between stock and world, and decides from it
 * which count holds. A word in the note names its witness: the cells that were to change, or the
 * number of kept animals. Settling leaves the note in place until that witness can be asked, and
 * only then drops it.
 */
#include "game/world/editing/stock_note.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

#include "base/log.h"
#include "engine/storage/settings.h"
#include "game/creatures/actors/actor_manager.h"
#include "game/startup/settings/pref.h"
#include "game/world/block_world.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/item.h"

namespace stock_note {
namespace {

// "Egg-386 3 -1 cells 511 61 507 0 511 60 507 6": the item, its count before, what the move does to it, and each cell
// with the block that it held; or "Animal-xiong 2 -1 animals 4", with the number of animals kept.
std::string Key() { return BlockWorld::WorldName() + "-StockNote"; }

constexpr std::string_view kCells = "cells", kAnimals = "animals";

// An empty cell counts as 0, so that a block put there or taken away shows as a change.
int BlockIn(Vector3i cell) {
    const Voxel voxel = VantrelEnvironment::instance->GetVoxel(cell);
    return voxel.hasContent ? voxel.type().DefId : 0;
}

int AnimalsKept() { return static_cast<int>(ActorManager::Instance->Infos.size()); }

void Keep(const std::string& note) {
    Pref::SetString(Key(), note);
    Settings::Commit();
}

// Empty when the rest of the note does not read.
std::optional<bool> HaveCellsChanged(std::istringstream& words) {
    bool isMoved = false;
    int cells = 0;
    for (Vector3i cell; words >> cell.x >> cell.y >> cell.z; ++cells) {
        int held = 0;
        words >> held;
        isMoved |= BlockIn(cell) != held;
    }
    // A stray word stops the loop before the end of the text, and the note then gives no answer.
    if (!words.eof() || cells == 0) return std::nullopt;
    return isMoved;
}

std::optional<bool> HaveAnimalsJoined(std::istringstream& words) {
    int kept = 0;
    if (!(words >> kept)) return std::nullopt;
    // Only a longer list counts: with 4 noted, 5 means joined, while 4 or fewer means not.
    return AnimalsKept() > kept;
}

}  // namespace

void Note(const Item& item, int change, std::initializer_list<Vector3i> cells) {
    if (BlockWorld::IsVisiting()) return;
    // Comes first, since settling may set the count that is noted below.
    Settle();
    std::string note = fmt::format("{} {} {} {}", item.ToString(), item.Count(), change, kCells);
    for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
        if (std::find(cells.begin(), cell, *cell) == cell)
            note += fmt::format(" {} {} {} {}", cell->x, cell->y, cell->z, BlockIn(*cell));
    }
    Keep(note);
}

void NoteAnimal(const Item& item) {
    if (BlockWorld::IsVisiting() || !ActorManager::Instance) return;
    Settle();
    Keep(fmt::format("{} {} -1 {} {}", item.ToString(), item.Count(), kAnimals, AnimalsKept()));
}

void Forget() { Pref::DeleteKey(Key()); }

void Settle() {
    if (BlockWorld::IsVisiting() || !Pref::HasKey(Key())) return;
    const std::string note = Pref::GetString(Key());
    std::istringstream words(note);
    std::string text, witness;
    int count = 0, change = 0;
    words >> text >> count >> change >> witness;
    // Stays empty when the witness is neither word or its part does not read, and the note is then
    // refused.
    std::optional<bool> isMoved;
    if (witness == kAnimals) {
        // The note stays, to be settled once the animals' manager is there.
        if (!ActorManager::Instance) return;
        isMoved = HaveAnimalsJoined(words);
    } else if (witness == kCells) {
        if (!VantrelEnvironment::instance || !VantrelEnvironment::instance->initialized) return;
        isMoved = HaveCellsChanged(words);
    }
    Forget();
    const std::shared_ptr<Item> item = Item::FromString(text);
    // A placement noted with a count of 0 would end at -1 and is refused.
    if (!isMoved || count + change < 0 || item == Item::Hand) {
        return Log::Warning("The item that was being moved as the game ended is not understood: " + note);
    }
    Log::Info(fmt::format("The {} that was being {} as the game ended is counted {}", text,
                          change < 0 ? "placed" : "picked up", *isMoved ? "as moved" : "as it was"));
    // A noted count of 3 becomes 2 for a placement that reached the world and 4 for such a
    // pick-up; otherwise it is set to 3 again.
    item->SetCount(*isMoved ? count + change : count);
}

}  // namespace stock_note
