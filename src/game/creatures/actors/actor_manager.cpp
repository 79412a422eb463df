// The owned animals and their file. What is spawned on the fly is in actor_manager_spawning.cpp.
#include "game/creatures/actors/actor_manager.h"

#include <algorithm>
#include <functional>

#include "base/files.h"
#include "base/log.h"
#include "engine/scene/object.h"
#include "game/creatures/actors/scene_object_manager.h"
#include "game/creatures/roaming/animal.h"
#include "game/startup/settings/pref_objects.h"
#include "game/startup/settings/stored_setting.h"
#include "game/world/block_world.h"
#include "game/world/editing/stock_note.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/voxel/grid.h"

namespace {

using Records = std::vector<Actor::ActorInfo>;

constexpr float kSaveSeconds = 2;
constexpr StoredInt kActorCount{"ActorCount", 0, StoredIn::Pref};
constexpr StoredInt kNextSerial{"mem_key_id_ani_check", 1};
constexpr const char* kOldKey = "ActorInfos";  // where early versions kept the list

std::string FilePath() { return VantrelEnvironment::getFolderDataV3() + "/ActorInfos.txt"; }

// Either form, since a visited village may come from an install of any age.
std::optional<Records> Parse(std::string_view text) {
    // JSON is tried first and XML only when that fails. A FormatError from the XML reader becomes
    // a logged warning and an empty result, so callers need no handler for it.
    if (auto records = TryFromJson<Records>(text)) return records;
    try {
        return FromXml<Records>(text);
    } catch (const FormatError& error) {
        Log::Warning(fmt::format("The list of animals cannot be read: {}", error.what()));
        return std::nullopt;
    }
}

bool IsFinite(Quat rotation) {
    return std::isfinite(rotation.x) && std::isfinite(rotation.y) && std::isfinite(rotation.z) &&
           std::isfinite(rotation.w);
}

// Before any arithmetic on it.
bool StandsInTheWorld(const Actor::ActorInfo& record) {
    // A quaternion of four zeros passes the finite test but describes no rotation, hence the check
    // on its length.
    return WorldReach::Holds(record.Position) && IsFinite(record.Rotation) && glm::length(record.Rotation) > 0;
}

Records ReadRecords() {
    const auto text = TryReadFile(FilePath());
    if (!text) return {};
    const auto records = ActorManager::ReadInfos(*text, BlockWorld::IsVisiting());
    // Only the player's own unreadable list is moved out of the way, before the next Save replaces
    // the file of that name. A file that could not be opened has already given an empty list
    // above.
    if (!records && !BlockWorld::IsVisiting()) SetAside(FilePath());
    return records.value_or(Records());
}

}  // namespace

std::optional<Records> ActorManager::ReadInfos(std::string_view text, bool isStrangers) {
    std::optional<Records> records = Parse(text);
    if (!records) return records;
    const size_t listed = records->size();
    const size_t astray = std::erase_if(*records, std::not_fn(StandsInTheWorld));
    if (astray > 0)
        Log::Warning(fmt::format("{} of {} animals stand beyond the world, and are left out", astray, listed));
    // The cut comes after the astray records are gone, so they use up no places: of 300 listed
    // with 50 astray, the remaining 250 all come in.
    if (isStrangers && records->size() > kMostVisitedAnimals) {
        Log::Warning(fmt::format("The visited village lists {} animals; only the first {} come in", records->size(),
                                 kMostVisitedAnimals));
        records->resize(kMostVisitedAnimals);
    }
    return records;
}

void ActorManager::AtCreation() {
    Instance = this;
    Load();
    stock_note::Settle();
    // The count comes from its own setting and not from Infos, so records that Load left out do
    // not lower it.
    SetAnimalCount(kActorCount());
}

void ActorManager::SetAnimalCount(int count) {
    animalCount_ = count;
    kActorCount.Set(count);
}

// A list under the old key wins over the file, provided that it parses. Otherwise the key stays
// where it is and the file is read.
void ActorManager::Load() {
    const auto old =
        !BlockWorld::IsVisiting() && Pref::HasKey(kOldKey) ? Parse(Pref::GetString(kOldKey)) : std::nullopt;
    Infos.clear();
    for (const Actor::ActorInfo& record : old ? *old : ReadRecords()) {
        Infos.push_back(std::make_shared<Actor::ActorInfo>(record));
    }
    // Actors runs parallel to Infos, index by index. The entries start empty, and LoadAnimal fills
    // them as copies are brought in.
    Actors.assign(Infos.size(), nullptr);
    if (!old) return;
    // The file is written before the key is deleted, so a game that ends between the two still has
    // the list under the key.
    Save();
    Pref::DeleteKey(kOldKey);
}

