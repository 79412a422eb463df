// The ways in which the player is put somewhere else: the flag, the map, teleport blocks, fire and building sites.
#include "base/random.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/object.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/player/player.h"
#include "game/creatures/player/player_keys.h"
#include "game/screens/sounds.h"
#include "game/startup/modes/application_manager.h"
#include "game/startup/settings/pref_objects.h"
#include "game/village/buildings/building_instance.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/weather/water_reflection.h"

namespace {

// From the floor of the top block to the pivot of a player who drops onto it.
constexpr Vec3 kArrival{0, 2, 0};

// The outer list is indexed by teleport channel, and each inner list holds the blocks on that
// channel.
template <class Point>
using Networks = std::vector<std::vector<Point>>;

// Between the world's cells and the vectors that records hold.
template <class To, class From>
Networks<To> Recast(const Networks<From>& networks) {
    Networks<To> result;
    for (const std::vector<From>& points : networks) {
        // A channel without points still gets its own empty list, so the channels behind it keep
        // their index through saving and loading.
        result.emplace_back();
        for (const From& point : points) result.back().emplace_back(point.x, point.y, point.z);
    }
    return result;
}

// Guards the indexing of allTeleportPoint: valid channels run from 0 to kTeleportChannels - 1.
bool IsChannel(int flags) { return flags >= 0 && flags < Player::kTeleportChannels; }

bool IsLandingPlace(const Voxel& voxel) {
    // The save point does not count as ground, so a search down its column goes on to the block
    // beneath it.
    if (!voxel.hasContent || voxel.type().DefId == Player::IdBlockSavePoint) return false;
    const RenderType type = voxel.type().renderType;
    return type != RenderType::CutoutCross && type != RenderType::Water && type != RenderType::Lava;
}

}  // namespace

// Scans the column from the top of the chunk down to -8 and returns the first cell that can be
// landed on; the y passed in is ignored. If there is none, it asks for the chunk and scans again.
// Counting from a deepCall of 0, the tenth scan in vain gives up and returns a height of 110.
Vector3i Player::GetTopPosition(Vector3i point, bool createChunkIfNotExists, int deepCall) {
    constexpr int kLowest = -8, kMostSearches = 10, kHeightOverNothing = 110;
    VantrelEnvironment& world = *VantrelEnvironment::instance;
    for (point.y = VoxelConfig::ChunkY - 1; point.y >= kLowest; --point.y) {
        if (IsLandingPlace(world.GetVoxel(point, createChunkIfNotExists))) return point;
    }
    // By now the loop has taken y down to -9, so the chunk is asked for at height 0.
    world.GetChunk(WithY(point, 0), true);
    if (deepCall + 1 >= kMostSearches) return {point.x, kHeightOverNothing, point.z};
    return GetTopPosition(point, true, deepCall + 1);
}

// Takes the floor of the block to stand on and puts the pivot 2.1 above it, 0.1 more than the
// other trips do.
void Player::StandOn(Vec3 top) {
    object.SetPosition(top + kArrival + kUp * 0.1f);
    m_RigidBody->Wake();
}

void Player::OnGotoFlagPoint(bool isShowTransition) {
    const Vec3 flag = BlockWorld::IsVisiting() ? postVisit : Vec3(postSavePoint);
    // One block aside on both axes, so the player lands beside the flag: a flag at x 10, z 20
    // gives the column at 11, 21.
    Start(GoToPosition(Vec3(GetTopPosition(Vector3i(flag + Vec3(1, 0, 1)))) + kArrival, isShowTransition));
}

// Only x and z of the target matter, as the height comes from the search down the column.
void Player::OnGoToPosition(Vec3 target) {
    Start(GoToPosition(Vec3(GetTopPosition(Vector3i(target))) + kArrival, true));
}

Routine Player::GoToPosition(Vec3 to, bool isShowTransition) {
    // Without a transition there is no wait at all, which suits callers that run an effect of
    // their own.
    if (!isShowTransition) {
        object.SetPosition(to);
        co_return ReloadActor();
    }
    // A trip by the map, or home, whooshes as a teleport block does, where it had faded out in silence.
    Sounds::PlayOneShot("teleport");
    const Ref<WaterReflection> fade = PersonCamera::Instance->fadeScene;
    PersonCamera::Instance->ActiveReflectionCamera(true);
    fade->FadeTo(0.02f, 0.1f, 1);
    co_await Seconds(0.75f);
    fade->FadeBlackPanel(0, 1, 0.25f);
    co_await Seconds(0.25f);
    // The black panel has just had its quarter of a second to close, so the jump happens a second
    // into the trip, behind it.
    object.SetPosition(to);
    fade->FadeBlackPanel(1, 0, 0.25f);
    co_await Seconds(0.25f);
    fade->FadeTo(0.1f, 0, 1);
    co_await Seconds(1);
    PersonCamera::Instance->ActiveReflectionCamera(false);
    ReloadActor();
}

