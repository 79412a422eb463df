/*
 * Loads the list of buildings from a packaged table and decodes a building's blueprint on request.
 * LoadPackaged only keeps the packed bytes of each volume; Init later turns them into Data and
 * Count, on which the price of instant building depends.
 */
#include "game/world/blueprints/building_info.h"

#include <algorithm>

#include "engine/scene/packaged_table.h"

namespace {

constexpr int kGoldPerBlock = 10;
constexpr int kUnaffordable = 999999;

constexpr std::pair<std::string_view, BuildingType> kTypeNames[] = {
    {"All", BuildingType::All},       {"City", BuildingType::City}, {"Amusement", BuildingType::Amusement},
    {"Famous", BuildingType::Famous}, {"Hot", BuildingType::Hot},   {"Other", BuildingType::Other},
    {"Guide", BuildingType::Guide},
};

}  // namespace

// Count is worked out from Blocks, not from `data`, which has been moved from by then. This relies
// on Blocks being declared before Count.
BuildingData::BuildingData(BlockVolume data) : Blocks(std::move(data)), Count(CalcCounts(Blocks)) {}

int BuildingData::CalcCounts(const BlockVolume& data) {
    return static_cast<int>(std::ranges::count_if(data.Cells(), [](int16_t id) { return id != 0; }));
}

void BuildingInfo::Init() {
    Data.emplace(VoxUtils::LoadFastVolume(RawBytes));
    Count = Data->Count;
}

std::string BuildingInfo::GetName() const { return ReplaceAll(BuildingName, " ", ""); }

// Without Data the price is a prohibitive one, not the 0 that an unset Count would give. Once
// decoded, 120 filled cells cost 1200.
int BuildingInfo::FastBuildCost() const { return Data ? Count * kGoldPerBlock : kUnaffordable; }

BuildingRepertory BuildingRepertory::LoadPackaged() {
    BuildingRepertory repertory;
    for (const TableRow& row : PackagedTable("blueprints/buildings.csv")) {
        repertory.Buildings.push_back({
            .BuildingName = row.Text("name"),
            .BuildingType = row.Choice("type", kTypeNames),
            .Level = row.Int("level"),
            .LevelNum = row.Int("levelNum"),
            .MaxNum = row.Int("maxNum"),
            .CostGold = row.Int("costGold"),
            .CostGem = row.Int("costGem"),
            .GainExp = row.Int("gainExp"),
            .GainGold = row.Int("gainGold"),
            .GainGem = row.Int("gainGem"),
            .BuyPrice = row.Int("buyPrice"),
            .RawBytes = PackagedFile(row.Text("volume")),
        });
    }
    return repertory;
}

// Names are compared without blanks, so "Town Hall" is found as "TownHall" and not by its spelling
// in the table. The first match wins. The pointer leads into Buildings and dies when that vector
// reallocates.
BuildingInfo* BuildingRepertory::operator[](std::string_view name) {
    const auto found = std::ranges::find(Buildings, name, &BuildingInfo::GetName);
    return found == Buildings.end() ? nullptr : &*found;
}
