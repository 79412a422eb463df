// The catalogue of village buildings, and the blueprints that they are built from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/world/blueprints/block_volume.h"

enum class BuildingType { All, City, Amusement, Famous, Hot, Other, Guide };

struct BuildingData {
    BlockVolume Blocks;
    int Count = 0;  // the cells that are not empty

    explicit BuildingData(BlockVolume data);

    static int CalcCounts(const BlockVolume& data);
};

struct BuildingInfo {
    std::string BuildingName;
    ::BuildingType BuildingType = ::BuildingType::All;
    int Level = 0;     // the player's level that unlocks it
    int LevelNum = 0;  // how many more may be built for each level above that
    int MaxNum = 0;    // how many may be built at `Level`
    int CostGold = 0;
    int CostGem = 0;
    int GainExp = 0;
    int GainGold = 0;
    int GainGem = 0;
    int BuyPrice = 0;  // gems for the right to build one more
    std::string RawBytes;

    // Set by Init.
    int Count = 0;
    std::optional<BuildingData> Data;

    // Decodes RawBytes. Throws FormatError when they are damaged.
    void Init();
    // The building's key: its name without blanks.
    std::string GetName() const;
    // The gold for finishing the whole building at once.
    int FastBuildCost() const;
};

struct BuildingRepertory {
    std::vector<BuildingInfo> Buildings;

    // What blueprints/buildings.csv lists, not yet initialised.
    static BuildingRepertory LoadPackaged();

    // By GetName(); null when there is none.
    BuildingInfo* operator[](std::string_view name);
};
