/*
 * Turns the frame animation into a fuse: the frame numbers trigger the ticks and, at the last, the
 * blast. Explosion sends rays out from a point below the crate and collects the cells they reach,
 * removing none of them yet. The crate's own voxel goes next, and then ContinueExplosion clears
 * the collected cells column by column and saves each column.
 */
#include "game/world/props/tnt_block.h"

#include <algorithm>
#include <map>

#include "base/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/eggs/egg.h"
#include "game/screens/sounds.h"
#include "game/world/editing/building_blocks.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

constexpr float kPower = 4;
// Power 4 gives rays of about 6.93, longer than their strength lasts, so it is the strength that
// shapes the crater.
constexpr float kReachPerPower = 1.3f / 0.75f;
constexpr float kGoldenAngle = 2.3999631f;
constexpr float kStep = 0.3f;
constexpr int kHighestCell = 125;

VantrelEnvironment& Voxels() { return *VantrelEnvironment::instance; }

// It is the same in the air as in rock.
float LossPerStep() { return 0.225f + (Random::Range(3, 5) / 5.0f + 0.3f) * kStep; }

// Water, a cell with water in it and a block in the Building state all withstand the blast.
bool GivesWay(Voxel voxel) {
    return voxel.hasContent && voxel.type().state != BlockState::Building && !voxel.hasWater();
}

void ReturnEggToStock(const VoxelCell& cell) {
    const Ref<VoxelPlaceholder> holder = Voxels().GetVoxelPlaceholder(*cell.chunk, cell.voxelIndex);
    if (!holder || !holder->modelInstance) return;
    if (const auto egg = holder->modelInstance->Get<Egg>()) egg->AddItem();
}

void BlowAway(Vector3i position) {
    const VoxelCell cell = Voxels().GetVoxelIndex(position, false);
    // Asked again, since a cell can have changed after a ray listed it: the crate's own, for one,
    // has been destroyed by now.
    if (!cell || !GivesWay(cell.voxel())) return;
    // Has to come before the removal, while the voxel still has its placeholder and the egg can be
    // reached.
    ReturnEggToStock(cell);
    if (cell.voxel().type().state == BlockState::FinishedBuilding) {
        // Unlike a hand, a blast leaves a building's block that no building holds.
        if (building_blocks::BelongsToBuilding(position)) building_blocks::TakeOut(position);
    } else {
        Voxels().VoxelDestroy(position);
    }
}

}  // namespace

Routine TNTBlock::PlayAnimation() {
    // Takes the place of any listener set before, so a TNT block's callEvent is its own.
    callEvent = [this](int number) { CallEvent(number); };
    return AnimationBlock::PlayAnimation();
}

void TNTBlock::CallEvent(int number) {
    // At 0.25 seconds a frame the ticks come at 0.25 and 0.75.
    if (number == 1 || number == 3) Sounds::PlayOneShot("tnt_tick");
    if (number != kBlastFrame) return;
    // One cell lower than the crate, which sinks the crater into the ground.
    Explosion(object.Position() - kUp, kPower);
    Sounds::PlayOneShot("tnt_explosion");
    if (PersonCamera::Instance) PersonCamera::Instance->ShakeCamera();
}

void TNTBlock::Explosion(Vec3 explosionPosition, float explosionPower) {
    if (!Voxels().GetChunk(explosionPosition)) return;
    for (const BlastRay& ray : BlastRays(explosionPower, explosionPosition)) {
        CheckRay(explosionPosition, ray.end, ray.intensity);
    }

    ParticleSystem& fireball = Voxels().GetExploreParticleFromPool();
    fireball.object.SetPosition(object.Position());
    fireball.Play();

    Voxels().VoxelDestroy(object.Position());
    ContinueExplosion();
}

std::vector<TNTBlock::BlastRay> TNTBlock::BlastRays(float power, Vec3 eye) {
    std::vector<BlastRay> rays;
    for (int i = 0; i < RaysCount; ++i) {
        // Equal steps in height cut a sphere into bands of equal area, so the rays do not crowd at
        // the poles. With 1352 of them y runs from about -0.9993 to 0.9993, and the golden angle
        // turns each ray away from the one before.
        const float y = (2 * i + 1.0f) / RaysCount - 1;
        const float radius = std::sqrt(1 - y * y), angle = i * kGoldenAngle;
        const Vec3 direction(radius * std::cos(angle), y, radius * std::sin(angle));
        rays.push_back({eye + direction * (power * kReachPerPower), Random::Range(0.7f, 1.3f) * power});
    }
    return rays;
}

void TNTBlock::CheckRay(Vec3 center, Vec3 ray, float intensity) {
    const Vec3 direction = Normalized(ray - center);
    const float length = Distance(ray, center);
    // Steps of 0.3 are shorter than a cell, so a ray meets the same cell several times; the count
    // below keeps it on the list once.
    for (float travelled = 0; travelled < length; travelled += kStep) {
        const Vector3i position = Vector3i::Floor(center + direction * travelled);
        const VoxelCell cell = Voxels().GetVoxelIndex(position, false);
        // The draw gives 3 or 4, a loss of 0.495 or 0.555. A ray of nearly 5.2 thus lasts at most
        // 10 steps and one of 2.8 at least 5, which makes the edge ragged.
        intensity -= LossPerStep();
        if (!cell || position.y > kHighestCell || intensity <= 0) return;
        if (GivesWay(cell.voxel()) && std::ranges::count(destroyedBlocksPositions_, position) == 0) {
            destroyedBlocksPositions_.push_back(position);
        }
    }
}

void TNTBlock::ContinueExplosion() {
    std::map<Vector2i, std::vector<Vector3i>> columns;
    // Empties the member as it is read, so that nothing is left over for another blast.
    for (const Vector3i cell : std::exchange(destroyedBlocksPositions_, {}))
        columns[ColumnOfCell(cell)].push_back(cell);
    for (const auto& [column, cells] : columns) {
        for (const Vector3i cell : cells) BlowAway(cell);
        // Once for the whole column, after its last cell, instead of once a block.
        Voxels().SaveGameBinary(column);
    }
}
