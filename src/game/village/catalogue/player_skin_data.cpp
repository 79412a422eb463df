/*
 * Keeps the ownership of a skin in the settings, under a key made from its ID, and names its
 * rarity.
 */
#include "game/village/catalogue/player_skin_data.h"

#include "game/startup/settings/pref.h"

namespace {

std::string UnlockKey(int id) { return fmt::format("skin{}", id); }

}  // namespace

bool PlayerSkinData::SkinInfo::isUnlock() const { return Pref::GetInt(UnlockKey(ID)) == 1; }

void PlayerSkinData::SkinInfo::SetUnlock(bool owned) const { Pref::SetInt(UnlockKey(ID), owned); }

const char* PlayerSkinData::SkinInfo::TypeName() const {
    // Indexed by the value of SkinType, so the order must match the enum.
    constexpr const char* kNames[] = {"Common", "Rare", "Epic", "Legend"};
    return kNames[static_cast<int>(skinType)];
}
