// A world's building file, as the game reads it when it enters the world, and as it writes it anew at the first change
// once something was left out. What is kept must be a building that can stand, and the first change must leave a file
// that reads back whole.

#include <cstdlib>
#include <string_view>

#include "base/files.h"
#include "fuzz/fuzz_target.h"
#include "game/village/buildings/building_record_check.h"
#include "game/village/buildings/building_state_file.h"

namespace {

// Blueprints of a small, a middling and a large size, turned either way by the records.
BuildingRepertory Catalogue() {
    BuildingRepertory catalogue;
    for (const auto& [name, size] :
         {std::pair("Well", Int3(3, 4, 3)), {"Work Shop", Int3(5, 5, 6)}, {"Town Hall", Int3(21, 30, 17)}}) {
        catalogue.Buildings.push_back({.BuildingName = name, .Data = BuildingData(BlockVolume(size))});
    }
    return catalogue;
}

const BuildingRepertory kCatalogue = Catalogue();
const BuildingStateFile::RecordCheck kCheck = [](const BuildingInstance& record) {
    return BuildingRecordFault(record, kCatalogue);
};

void Require(bool condition) {
    if (!condition) std::abort();
}

void RequireStanding(const std::vector<BuildingPtr>& buildings) {
    for (const BuildingPtr& building : buildings) Require(!BuildingRecordFault(*building, kCatalogue));
}

}  // namespace

void ReadInput(std::string_view input) {
    static const TemporaryFolder folder;
    const std::filesystem::path path = folder / "default-BuildingState";
    ReplaceFile(path, ToBytes(input));

    size_t count = 0;
    {
        BuildingStateFile file(path, kCheck);
        const std::vector<BuildingPtr> kept = file.ReadAll();
        RequireStanding(kept);
        count = kept.size();
        if (kept.empty()) {
            file.Write(0, {.Name = "Well", .From = {10, 20, 30}, .To = {13, 24, 33}, .RestBlocks = 7});
            ++count;
        } else {
            file.PatchRestBlocks(count - 1, 1);
            file.Erase(0);
            --count;
        }
    }
    const std::vector<BuildingPtr> reread = BuildingStateFile(path, kCheck).ReadAll();
    RequireStanding(reread);
    Require(reread.size() == count);
}
