// Keeps the animals that the player owns, in "ActorInfos.txt" of the world's folder, and brings them in when the player
// is near. It also scatters wild animals and villagers round the player; those are never saved.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "game/creatures/actors/actor.h"
#include "game/world/voxel/vector3i.h"

class ActorManager : public Component {
public:
    static constexpr int kVillagerSlots = 10;
    // A visited village brings in no more animals than this; the rest of a stranger's list is left out.
    static constexpr size_t kMostVisitedAnimals = 256;

    static inline Ref<ActorManager> Instance;

    // Set by the template: the names in the pool. Records keep a place in this list, so its order never changes.
    std::vector<std::string> Animals;
    int animalLength = 0;  // so many of the first also live wild

    std::vector<std::shared_ptr<Actor::ActorInfo>> Infos;
    std::vector<Ref<Actor>> Actors;  // for each record, the copy that it last had
    std::array<Vec2, kVillagerSlots> npcPos;
    std::array<Ref<Object>, kVillagerSlots> npcs;

    int AnimalCount() const { return animalCount_; }
    void SetAnimalCount(int count);

    // What cannot be read is set aside, and leaves the list empty.
    void Load();
    // The records in either form of the file, but those that stand beyond the world or are turned by no rotation; a
    // stranger's are also cut to kMostVisitedAnimals. The log says what was left out. None when the text is neither
    // form.
    static std::optional<std::vector<Actor::ActorInfo>> ReadInfos(std::string_view text, bool isStrangers);
    void Save() const;
    // Once the player stands in the world.
    void Initialized();
    void SetRandomSeed(int seed) { rnd_ = RandomGenerator(seed); }

    // A new owned animal. Empty when the pool knows no such name.
    Ref<Object> AddTemplate(Vec3 position, std::string_view animal);
    // The serial number that the next owned animal will have, above every one in the list, and whether one with this
    // number is kept.
    static int NextSerial();
    bool Owns(int serial) const;
    // Brings in the owned animals within `dist` along each axis, and says whether there were any.
    bool LoadAnimal(Vec3 currentCamPos, float dist);

    // Up to three wild animals round the point, one near a column, and one exactly on it, in the city too.
    void CreateAnimals(Vec3 pos);
    void CreateAnimal(Vector2i position);
    void ForceCreateAnimal(Vector2i position);

    // One more slot opens with each of the player's levels.
    void LoadNpc(Vec3 currentCamPos, float distance);
    // With `isForce`, a villager who is there already is moved to the column.
    void CreateNpc(Vector2i position, int index, bool isForce = false);

    // An offset at a whole distance from `inner` on, and at a whole angle.
    static Vec2 DrawOnRing(RandomGenerator& chance, int inner, int width);

private:
    void AtCreation() override;
    Routine UpdateActor();

    bool IsAbout(size_t record) const;
    const std::string& DrawSpecies();
    // Up to a chunk's width from the column, and not in a tree.
    std::optional<Vector3i> FindGroundNear(Vector2i column);
    // From the pool, and under the manager.
    Ref<Object> Obtain(std::string_view name);
    void PlaceWild(std::string_view species, Vector3i ground);
    void PlaceVillager(Object& villager, int index, Vector3i ground);

    int animalCount_ = 0;
    RandomGenerator rnd_;
};
