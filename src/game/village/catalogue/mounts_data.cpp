/*
 * Reads the mount table once into a shared, constant list, with a template for each mount built
 * from its art and clips. Ownership is kept apart from it, in the settings under a key made from
 * the ID, so it can change while the list does not.
 */
#include "game/village/catalogue/mounts_data.h"

#include "base/table.h"
#include "engine/render/sprite.h"
#include "engine/scene/packaged_table.h"
#include "engine/scene/resources.h"
#include "game/creatures/figure/figure_template.h"
#include "game/startup/settings/pref.h"

namespace {

using MountsType = MountsData::MountsType;

// All has no word of its own here, as it is not a kind that a row names.
constexpr std::pair<std::string_view, MountsType> kTypes[] = {{"Fly", MountsType::Fly}, {"Run", MountsType::Run}};

MountsData ReadPackaged() {
    MountsData data;
    for (const TableRow& row : PackagedTable("catalogue/mounts.csv")) {
        // The null at the end is the texture, so packaged mounts keep that of their model.
        data.mountsInfos.push_back({CatalogueEntry::Read(row), row.Int("id"), row.Choice("type", kTypes),
                                    MountTemplate(row.Text("art"), row.Text("clips")), kMountRootBone, nullptr});
    }
    return data;
}

// ID 3 gives mountsUnlock3. The key is what ties a player's purchase to the mount, so IDs must not
// be reused or renumbered.
std::string UnlockKey(int id) { return fmt::format("mountsUnlock{}", id); }

}  // namespace

bool MountsData::MountsInfo::isUnlock() const { return Pref::GetInt(UnlockKey(ID)) == 1; }

void MountsData::MountsInfo::SetUnlock(bool owned) const { Pref::SetInt(UnlockKey(ID), owned); }

Ref<Sprite> MountsData::MountsInfo::icon() const { return Resources::Load<Sprite>("sprites/mounts/" + art); }

const MountsData& MountsData::Packaged() {
    static const MountsData data = ReadPackaged();
    return data;
}

const MountsData::MountsInfo* MountsData::GetMountsInfo(int Id) const {
    const auto found =
        std::find_if(mountsInfos.begin(), mountsInfos.end(), [&](const MountsInfo& info) { return info.ID == Id; });
    // Points into the vector, so it holds only as long as mountsInfos is not changed.
    return found == mountsInfos.end() ? nullptr : &*found;
}
