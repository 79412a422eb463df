#include "game/world/items/world_item.h"

#include "engine/scene/object.h"
#include "game/world/editing/city_rule.h"
#include "game/world/editing/stock_note.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/item.h"
#include "game/world/items/item_definition.h"

namespace Vantrel {
namespace {

constexpr std::string_view kTitlePrefix = "Item_";

// Null for an item that is a voxel's model.
const LightSource* AttachmentOf(const Item& item) {
    const LightSource* record = item.itemChunk->FindLightSource(item.itemVoxelIndex);
    return record && record->attachedObject == &item.object ? record : nullptr;
}

// As the stock writes it. A turned copy counts as the block that it was made from.
std::string StockNameOf(const Item& item) {
    if (const LightSource* record = AttachmentOf(item)) {
        return "Item-" + record->itemDefinition->title.substr(kTitlePrefix.size());
    }
    const VoxelDefinition& definition = item.itemChunk->voxels[item.itemVoxelIndex].type();
    return std::to_string(definition.DefId - definition.rotation);
}

// False once it has been picked, though its object lasts until the frame ends.
bool IsInWorld(const Item& item) {
    if (!item.itemChunk) return false;
    if (AttachmentOf(item)) return true;
    const auto placeholder = item.env->GetVoxelPlaceholder(*item.itemChunk, item.itemVoxelIndex);
    return placeholder && placeholder->modelInstance == &item.object;
}

}  // namespace

void Item::AtStart() { env = VantrelEnvironment::instance; }

bool Item::GetCenter(Vec3& o) const {
    o = customSize ? object.Rotation() * offset : Vec3();
    return customSize;
}

// An item hung on a face leaves the cells as they were, so only a voxel's model is noted.
void Item::PickItem() {
    if (!IsInWorld(*this) || !MayBePicked()) return;
    const bool isNoted = !AttachmentOf(*this);
    if (isNoted) stock_note::Note(*::Item::FromString(StockNameOf(*this)), 1, {itemChunk->CellAt(itemVoxelIndex)});
    AddItem();
    RemoveFromWorld();
    if (isNoted) stock_note::Forget();
}

bool Item::MayBePicked() const { return city_rule::AllowsOrExplains(object.Position()); }

void Item::AddItem() const {
    const std::shared_ptr<::Item> stock = ::Item::FromString(StockNameOf(*this));
    stock->SetCount(stock->Count() + 1);
}

void Item::RemoveFromWorld() {
    object.Destroy();
    if (!IsInWorld(*this)) return;
    if (AttachmentOf(*this)) {
        env->TorchDetach(*itemChunk, itemVoxelIndex);
    } else {
        env->VoxelDestroyFast(*itemChunk, itemVoxelIndex);
    }
    env->SaveGameBinary(itemChunk->Column());
}

}  // namespace Vantrel