// Puts the player dist cells outside the side that the rotation selects, level with the middle
// along the other axis. With a rotation of 90, a From.x of 10 and a dist of 3, that is x = 7. A
// rotation other than 90, 180 or 270 counts as 0.
void Player::MoveToBuilding(const BuildingInstance& b, int dist) {
    const Bounds bounds = b.Bounds();
    const Vec3 middle = bounds.Center();
    Vector3i place(middle);
    if (b.Rotation == 270) {
        place.x = b.To.x + dist;
    } else if (b.Rotation == 180) {
        place.z = b.To.z + dist;
    } else if (b.Rotation == 90) {
        place.x = b.From.x - dist;
    } else {
        place.z = b.From.z - dist;
    }
    StandOn(GetTopPosition(place));
    // Looks at a point 2 above the base, however tall the building is, so a tower does not tip the
    // view upwards.
    LookAt(WithY(middle, bounds.min.y + 2), false);
}

Routine Player::FireTransition() {
    isFireTransition_ = true;
    co_await Seconds(0.1f);
    Sounds::PlayOneShot("flame_whoosh");
    co_await Seconds(0.25f);
    ApplicationManager::Instance->FireTransition();
    co_await Seconds(1.35f);
    // This comes 1.7 seconds in, under the fire's own transition, so the move brings none. The
    // flag stays up for another second after it.
    OnGotoFlagPoint(false);
    co_await Seconds(1);
    isFireTransition_ = false;
}

// ---- Teleport blocks

Routine Player::OnTeleport(int flags, Vector3i currentPoint) {
    isTeleport_ = true;
    // The channel comes from the world's files.
    if (!IsChannel(flags) || allTeleportPoint[flags].size() < 2) co_return;
    // A copy, because the block that the player stands on is struck from the choice but must stay
    // in the network.
    std::vector<Vector3i> others = allTeleportPoint[flags];
    std::erase(others, currentPoint);
    // Two entries can still leave nothing, if both are the current block.
    if (others.empty()) co_return;

    // The landing is the top of the picked block's column, so anything built over that teleport is
    // what the player comes down on.
    const Vector3i top = GetTopPosition(Random::Pick(others));
    Sounds::PlayOneShot("teleport");
    ApplicationManager::Instance->TeleportTransition();
    co_await Seconds(1.45f);
    // Any higher, and the block underfoot would be air: the landing would count as a new step onto the teleport.
    Start(GoToPosition(WithY(top.Center(), top.y) + kArrival, false));
}

void Player::AddTeleportPoint(int flags, Vector3i point) {
    if (!IsChannel(flags)) return;
    allTeleportPoint[flags].push_back(point);
    SaveTeleportPoints();
}

void Player::RemoveTeleportPoint(int flags, Vector3i point) {
    if (!IsChannel(flags)) return;
    std::vector<Vector3i>& points = allTeleportPoint[flags];
    // Adding does not look for duplicates and this erases a single match, so a point added twice
    // needs removing twice.
    if (const auto found = std::find(points.begin(), points.end(), point); found != points.end()) points.erase(found);
    SaveTeleportPoints();
}

void Player::LoadTeleportPoints() {
    // With no record yet, the networks as they stand are written as the first one.
    if (!Pref::HasKey(player_key::TeleportPoints())) return SaveTeleportPoints();
    allTeleportPoint = Recast<Vector3i>(Pref::GetObj<Networks<Int3>>(player_key::TeleportPoints()));
    // A record may hold another number of channels. Missing ones become empty and surplus ones are
    // dropped, so an index that passes IsChannel is within the list.
    allTeleportPoint.resize(kTeleportChannels);
}

void Player::SaveTeleportPoints() const { Pref::SetObj(player_key::TeleportPoints(), Recast<Int3>(allTeleportPoint)); }
