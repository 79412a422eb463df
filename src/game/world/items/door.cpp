/*
 * Shows a door in the pose that the flags of its cell name, and moves it to the next pose on a
 * click. The voxel holds the state and the object only mirrors it, so a door that is loaded again
 * stands as it was left.
 */
#include "game/world/items/door.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/screens/sounds.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

constexpr float kSoundVolume = 0.75f;
constexpr float kQuarterTurn = 90;

// The rows of kPoses are indexed by Door::State and must keep its order. `next` leads back and
// forth within a pair: 0 and 1, or 2 and 3.
struct Pose {
    bool isTurned;
    Vec3 scale;  // of a swinging door; mirroring keeps its hinge in the same corner
    Door::State next;
    const char* sound;  // on the way there
};

// By state.
constexpr Pose kPoses[] = {
    {false, {1, 1, 1}, Door::kOpen, "open_door"},
    {true, {-1, 1, 1}, Door::kClosed, "close_door"},
    {false, {-1, 1, 1}, Door::kMirroredClosed, "close_door"},
    {true, {-1, 1, -1}, Door::kMirroredOpen, "open_door"},
};

Door::State StateOf(const Voxel& voxel) {
    // Flags of 4 or more would index past the end of kPoses, so they count as closed.
    return voxel.GetFlags() < std::size(kPoses) ? static_cast<Door::State>(voxel.GetFlags()) : Door::kClosed;
}

}  // namespace

void Door::Initialized() {
    // Read before Show turns the object, as every pose is measured from this yaw.
    closedYaw_ = object.Euler().y;
    Show(StateOf(itemChunk->voxels[itemVoxelIndex]));
}

bool Door::OnClickItem() {
    Voxel& voxel = itemChunk->voxels[itemVoxelIndex];
    const Pose& pose = kPoses[StateOf(voxel)];
    voxel.SetFlags(pose.next);
    Show(pose.next);
    Sounds::PlayOneShot(pose.sound, kSoundVolume);
    env->SaveGameBinary(itemChunk->Column());
    return true;
}

void Door::Show(State state) {
    const Pose& pose = kPoses[state];
    const float turn = pose.isTurned ? kQuarterTurn : 0;
    // A trapdoor only tilts; its scale and collider stay untouched.
    if (verticalOpen) return object.SetEuler({turn, closedYaw_, 0});
    object.SetEuler({0, closedYaw_ + turn, 0});
    object.SetLocalScale(pose.scale);
    if (const Ref<BoxCollider> collider = object.Get<BoxCollider>()) collider->SetTrigger(false);
}
