// Knows which buildings stand in the current world, and raises them from their blueprints: at once, or as a site of
// see-through blocks that the player taps one by one. It also holds the catalogue and its rules.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"
#include "game/village/buildings/building_instance.h"
#include "game/world/blueprints/building_info.h"

class BuildingStateFile;

class BuildingManager : public Component {
public:
    // The world's root holds one instance of this template. It loads the world that is current when it is made.
    static constexpr std::string_view kTemplate = "Village/BuildingManager";

    static inline Ref<BuildingManager> Instance;
    // The hint has moved to another cell while it was shown.
    static inline Event<> OnHintChange;

    // Set by the template.
    Ref<Object> Hint;  // marks the next block to build
    BuildingRepertory Repertory;

    // The catalogue's keys, in its order.
    std::vector<std::string> BuildingList;

    BuildingManager();
    ~BuildingManager() override;

    // ---- The catalogue's rules

    // By its key; null when there is none, or no manager.
    static const BuildingInfo* Entry(std::string_view key);
    // How many of these stand in the world, and how many may.
    int GetCount(std::string_view name) const;
    int GetMaxCount(const BuildingInfo& info) const;
    static bool IsLock(const BuildingInfo* info);
    // Allows one more, in all worlds. The caller takes the price.
    void BuyBuilding(const BuildingInfo& info);
    // Whether the player has ever chosen it in the catalogue since it was unlocked.
    static bool IsSeen(const BuildingInfo& info);
    // Does nothing for a locked one.
    static void MarkSeen(const BuildingInfo& info);
    // Whether an unlocked entry has not been seen.
    bool HasNewBuilding() const;

    // ---- Records. Nothing is written during a visit, or before the world is ready.

    const std::vector<BuildingPtr>& Buildings() const { return buildings_; }
    void SetResetBlock(const BuildingPtr& building, int value);
    // Deletes the current world's records. It needs no manager.
    static void DeleteAllWorldKey();

    // ---- Gains. A finished building's gains are paid when its celebration closes. They are owed from just before the
    // building is stored as finished, so that a game that ends first pays them at the next start of the world.

    // Experience is never multiplied. Nothing is owed after it.
    static void PayGains(const BuildingInfo& info, int factor);

    // ---- Finding

    // The first building whose bounds hold the cell, faces included; null when there is none. With
    // `isCheckBuildingCube`, its BuildingCubes are ready for use.
    BuildingPtr Find(Vector3i cell, bool isCheckBuildingCube = false) const;
    // The nearest site whose squared distance is below `max`.
    BuildingPtr FindNearBuilding(Vec3 point, float max = 9999) const;
    const BuildingPtr& NearBuilding() const { return nearBuilding_; }
    // Whether the site that was last built on needs this cell.
    bool HasVoxelBuilding(Vector3i cell) const;

    // ---- Construction. None of these charges gold or gems.

    bool Available(const Bounds& box) const;
    // With `callStart`, the player is put in front of a new site.
    BuildingPtr Add(Vector3i from, Vector3i to, int rotation, const BuildingInfo& info, bool isFinish,
                    bool callStart = true);
    // Builds the site block in this cell from the stock. Gives its id, or 0 when nothing was built. The stock, the
    // world and the building's record are three files: a game that ends while they are written builds the block whole
    // at the next start of the world.
    int PlaceBuildingBlock(Vector3i cell, BuildingPtr building);
    void FinishBuilding(BuildingPtr building);
    // The foundation stays.
    void Remove(BuildingPtr building);

    // The blueprint's cell that stands at this offset from the lowest corner of a turned building.
    static Vector3i Rotate(Vector3i offset, Int3 blueprintSize, int rotation);

private:
    void AtCreation() override;
    void EachFrame() override;

    void Load();
    void OpenFile();
    std::vector<BuildingPtr> MoveStoredListToFile();
    void SaveNamePair() const;
    void AddBuildingInstance(const BuildingPtr& building);
    void RemoveBuildingInstance(const BuildingPtr& building);
    std::optional<size_t> WritableSlotOf(const BuildingPtr& building) const;
    static bool IsWorldReady();

    static void LoadBuildingCube(BuildingInstance& building);
    void PlaceBuilding(const BuildingPtr& building, bool isFinish);
    void OnFinishBuilding(const BuildingPtr& building);
    void UpdateNearBuilding();
    void OweGains(const BuildingInstance& building) const;
    void PayOwedGains() const;
    void FinishBlockBuiltAtTheEnd();

    struct NamePair {
        std::string Name;
        int Count = 0;  // slots bought

        void MapFields(FieldMapper& field);
    };

    std::vector<BuildingPtr> buildings_;  // in the order of their records
    BuildingPtr building_;                // the site last built on
    BuildingPtr nearBuilding_;
    std::vector<NamePair> buyBuildingNum_;
    std::unique_ptr<BuildingStateFile> file_;
    bool mayOweGains_ = true;  // until the world has been looked at for gains owed and a block half built
};
