// A village from another player, as a visit reads it: the archive under the game's own limits, and in it the columns of
// blocks and props and the list of animals; and the owner's save point. An entry named as a building file goes through
// the reader of the player's own, which a damaged file reaches. Each reader promises bounds that the code after it
// relies on, so a broken promise aborts as a finding.

#include <cstdlib>
#include <string_view>

#include "base/archive.h"
#include "base/files.h"
#include "fuzz/fuzz_target.h"
#include "game/creatures/actors/actor_manager.h"
#include "game/sharing/visit_util.h"
#include "game/village/buildings/building_state_file.h"
#include "game/world/saving/column_file.h"
#include "game/world/voxel/grid.h"

namespace {

void Promise(bool kept) {
    if (!kept) std::abort();
}

// The reach of a creature's ground search and culling, and of a visitor's look round the flag.
void MeasureFrom(Vec3 position) {
    const Vector3i cell = Vector3i::Floor(position);
    const Vector3i around[] = {cell - Vector3i(CHUNK_SIZE, VoxelConfig::ChunkY, CHUNK_SIZE),
                               cell + Vector3i(CHUNK_SIZE, VoxelConfig::ChunkY, CHUNK_SIZE)};
    for (const Vector3i& near : around) Promise(IndexOfCell(near) < CHUNK_VOXEL_COUNT);
    Promise(Misc::GetSavePoint(position) == ColumnOfCell(cell));
}

void ReadColumn(std::string_view content) {
    Rejecting([&] {
        for (const ChunkObject& chunk : SaveColumnObject::Decode(content).chunks) {
            Promise(chunk.lights.size() <= CHUNK_VOXEL_COUNT);
            for (const VoxelObject& run : chunk.runs) {
                Promise(run.length < 1 || (run.voxelIndex >= 0 && run.voxelIndex + run.length <= CHUNK_VOXEL_COUNT));
            }
        }
    });
}

void ReadAnimals(std::string_view content) {
    const auto records = ActorManager::ReadInfos(content, true);
    if (!records) return;
    Promise(records->size() <= ActorManager::kMostVisitedAnimals);
    for (const Actor::ActorInfo& record : *records) {
        Promise(WorldReach::Holds(record.Position));
        MeasureFrom(record.Position);
    }
}

void ReadBuildings(std::string_view content) {
    static const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "visiting-BuildingState";
    ReplaceFile(path, content);
    for (const BuildingPtr& building : BuildingStateFile(path).ReadAll()) Promise(building != nullptr);
}

void ReadSavePoint(std::string_view text) {
    const Vec3 point = VisitUtil::ParseSavePoint(text);
    Promise(WorldReach::Holds(point));
    MeasureFrom(point);
}

void ReadEntry(const ZipEntry& entry) {
    const std::string_view content = ByteView(entry.content).Chars();
    if (entry.name.starts_with("data") && entry.name.ends_with(".dat")) {
        ReadColumn(content);
    } else if (entry.name == "ActorInfos.txt") {
        ReadAnimals(content);
    } else if (entry.name.ends_with("-BuildingState")) {
        ReadBuildings(content);
    }
}

}  // namespace

void ReadInput(std::string_view input) {
    Rejecting([&] { VisitUtil::ReadArchive(input, ReadEntry); });
    // The files themselves, as they lie in the visiting folder once unpacked, and the save point of the village's row.
    ReadColumn(input);
    ReadAnimals(input);
    ReadBuildings(input);
    ReadSavePoint(input.substr(0, 64));
}
