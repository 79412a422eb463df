// Boards over open water in the block world. The mesher reports water cells near the middle of the chunks it has
// meshed; one in a wide sheet of full water becomes a spot for a board. Boards that the player has left more than 90
// units behind go back, and their spots are tried again once the player has moved on.
#pragma once

#include <array>
#include <atomic>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "game/world/voxel/voxel.h"

class BaseAdCanvasObject;
class Camera;
class Frustum;
class VoxelChunk;

class AdcanvasWorldHelper : public Component {
public:
    static constexpr int maxdis = 90, mindis = 50, radiousCheck = 6;
    static constexpr int kMostRemembered = 100;
    static constexpr float kRowCentre = 24;   // of the chunks from height 16 to 31
    static constexpr float kRetryAfter = 16;  // units that the player moves before spots are tried again
    static constexpr float kUpkeepSeconds = 0.25f;
    static constexpr float kUntaken = -1000;

    static inline Ref<AdcanvasWorldHelper> Instance;
    // Read by the mesher's report from any thread, so it belongs to no placer.
    static inline std::atomic<int> isEnableAdcanvas = 1;

    Vec3 currPos{0};
    Vec3 lastPos{0, kUntaken, 0};
    bool isFirst = true;
    std::vector<Vec3> listMem4Check;  // oldest first
    std::vector<Ref<BaseAdCanvasObject>> listAd;
    // The fixed points of the ad-mix pass, and the turn that it is on.
    std::vector<Vec3> allAdMixFixedPoint, allAdMix32x5FixedPoint, allAdMix6x5FixedPoint;
    int idxCheck = 0;

    // A water cell (local indices) of a chunk that has been meshed. Touches no scene object.
    static void genaralAd(const VoxelChunk& chunk, int vx, int vy, int vz);
    // Whether at least 21 of the 24 cells round the cell, along the four directions on its row, are full water.
    static bool getPosAds(const std::array<Voxel, 4096>& voxels, int vx, int vy, int vz);

    Ref<BaseAdCanvasObject> genAd(const std::string& placement, Vec3 pos, bool isForce);
    bool checkAdAvaiable(Vec3 pos);
    void add2MemList(Vec3 pos);
    // The main-thread step of a queued spot, the lower corner of the water cell: a board there if one may go there.
    void gendAd(Vec3 spot);
    void upkeep();

    // The pass over the world's mixed blocks and fixed points, in three turns; nothing starts it yet.
    void CheckAdmixBlock();
    // Whether a thing at `ad`, facing `forward`, is seen: in the view, within 70 units, and turned towards the camera.
    static bool CheckAdAvalible(Vec3 ad, Vec3 forward, const Camera& cam, const Frustum& planes);

    // Fixed points of the world's mixed blocks; no world has any.
    void GenFixedAd(const std::vector<Vec3>&) {}
    void Gen32x5FixedAd(const std::vector<Vec3>&) {}
    void Gen6x5FixedAd(const std::vector<Vec3>&) {}
    void RefreshList(const std::vector<Vec3>&, const std::vector<Vec3>&, const std::vector<Vec3>&) {}

private:
    static constexpr std::array<int, 8> arrdir = {0, 1, 1, 0, 0, -1, -1, 0};

    void AtCreation() override;
    void AtStart() override;
    void AtDestruction() override;
    Routine Upkeep();
    void OnWaterSurface(VoxelChunk& chunk, int vx, int vy, int vz);
};

// They count the enabled interface cameras of the block world and of the brawler; nothing reads the counts.
class Cam4WorldNative : public Component {
public:
    static inline int count4Cam = 0;

private:
    void AtEnable() override;
    void AtDisable() override;
};

class Cam4BrawlixNative : public Component {
public:
    static inline int count4Cam = 0;

private:
    void AtEnable() override { ++count4Cam; }
    void AtDisable() override { count4Cam = count4Cam > 0 ? count4Cam - 1 : 0; }
};
