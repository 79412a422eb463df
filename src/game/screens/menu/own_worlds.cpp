#include "game/screens/menu/own_worlds.h"

#include <algorithm>

#include "base/clock.h"
#include "base/files.h"
#include "base/text.h"
#include "game/creatures/city/npc_manager.h"
#include "game/startup/settings/pref.h"
#include "game/world/block_world.h"
#include "game/world/editing/cube_selector.h"
#include "game/world/environment/vantrel_environment.h"

namespace own_worlds {
namespace {

constexpr int kShortestName = 4;
// Leaves room for the endings of the files that are named after a world.
constexpr size_t kMostNameBytes = 200;
// The save root's own folders and files. The default world keeps its buildings under "default".
constexpr std::string_view kReservedNames[] = {"default", "visiting", "datazip", "blockdata.dat", "datapushzip.dat"};
constexpr std::string_view kReservedEnding = "-buildingstate";

// Installs before this version have a village of an older layout, unless they have played since 18 April 2023.
constexpr int kFirstVersionOfVillage = 7;
constexpr int64_t kVillageReplacedAt = 1'681'804'800;

bool HasOutdatedVillage(const std::string& name) {
    return kVersionAtInstall() < kFirstVersionOfVillage &&
           VantrelEnvironment::GetSaveDateTime(name).ToUtc() < DateTime::FromUnixSeconds(kVillageReplacedAt);
}

void MakeCurrent(const std::string& name) {
    VantrelEnvironment::worldName = name;
    // After a visit, the current folder would still be the visited village's.
    BlockWorld::GameMode = StateGame::Play;
}

bool IsPlainFolderName(const std::string& name) {
    const auto isForbidden = [](unsigned char byte) { return byte < ' ' || byte == '/' || byte == '\\'; };
    return name.size() <= kMostNameBytes && !Trim(name, " .").empty() && std::ranges::none_of(name, isForbidden);
}

// In any case, since a phone's storage may not tell them apart.
bool IsReserved(const std::string& name) {
    const std::string lower = ToLower(name);
    return std::ranges::count(kReservedNames, lower) > 0 || lower.ends_with(kReservedEnding);
}

}  // namespace

void ResetPlayState() {
    Pref::DontSave = false;
    NpcManager::interactEnable = true;
    CubeSelector::EnableClick = true;
    CubeSelector::EnableHold = true;
    CubeSelector::EnableSecondButtonHold = true;
    BlockWorld::GameMode = StateGame::Play;
    VantrelEnvironment::isReadOnly = false;
}

void ChooseDefault() {
    MakeCurrent(kDefault);
    if (VantrelEnvironment::GetListSaveGame().empty()) {
        VantrelEnvironment::GenerateDefaultMap();
    } else if (HasOutdatedVillage(kDefault)) {
        ChooseSaved(kDefault);
    }
}

void ChooseSaved(const std::string& name) {
    MakeCurrent(name);
    if (HasOutdatedVillage(name)) VantrelEnvironment::GenerateDefaultMap();
    VantrelEnvironment::SetLastWriteTime(name, Clock::Now());
}

void CreateAndChoose(const std::string& name) {
    MakeCurrent(name);
    VantrelEnvironment::GenerateDefaultMap();
}

void Delete(const std::string& name) {
    MakeCurrent(name);
    VantrelEnvironment::DeleteWorld(name);
    BlockWorld::DeleteAllWorldKey();
}

std::optional<std::string> RefusalOfName(const std::string& name) {
    if (CharacterCount(name) < kShortestName) return "World name requires more than 4 characters";
    if (!IsPlainFolderName(name) || IsReserved(name)) return "This name cannot be used, please give it another name";
    const std::filesystem::path place = std::filesystem::path(VantrelEnvironment::GetPathDataSave()) / name;
    if (FolderExists(place) || FileExists(place)) return "This world already exists please give it another name";
    return std::nullopt;
}

}  // namespace own_worlds
