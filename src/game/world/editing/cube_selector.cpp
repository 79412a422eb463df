/*
 * Turns taps and holds on the marked cell into changes of the world. A tap passes OnClick's
 * checks, then UseItem sends the held item to AddItem, AddBlock or AddAnimal by its type; a hold
 * goes through OnHold, which digs the block out or applies the rules for buildings. They share
 * position_, the tapped cell, and Direct and RayOffset, which lead from it to the cell to fill, so
 * these must be set before a tap is handled. The placing methods test whatever could refuse before
 * they change the world.
 */
#include "game/world/editing/cube_selector.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/creatures/player/player.h"
#include "game/creatures/player/player_controller.h"
#include "game/screens/sounds.h"
#include "game/startup/session/sdk_manager.h"
#include "game/village/buildings/building_manager.h"
#include "game/village/quests/quest_events.h"
#include "game/village/stock/backpack.h"
#include "game/village/stock/equip.h"
#include "game/world/block_world.h"
#include "game/world/blocks/block_ids.h"
#include "game/world/blocks/template_sample.h"
#include "game/world/editing/building_blocks.h"
#include "game/world/editing/city_rule.h"
#include "game/world/editing/interact_able.h"
#include "game/world/editing/special_blocks.h"
#include "game/world/editing/stock_note.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/game_utils.h"
#include "game/world/item.h"
#include "game/world/items/world_item.h"
#include "game/world/world_layers.h"

namespace {

// A little less than half, so that what merely touches a block is not in its way.
constexpr float kInnerHalf = 0.48f;

VantrelEnvironment& Voxels() { return *VantrelEnvironment::instance; }

// Without an SDK manager the game counts as online.
bool IsOnline() { return !SDKManager::Instance || SDKManager::Instance->checkConnection(); }

bool StopsRays(Voxel voxel) { return voxel.hasContent && voxel.type().ignoresRayCast; }

bool IsPlant(const VoxelDefinition& type) { return type.renderType == RenderType::CutoutCross; }

// A player who builds where they stand hops onto the new block, if they can.
class Standing {
public:
    // The overlap is measured once, here, so BlocksBuilding and MakeWay act on the same answer
    // even though the block is placed between them.
    Standing(const Player& player, Vector3i cell)
        : isInTheWay_(GameUtils::ToBounds(cell).Intersects(player.object.Get<Collider>()->GetBounds())) {}

    // Being in the way is no obstacle by itself, only when the player can't jump clear.
    bool BlocksBuilding() const { return isInTheWay_ && !PlayerController::Instance->CheckJump(); }
    void MakeWay() const {
        if (isInTheWay_) PlayerController::Instance->Jump();
    }

private:
    bool isInTheWay_;
};

// The room that a block takes, from the centre of its cell; nothing for a model without a box.
std::optional<Bounds> RoomOf(const VoxelDefinition& type, int rotation) {
    // Anything but a model takes a box 0.96 wide, which leaves 0.02 free on each side of the cell.
    if (type.renderType != RenderType::Custom) return Bounds::Around({}, Vec3(2 * kInnerHalf));
    const TemplateSample sample(type.sceneTemplate);
    const Ref<BoxCollider> box = sample->Get<BoxCollider>();
    if (!box) return {};
    // The box is turned about the centre of the cell, not about its own, so an off-centre box
    // swings round with its model.
    return Bounds::Around(box->Center(), box->Size() * (2 * kInnerHalf))
        .Transformed(glm::mat4_cast(Misc::GetRotation(rotation)));
}

bool MeetsCollider(const Bounds& box) {
    return !Physics::OverlapBox(box.Center(), box.HalfSize(), {}, {world_layer::kGround, world_layer::kCustomGround})
                .empty();
}

// Colliders are only surfaces, so a model could otherwise end up wholly inside the ground.
bool MeetsBlock(const Bounds& box) {
    bool meets = false;
    Vector3i::CubeLoop(Vector3i::Floor(box.min), Vector3i::Floor(box.max) + Vector3i::One, [&](Vector3i cell) {
        const Voxel voxel = Voxels().GetVoxel(cell);
        // Plants don't count, so a model may reach into them.
        meets |= StopsRays(voxel) && !IsPlant(voxel.type());
    });
    return meets;
}

void MoveSavePoint(Player& player, Vector3i cell) {
    // The old flag may have been blown up, and something else built in its place.
    const Vector3i old = player.postSavePoint;
    // When the flag is set on the same cell again, destroying the old one would remove the new
    // one, which already stands there.
    if (old != cell && Voxels().GetVoxel(old).type().DefId == block_id::kSaveFlag) {
        Voxels().VoxelDestroy(old);
        BlockWorld::SaveColumnOf(old);
    }
    player.SaveSavePoint(cell);
}

void CountRemoval() {
    ReportQuestEvent(QuestEvent::BlockRecovered);
    Sounds::PlayOneShot("system_delete", 0.5f);
}

}  // namespace

