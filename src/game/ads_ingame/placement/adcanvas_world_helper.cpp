/*
 * Turns water cells reported by the mesher into spots for ad boards and keeps boards only near the
 * player. A report is checked for open water and queued to the main thread, where the spot gets a
 * board, is remembered because it is too far away, or is dropped because a board stands close by.
 * The upkeep routine tries remembered spots again once the player has moved, and takes back boards
 * left behind. Both paths share listAd, listMem4Check and currPos. The ad-mix blocks have a
 * separate pass that depends on what the camera sees.
 */
#include "game/ads_ingame/placement/adcanvas_world_helper.h"

#include <cmath>

#include "base/log.h"
#include "base/random.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/ads_ingame/boards/ad_canvas_helper.h"
#include "game/ads_ingame/boards/base_ad_canvas.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/player/player_controller.h"
#include "game/world/block_world.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/props/ad_mix_block.h"
#include "game/world/voxel/voxel_chunk.h"

namespace {

constexpr int kFullWater = 15;
constexpr int kLeastOpenWater = 21;
constexpr float kRememberedNear = 10;
constexpr int kThreeFacedOdds = 5;  // one request in this many tries the three-faced board first
constexpr const char* kHudHitAreas = "TouchArea,UIInGame(Clone)";

// Height is ignored throughout the distance rules: (0, 70, 0) and (3, 10, 4) are 5 apart.
float HorizontalDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Chunks load round it; without one, round the camera.
Ref<Object> DistanceAnchor() {
    const Ref<VantrelEnvironment>& environment = VantrelEnvironment::instance;
    if (environment && environment->distanceAnchor) return environment->distanceAnchor;
    const Ref<Camera> camera = Camera::Main();
    return camera ? &camera->object : Ref<Object>();
}

}  // namespace

// ---- The mesher's report

void AdcanvasWorldHelper::genaralAd(const VoxelChunk& chunk, int vx, int vy, int vz) {
    // The flag is atomic because this runs in the mesher's report, away from the main-thread step
    // queued below. Only chunks in the row at kRowCentre are considered.
    if (isEnableAdcanvas.load() != 1 || chunk.position.y != kRowCentre) return;
    if (!getPosAds(chunk.voxels, vx, vy, vz)) return;
    // A chunk's position is its centre, so half a chunk is taken off each cell index; the cell at
    // index CHUNK_HALF_SIZE lands on the position itself.
    const Vec3 spot = chunk.position + Vec3(vx - CHUNK_HALF_SIZE, vy - CHUNK_HALF_SIZE, vz - CHUNK_HALF_SIZE);
    const Ref<VantrelEnvironment>& environment = VantrelEnvironment::instance;
    if (!environment) return;
    // The spot travels inside the step, and the step finds the placer again when it runs.
    environment->ExecuteInMainThread([spot] {
        if (Instance) Instance->gendAd(spot);
    });
}

bool AdcanvasWorldHelper::getPosAds(const std::array<Voxel, 4096>& voxels, int vx, int vy, int vz) {
    // The count starts at 1 for the cell itself. With the strict comparison at the end, 21 further
    // water cells make 22 and pass, while 20 make 21 and fail.
    int n = 1;
    for (size_t dir = 0; dir < arrdir.size(); dir += 2) {
        for (int step = 1; step <= radiousCheck; ++step) {
            const int x = vx + arrdir[dir] * step, z = vz + arrdir[dir + 1] * step;
            // An arm stops at the chunk's edge, so water in the neighbouring chunk is not counted
            // and a cell near the edge has a harder time passing.
            if (x < 0 || x >= CHUNK_SIZE || z < 0 || z >= CHUNK_SIZE) break;
            // Voxels are stored with y slowest, then z, then x, and the check stays on the level
            // of the reported cell.
            const Voxel& voxel = voxels[vy * CHUNK_SIZE * CHUNK_SIZE + z * CHUNK_SIZE + x];
            if (!voxel.hasContent || voxel.GetWaterLevel() != kFullWater) break;
            ++n;
        }
    }
    return n > kLeastOpenWater;
}