void ActorManager::Save() const {
    // While visiting, Infos holds somebody else's list, possibly cut short by ReadInfos, so it is
    // not written back.
    if (BlockWorld::IsVisiting()) return;
    Records records;
    for (const auto& info : Infos) records.push_back(*info);
    ReplaceFile(FilePath(), Pref::StoresXml() ? ToXml(records) : ToJson(records));
}

// Started by Initialized. It waits before it saves, so the first write comes two seconds later,
// and the loop has no end of its own.
Routine ActorManager::UpdateActor() {
    while (true) {
        co_await Seconds(kSaveSeconds);
        Save();
    }
}

Ref<Object> ActorManager::Obtain(std::string_view name) {
    const Ref<Object> copy = SceneObjectManager::Instance()->Obtain(name);
    // The new parent takes the copy out of the pool's stock, and also makes it one of the children
    // that CreateAnimals counts.
    if (copy) copy->SetParent(object);
    return copy;
}

Ref<Object> ActorManager::AddTemplate(Vec3 position, std::string_view animal) {
    const Ref<Object> copy = Obtain(animal);
    if (copy) {
        const auto species = std::ranges::find(Animals, animal);
        // Only a copy with an Animal component uses up a serial number; others are recorded with
        // -1. The stored counter moves to one past the number given, so 8 given leaves 9 stored.
        const int serial = copy->Get<Animal>() ? NextSerial() : -1;
        if (serial != -1) kNextSerial.Set(serial + 1);

        Actor& actor = *copy->Get<Actor>();
        actor.Info = std::make_shared<Actor::ActorInfo>(
            Actor::ActorInfo{.Type = species == Animals.end() ? -1 : static_cast<int>(species - Animals.begin()),
                             .Id = static_cast<int>(Infos.size()),
                             .Position = position,
                             .obId = serial});
        // The actor and the list share one record, so the pose written at each physics step
        // reaches the next Save without a search. Infos and Actors must grow together, or their
        // indices no longer match.
        Infos.push_back(actor.Info);
        Actors.emplace_back(actor);
        actor.Init();
        SetAnimalCount(animalCount_ + 1);
    }
    Save();
    return copy;
}

// The list is written as soon as an animal joins it, and the stored count only at the end of the frame, so a game that
// ends in between leaves a count that the list has used already.
int ActorManager::NextSerial() {
    // With 5 stored and 7 as the highest obId in the list, the answer is 8. The setting itself is
    // left alone, so asking twice without adding an animal gives the same number.
    int next = kNextSerial();
    if (Instance) {
        for (const auto& info : Instance->Infos) next = std::max(next, info->obId + 1);
    }
    return next;
}

bool ActorManager::Owns(int serial) const {
    return std::ranges::any_of(Infos, [&](const auto& info) { return info->obId == serial; });
}

// A copy that was culled may since have been given to another record.
bool ActorManager::IsAbout(size_t record) const {
    const Ref<Actor>& actor = Actors[record];
    // This compares pointers, not contents: the copy must hold the very record of the list.
    // Creature::CheckDistance clears Info on release, which makes the record free to be brought in
    // again.
    return actor && actor->Info == Infos[record] && actor->IsRunning();
}

bool ActorManager::LoadAnimal(Vec3 currentCamPos, float dist) {
    bool broughtAny = false;
    for (size_t record = 0; record < Infos.size(); ++record) {
        const Actor::ActorInfo& info = *Infos[record];
        // Nearness is a square in x and z, not a circle: with a dist of 32, an animal 30 away in x
        // and 31 in z comes in, though it is about 43 away. Height only has to be finite.
        const Vec3 away = glm::abs(info.Position - currentCamPos);
        // Type is an index into Animals, and AddTemplate stores -1 for a name that is not there.
        // Such a record stays in the list but is skipped here.
        const bool isKnown = info.Type >= 0 && info.Type < std::ssize(Animals);
        const bool isNear = away.x <= dist && away.z <= dist && std::isfinite(away.y);
        if (!isKnown || !isNear || IsAbout(record)) continue;

        const Ref<Object> copy = Obtain(Animals[info.Type]);
        if (!copy) break;
        Actors[record] = copy->Get<Actor>();
        // The copy may still lie at the pool's parking place. Info has to be set before Init,
        // which reads it, and Init has to run before the next physics step, which would otherwise
        // write the parked pose into the saved record.
        Actors[record]->Info = Infos[record];
        Actors[record]->Init();
        broughtAny = true;
    }
    return broughtAny;
}