void CubeSelector::AtCreation() {
    object.Get<InteractAble>()->ClickAction.Add(this, [this](Object& player, Vec3 at) { return OnClick(player, at); });
}

// The cell and the visible cursor move together. Methods here read position_, so moving the object
// alone would leave them on the old cell.
void CubeSelector::SetPosition(Vector3i cell) {
    position_ = cell;
    object.SetPosition(cell.Center() + center);
    object.SetLocalScale(scale);
}

// ---- Tapping

bool CubeSelector::OnClick(Object& playerObject, Vec3 hitPoint) {
    // A tap in a forbidden place is refused silently, unlike a hold, which shows the reason.
    if (!IsOnline() || city_rule::Refusal(hitPoint) || !EnableClick) return false;
    if ((position_ + Direct).y > VoxelConfig::ChunkY) return false;
    // Such a block has dealt with the tap itself, so the held item must not be used on top of
    // that.
    if (special_blocks::IsClickOnly(position_)) return true;

    Player& player = *playerObject.Get<Player>();
    // The shared pointer keeps the item alive until the tap is done, even if using it empties the
    // hand.
    const std::shared_ptr<Item> item = player.Equip->OnHandItem();
    // AimLiquid may change Direct, so it has to run before UseItem works out the target from it.
    if (block_id::IsLiquid(item->Info.MetaInfo) && !AimLiquid(item->Info.MetaInfo)) return false;
    if (Voxels().GetVoxel(position_).type().state == BlockState::Building) return false;

    // After a placement the cursor is hidden and moved on by Direct. A tap that places nothing
    // leaves it where it was, yet still returns true.
    if (UseItem(player, *item)) {
        if (city_rule::IsInOwnHouse(position_)) ReportQuestEvent(QuestEvent::HouseDecorated);
        object.SetActive(false);
        SetPosition(position_ + Direct);
    }
    return true;
}

// A liquid tops up a cell that is not full, or meets the other liquid there. It is not heaped onto itself.
bool CubeSelector::AimLiquid(int liquid) {
    const Voxel voxel = Voxels().GetVoxel(position_);
    if (!voxel.hasWater()) return true;
    const bool isFullOfIt = voxel.GetWaterLevel() == Voxel::kFullLevel &&
                            voxel.type().renderType == BlockDef::GetDefinition(liquid)->renderType;
    // A zero Direct makes the tapped cell itself the target, and its y of 0 passes the test below.
    // For a cell already full of the same liquid Direct stays, so only a sideways tap is accepted,
    // not one from above or below.
    if (!isFullOfIt) Direct = Vector3i::Zero;
    return Direct.y == 0;
}

bool CubeSelector::UseItem(Player& player, Item& item) {
    const std::string& type = item.Info.Type;
    // Tested before the types below, so a "Block" whose id is that of an attached item hangs on
    // the tapped block and does not fill a cell.
    if (type == "Item" || block_id::IsAttachedItem(item.Info.MetaInfo))
        return AddItem(player, item, position_ + Direct);
    if (type == "Block" || type == "Egg") return AddBlock(player, item);
    // An animal neither decorates a house nor moves the cursor.
    if (type == "Animal") AddAnimal(player, item, position_ + Direct);
    // False also after an animal was placed: the result tells OnClick whether to move the cursor,
    // not whether the item was used.
    return false;
}

bool CubeSelector::AddItem(Player& player, Item& item, Vector3i pos) {
    const Standing standing(player, pos);
    const Voxel support = Voxels().GetVoxel(position_);
    // The tapped block has to carry the item, so it must stop rays, be solid and not be a model.
    const bool isFirm = StopsRays(support) && support.isSolid() && support.type().renderType != RenderType::Custom;
    if (standing.BlocksBuilding() || !isFirm || Voxels().GetVoxel(pos).opaque > 1) return false;

    // It is paid for only once it hangs.
    if (Backpack::Instance().CheckItem(&item) <= 0) return false;
    // The world gets the tapped cell and the side, not `pos`, which only serves the checks above.
    if (!BlockWorld::Instance->AddItem(position_, Direct, item.Info.MetaInfo)) return false;
    item.Use(player);

    standing.MakeWay();
    BlockAdded.Raise();
    BlockDef::Get(item.Info.MetaInfo).PlayPutSound();
    return true;
}