void AdcanvasWorldHelper::OnWaterSurface(VoxelChunk& chunk, int vx, int vy, int vz) { genaralAd(chunk, vx, vy, vz); }

// ---- Life

void AdcanvasWorldHelper::AtCreation() {
    Instance = this;
    isEnableAdcanvas = 1;
    listMem4Check.reserve(kMostRemembered);
    listAd.reserve(kMostRemembered);
    lastPos = {0, kUntaken, 0};
    isFirst = true;
    VantrelEnvironment::waterSurfaceMeshed.Add(this, &AdcanvasWorldHelper::OnWaterSurface);
}

void AdcanvasWorldHelper::AtStart() {
    lastPos = currPos;
    AdCanvasHelper::OnChangeCamera(PersonCamera::Instance ? PersonCamera::Instance->mainCamera : Ref<Camera>());
    AdCanvasHelper::InitClick(true, 40, kHudHitAreas);
    Start(Upkeep());
}

void AdcanvasWorldHelper::AtDestruction() {
    // Steps still queued look Instance up when they run, so clearing it turns them into no-ops.
    // The test leaves a newer placer's pointer alone.
    if (Instance.Get() == this) Instance = nullptr;
    listMem4Check.clear();
    listAd.clear();
    AdCanvasHelper::FreeAll();
    AdCanvasHelper::OnChangeCamera(nullptr);
    AdCanvasHelper::InitClick(false, 20, "");
}

// ---- Placing

void AdcanvasWorldHelper::gendAd(Vec3 spot) {
    if (checkAdAvaiable(spot)) genAd("outcity", spot, false);
}

bool AdcanvasWorldHelper::checkAdAvaiable(Vec3 pos) {
    for (const Ref<BaseAdCanvasObject>& board : listAd) {
        // Nearness to a board is tested first, so such a spot is refused without being remembered;
        // only a spot beyond maxdis goes on the list.
        if (board && HorizontalDistance(board->pos, pos) < mindis) return false;
    }
    if (HorizontalDistance(pos, currPos) > maxdis) {
        add2MemList(pos);
        return false;
    }
    return true;
}

void AdcanvasWorldHelper::add2MemList(Vec3 pos) {
    for (const Vec3& kept : listMem4Check) {
        // Both axes must be within the limit for a spot to count as known. With (100, 100) kept,
        // (109, 95) is skipped and (110, 100) is added.
        if (std::abs(kept.x - pos.x) < kRememberedNear && std::abs(kept.z - pos.z) < kRememberedNear) return;
    }
    listMem4Check.push_back(pos);
    // When the list overflows, the oldest spot gives way to the new one.
    if (static_cast<int>(listMem4Check.size()) > kMostRemembered) listMem4Check.erase(listMem4Check.begin());
}

Ref<BaseAdCanvasObject> AdcanvasWorldHelper::genAd(const std::string& placement, Vec3 pos, bool isForce) {
    // Points inside the city are refused unless the caller forces the board.
    if (BlockWorld::Instance && BlockWorld::Instance->HasInCityPoint(pos) && !isForce) return {};
    if (!AdCanvasHelper::Instance) return {};
    const bool threeFacedFirst = Random::Range(0, kThreeFacedOdds) == 0;
    const auto ask = [&](bool threeFaced) {
        // The three-faced board is left unturned, while the single-faced one turns to the anchor
        // each frame.
        return AdCanvasHelper::GenAd(placement, threeFaced ? Size_3f_6x5 : Size6x5, pos, false, Vec3(0),
                                     DistanceAnchor(), threeFaced ? kLookAtNever : kLookAtEachFrame, false, -1);
    };
    Ref<BaseAdCanvasObject> board = ask(threeFacedFirst);
    // If the first shape is not to be had, the other is tried once, so the draw sets the
    // preference and not the outcome.
    if (!board) board = ask(!threeFacedFirst);
    if (board) listAd.push_back(board);
    return board;
}

