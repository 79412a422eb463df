// The heart of the block-world mode: it loads the block table, and offers what the game does to the voxel world.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "engine/scene/component.h"
#include "game/world/blocks/block_def.h"
#include "game/world/voxel/vector3i.h"

enum class StateGame {
    Play,      // the player's own world
    Visiting,  // somebody else's village: nothing is saved
    Capture,   // the village's picture is being taken
};

class BlockWorld : public Component {
public:
    using StateGame = ::StateGame;
    // Gets whether the upload succeeded, and else the seconds until another is allowed.
    using PushCallback = std::function<void(bool, int)>;

    static inline Ref<BlockWorld> Instance;
    // The player stands in the world. Cleared when the mode starts loading.
    static inline bool initialized = false;
    static inline StateGame GameMode = StateGame::Play;
    // Someone else's village is shown, and nothing of it is the player's to change or keep.
    static bool IsVisiting() { return GameMode == StateGame::Visiting; }

    // Set by the template.
    std::string BlockCofig;  // the block table's text
    BlockDef Define;
    std::vector<Bounds> cityBounds;
    int blockId = 0;  // unless 0, placed instead of whatever is asked for

    // Called by the environment when it builds its list of definitions.
    void Init();

    // `normal` is the face that was hit, and `offset` the hit point as seen from the centre of that block.
    void AddBlock(Vector3i position, Vector3i normal, Vec3 offset, int block);
    // Hangs "Item_<block>" on a face of the block at `position`.
    bool AddItem(Vector3i position, Vector3i normal, int block);
    // What hatches from an egg of this id; empty for any other id.
    Ref<Object> HatchingAnimal(int eggId, Vec3 eggPosition);
    // Its name among the animals; that of the fire dragon for any other id.
    static std::string_view HatchlingOf(int eggId);
    Ref<Object> AddAnimal(Vec3 position, std::string_view animal);

    // The highest cell with content; -1 when there is none.
    int GetVoxelTop(float x, float z) const;
    // The surface above a point inside the ground, or below one in the open; 0 when there is none.
    int GetVoxelNearestTop(float x, float y, float z) const;
    bool GetPosInTree(float x, float y, float z) const;

    bool HasInCityPoint(Vec3 point) const;
    bool HasInCityBounds(const Bounds& bounds) const;

    // Uploads the village's name and picture for visitors, at most once in `waitTime` seconds. With `skipIfFirst`, the
    // first upload of a stay need not wait; without `force`, only experienced players upload.
    static void OnPushDataToServer(bool force, bool skipIfFirst, int waitTime, PushCallback cb = {});
    // Seconds that such a request would be told to wait now; 0 or less when it would go ahead and count as the
    // latest attempt.
    static double SecondsBeforeNextPush(bool skipIfFirst, int waitTime);
    // What an upload sends: the name, unless it is still the default, and the chosen picture if it has not been
    // uploaded yet. Empty for what is missing.
    static std::string VillageNameToShare();
    static std::string NewVillagePicture();
    // Forgets what is stored about the current world outside its folder.
    static void DeleteAllWorldKey();
    // Prefixes of file names and of stored keys. For the first world they are "default" and nothing.
    static std::string WorldName();
    static std::string WorldNameDefault();

    // Writes the file of the column that holds this cell.
    static void SaveColumnOf(Vector3i cell);

private:
    void AtCreation() override;
    void AtDestruction() override;
    Routine Refill();

    static inline bool firstShare_ = false;
    static inline double prePushDataTime_ = 0;

    bool isInit_ = false;
};