bool CubeSelector::AddBlock(Player& player, Item& item) {
    const bool replacesPlant = IsPlant(Voxels().GetVoxel(position_).type());
    // A plant gives up its own cell. Otherwise the target lies beside the tapped block: for (5, 7,
    // 5) with Direct (0, 1, 0) and a zero RayOffset it is (5, 8, 5).
    const Vector3i target = replacesPlant ? position_ : position_ + Direct + Vector3i(RayOffset);
    if (BuildingManager::Instance->HasVoxelBuilding(target)) return false;

    const Standing standing(player, target);
    const int block = item.Info.MetaInfo;
    const int rotation = GetRotationId(block);
    // These tests come before the note and the spending, so a refused block costs nothing.
    if (standing.BlocksBuilding() || !HasBlock(target, block, rotation)) return false;
    // A half block may complete the one beneath instead.
    const Vector3i beneath = target - Vector3i(0, Direct.y, 0);
    // Steps back from the target along y: from (5, 8, 5) it is (5, 7, 5) after a tap from above,
    // (5, 9, 5) after one from below, and the target itself after a sideways tap.
    const bool isNoted = item.Count() > 0;
    // The note has to exist before the item is spent and lasts until the block is in the world, so
    // it covers the gap between the two. If the spending fails it is dropped at once.
    if (isNoted) stock_note::Note(item, -1, {target, beneath});
    if (!item.Use(player)) {
        if (isNoted) stock_note::Forget();
        return false;
    }

    standing.MakeWay();
    // The id of a turned block is its base id plus the rotation, which is why the comparisons
    // below use the sum as well.
    BlockWorld::Instance->AddBlock(target, Direct, RayOffset, block + rotation);
    stock_note::Forget();
    if (block + rotation == block_id::kTeleport) player.AddTeleportPoint(0, target);
    // Comes after AddBlock, so the new flag stands before the old one is taken away.
    if (block + rotation == block_id::kSaveFlag) MoveSavePoint(player, target);
    BlockAdded.Raise();
    BlockDef::Get(block).PlayPutSound();
    return true;
}

// Keeps the order of AddBlock: note, spend, place, forget. If the item can't be spent, no animal
// appears.
bool CubeSelector::AddAnimal(Player& player, Item& item, Vector3i pos) {
    const bool isNoted = item.Count() > 0;
    if (isNoted) stock_note::NoteAnimal(item);
    if (!item.Use(player)) {
        if (isNoted) stock_note::Forget();
        return false;
    }
    BlockWorld::Instance->AddAnimal(pos, item.Info.MetaInfoStr);
    stock_note::Forget();
    return true;
}