// ---- Upkeep

Routine AdcanvasWorldHelper::Upkeep() {
    while (true) {
        co_await Seconds(kUpkeepSeconds);
        if (PlayerController::Instance && isEnableAdcanvas.load() == 1) upkeep();
    }
}

void AdcanvasWorldHelper::upkeep() {
    // Without an anchor the last known position stays in force.
    if (const Ref<Object> anchor = DistanceAnchor()) currPos = anchor->Position();
    // The marker in y means that no position has been taken yet; the first reading only becomes
    // the base for measuring movement.
    if (lastPos.y == kUntaken) {
        lastPos = currPos;
    } else if (std::abs(currPos.x - lastPos.x) >= kRetryAfter || std::abs(currPos.z - lastPos.z) >= kRetryAfter) {
        lastPos = currPos;
        std::vector<Vec3> waiting;
        // The loop walks a copy because checkAdAvaiable can add to listMem4Check itself. The list
        // is then replaced by the refused spots, including those refused only for standing near a
        // board.
        for (const Vec3& spot : std::vector(listMem4Check)) {
            if (checkAdAvaiable(spot)) {
                genAd("outcity", spot, false);
            } else {
                waiting.push_back(spot);
            }
        }
        listMem4Check = std::move(waiting);
    }
    std::erase_if(listAd, [this](const Ref<BaseAdCanvasObject>& board) {
        if (!board) return true;
        if (HorizontalDistance(board->pos, currPos) > maxdis) {
            AdCanvasHelper::FreeAd(board);
            // The spot of a board left behind is remembered, so a board can stand there again when
            // the player returns.
            add2MemList(board->pos);
            return true;
        }
        board->enableMesh();
        return false;
    });
}

// ---- The ad-mix pass

bool AdcanvasWorldHelper::CheckAdAvalible(Vec3 ad, Vec3 forward, const Camera& cam, const Frustum& planes) {
    constexpr float kHalfExtent = 0.5f, kFarthest = 70;
    const Vec3 eye = cam.object.Position();
    // A box around the point is tested and not the point alone, so a block whose centre is just
    // off screen can still count as seen.
    if (!planes.Intersects(Bounds::Around(ad, Vec3(2 * kHalfExtent)))) return false;
    if (Distance(ad, eye) >= kFarthest) return false;
    // A negative product means the block faces against the camera's view: forward (0, 0, 1) seen
    // along (0, 0, -1) gives -1 and passes, while edge-on gives 0 and fails.
    return Dot(forward, cam.object.Forward()) < 0;
}

void AdcanvasWorldHelper::CheckAdmixBlock() {
    constexpr double kUnseenSeconds = 3;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Frustum planes = camera->GetFrustum();
    const int turn = idxCheck;
    // The turn moves on before the early return, so one call in three goes through the blocks.
    idxCheck = (idxCheck + 1) % 3;
    if (turn != 0) return;  // the fixed points of the other two turns are never filled
    for (const Ref<AdMixBlock>& block : std::vector(AdMixBlock::allAdmix)) {
        if (!block) continue;
        if (CheckAdAvalible(block->object.Position(), block->object.Forward(), *camera, planes)) {
            block->CheckGenAd();
        } else if (block->HasAd() && Time::Now() - block->lastVisible > kUnseenSeconds) {
            block->FreeAd();
        }
    }
}

// ---- Camera counters

void Cam4WorldNative::AtEnable() {
    ++count4Cam;
    Log::Info("diror: adcv build set dept uicam = 80");
}

void Cam4WorldNative::AtDisable() {
    // Only the last camera to be disabled gets past this line. Setting the count to 0 afterwards
    // keeps a surplus disable from leaving it negative and upsetting later pairs.
    if (--count4Cam > 0) return;
    count4Cam = 0;
    Log::Info("diror: adcv build set dept uicam = 10");
}