// The result is added to the block's id, so 0 means the id as it is.
int CubeSelector::GetRotationId(int block) {
    const BlockTemplate& kind = BlockDef::Get(block);
    if (!kind.definition) return 0;
    const RenderType type = kind.definition->renderType;
    // Only kinds marked for it and the two six-sided render types turn with the view.
    if (!kind.autoRotate && type != RenderType::Opaque6tex && type != RenderType::OpaqueNoAO) return 0;
    // A yaw read back from the camera's rotation strays by a few millionths of a degree, and one set to 45 must
    // still face the first quarter: the quarters are told apart in whole thousandths of a degree.
    const int yawThousandths = RoundToInt(Camera::Main()->object.Euler().y * 1000);
    // Each quarter includes its upper end: a yaw of 45 gives ceil(0 / 90000) = 0, 45.001 gives 1,
    // and 180 gives ceil(1.5) = 2.
    const int quartersOfView = CeilToInt((yawThousandths - 45'000) / 90'000.0);
    // A building site can leave a turned copy in the hand, so the turns that the id has already count too.
    return (quartersOfView + 2) % 4 - kind.definition->rotation;
}

// Tells whether the block may go into the cell, in two stages: first the room it needs against its
// surroundings, then what the cell already holds. A kind without a visible definition never fits.
bool CubeSelector::HasBlock(Vector3i position, int block, int rotation) const {
    const Ref<VoxelDefinition> type = BlockDef::Get(block).visibleDefinition;
    if (!type) return false;
    const Voxel occupant = Voxels().GetVoxel(position);
    const bool isModel = type->renderType == RenderType::Custom;

    // The type's own turn plus `rotation` is the final one, so the box tested is the one the model
    // will have.
    if (const std::optional<Bounds> room = RoomOf(*type, type->rotation + rotation)) {
        const Bounds box = Bounds::Around(position.Center() + room->Center(), room->Size());
        // Only models are tested against blocks here. For others that would rule out a cell
        // holding half a block, which the last lines may still allow.
        if (MeetsCollider(box) || (isModel && MeetsBlock(box))) return false;
    } else if (StopsRays(occupant)) {
        // A model without a box has no room to test, so it needs a cell in which nothing stops
        // rays.
        return false;
    }

    // Content that rays pass through does not keep a block out.
    if (!StopsRays(occupant)) return true;
    const VoxelDefinition& other = occupant.type();
    // A plant yields to anything but another plant.
    if (IsPlant(other)) return !IsPlant(*type);
    return other.renderType == RenderType::BlockStep && FitsOntoSlab(other.DefId, other.offset == 1, block);
}

// An upper half's id is one above that of its kind.
bool CubeSelector::FitsOntoSlab(int slab, bool isUpperHalf, int block) const {
    // Take a kind with the lower half 50 and the upper half 51. With RayOffset.y below 0, an upper
    // 51 accepts only 50. With it above 0, 51 accepts 50 too, and a slab accepts its own id unless
    // Direct.y is 1. With a RayOffset.y of 0 nothing fits.
    if (isUpperHalf && RayOffset.y < 0) return block == slab - 1;
    return RayOffset.y > 0 && (block == slab - 1 || (Direct.y != 1 && block == slab));
}

// ---- Holding

bool CubeSelector::OnHold() {
    // The connection is tested first, so an offline player sees no notice about the city.
    if (!IsOnline() || !city_rule::AllowsOrExplains(position_) || !EnableHold) return false;
    const Voxel voxel = VantrelEnvironment::VoxelAt(position_);
    // The save flag can't be dug out; it goes when a new one is set elsewhere.
    if (!voxel.hasContent || voxel.type().DefId == block_id::kSaveFlag) return false;

    if (voxel.type().state == BlockState::FinishedBuilding) {
        // TakeOut leaves saving the column to its caller. If the block stays, the player is
        // offered the demolition of the whole building.
        if (building_blocks::TakeOut(position_)) {
            BlockWorld::SaveColumnOf(position_);
        } else {
            building_blocks::OfferDemolition(position_);
        }
    } else if (voxel.type().state != BlockState::Building && !voxel.hasWater()) {
        RemoveBlock();
    }
    return false;
}

void CubeSelector::RemoveBlock() {
    CountRemoval();
    const VoxelCell cell = Voxels().GetVoxelIndex(position_);
    // The particles take their look from the voxel's type, so they must be made while the block is
    // still there.
    Voxels().AddParticles(position_.Center(), cell.voxel().type());

    const Ref<VoxelPlaceholder> holder = Voxels().GetVoxelPlaceholder(*cell.chunk, cell.voxelIndex);
    const Ref<Object> model = holder ? holder->modelInstance : Ref<Object>();
    // A block whose model is an item is picked up, any other is destroyed. The placeholder or its
    // model may be missing, which also leads to plain destruction.
    if (const auto item = model ? model->Get<Vantrel::Item>() : Ref<Vantrel::Item>()) {
        item->PickItem();
    } else {
        Voxels().VoxelDestroy(position_);
    }
    BlockWorld::SaveColumnOf(position_);
}

// Fills empty cells with the default block in a box around the player, from 20 above them up to 27
// and 8 to either side. Cells that have content or lie in no chunk are left alone.
void CubeSelector::DelBlock() {
    const Vector3i player = Player::Instance->Position();
    GameUtils::Chunks touched, neighbours;
    Vector3i::CubeLoop(player + Vector3i(-8, 20, -8), player + Vector3i(8, 27, 8), [&](Vector3i position) {
        const VoxelCell cell = Voxels().GetVoxelIndex(position);
        if (!cell || cell.voxel().hasContent) return;
        // The voxel is written directly, so marking the chunk as modified, refreshing it and
        // saving it have to be done by hand.
        cell.voxel().Set(*BlockDef::GetDefinition(block_id::kDefault));
        cell.chunk->modified = true;
        // Each chunk is listed once, so the costly refresh and save run per chunk and not per
        // cell.
        if (std::ranges::count(touched, cell.chunk) == 0) touched.emplace_back(cell.chunk);
        Voxels().GetNeighboursChunk(neighbours, *cell.chunk, cell.voxelIndex);
    });
    for (const Ref<VoxelChunk>& chunk : touched) {
        Voxels().ChunkRequestRefresh(*chunk);
        Voxels().SaveGameBinary(chunk->Column());
    }
    // Neighbours are refreshed but not saved: any whose own cells were filled is in `touched` too
    // and was saved above.
    for (const Ref<VoxelChunk>& chunk : neighbours) Voxels().ChunkRequestRefresh(*chunk);
}
