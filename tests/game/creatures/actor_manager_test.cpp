/*
 * Checks how creatures come into the world, are taken back and return. The first group writes or
 * reads the saved records of pets and has LoadAnimal bring them in near a point; the second covers
 * villagers and city people, who fill numbered slots from a shared pool. Releasing someone to the
 * pool or stepping a few frames stands for culling, after which the slots and parents are
 * compared.
 */
#include "base/record.h"
#include "creature_test.h"
#include "game/creatures/city/ai_npc.h"
#include "game/creatures/city/npc_manager.h"
#include "game/creatures/roaming/animal.h"

namespace {

using Records = std::vector<Actor::ActorInfo>;

struct Pets : CreatureTest {
    static std::string File() { return VantrelEnvironment::getFolderDataV3() + "/ActorInfos.txt"; }
    // True when something was brought in within 70 of kHome, so false also covers a pet that is
    // already there.
    static bool BringIn() { return Actors().LoadAnimal(kHome, 70); }
};

TEST_F(Pets, AreSavedAndComeBackWhenKilledOrCulled) {
    Object& pig = *Actors().AddTemplate(At({0, 0, 8}), "zhu");
    // Nothing is stepped or saved by hand in between: AddTemplate itself has to write the record.
    const auto saved = FromXml<Records>(ReadFile(File()));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].Type, 11);
    EXPECT_EQ(saved[0].obId, 1);
    EXPECT_FALSE(BringIn());

    pig.SetActive(false);
    // From 72 to the side the pig, at (0.5, 8.5) from kHome, is about 72 away and out of range,
    // whereas from kHome it is about 8.5.
    EXPECT_FALSE(Actors().LoadAnimal(kHome + Vector3i(72, 0, 0), 70));
    EXPECT_TRUE(BringIn());
    Step(3);

    Actors().Actors[0]->object.Move(kRight * 80.0f);
    Step(3);
    EXPECT_FALSE(Actors().Actors[0]->IsRunning());
    // The pig strayed from 0.5 to 80.5 before it was culled. Seen from 60 it is within range, and
    // it must return where it was last, not where it was first put.
    EXPECT_TRUE(Actors().LoadAnimal(kHome + Vector3i(60, 0, 0), 70));
    EXPECT_NEAR(Actors().Actors[0]->object.Position().x, kHome.x + 80.5f, 0.5f);
}

TEST_F(Pets, ADamagedFileIsSetAsideAndAnUnknownSpeciesIsSkipped) {
    // The text breaks off inside a tag. Load must start with no records and keep the broken file
    // under another name.
    ReplaceFile(File(), std::string("<ArrayOfActorInfo><Actor"));
    Actors().Load();
    EXPECT_TRUE(Actors().Infos.empty());
    EXPECT_TRUE(FileExists(File() + ".damaged"));

    const Vec3 here = At({0, 0, 8});
    // Types -1 and 22 have no species. Their slots stay empty and the valid record keeps its own
    // place, index 2.
    ReplaceFile(
        File(),
        ToJson(Records{{.Type = -1, .Position = here}, {.Type = 22, .Position = here}, {.Type = 1, .Position = here}}));
    Actors().Load();
    EXPECT_TRUE(BringIn());
    EXPECT_FALSE(Actors().Actors[0] || Actors().Actors[1]);
    EXPECT_EQ(Actors().Actors[2]->object.name, "mao");
}

using Spawning = CreatureTest;

TEST_F(Spawning, ANewWorldHasTwoVillagersAndThreeAnimalsOnItsGround) {
    Play(2);
    const auto roamers = Actors().object.GetAllInChildren<Roamer>();
    EXPECT_EQ(roamers.size(), 5);
    // Two villagers in the first two slots and three animals make up the five roamers.
    EXPECT_TRUE(Actors().npcs[0] && Actors().npcs[1] && !Actors().npcs[2]);
    for (const Ref<Roamer>& roamer : roamers) EXPECT_GT(roamer->object.Position().y, 20) << roamer->object.name;
}

TEST_F(Spawning, ACulledVillagerLeavesItsSlotEmpty) {
    Pool().Release(Actors().npcs[0]);
    Actors().LoadNpc(kHome, 70);
    EXPECT_TRUE(Actors().npcs[0]->IsActive());
    // The height is dropped, so the 70 is measured along the ground.
    EXPECT_LT(Length(WithY(Actors().npcs[0]->Position() - Vec3(kHome), 0)), 70);
}

TEST_F(Spawning, ACulledCityPersonIsNeverInTwoPlaces) {
    NpcManager& city = *NpcManager::Instance;
    // Lays the city around kHome, so that the spot chosen below lies within it.
    BlockWorld::Instance->cityBounds = {Bounds::Around(kHome, Vec3(400))};
    const Vector3i spot = kHome + Vector3i(0, -1, 9);
    while (!city.npcs[0]) city.CreateNpc(spot, 0);
    Object& person = *city.npcs[0];

    Pool().Release(person);
    city.CreateNpc(spot, 0);
    EXPECT_TRUE(person.IsActive() && person.IsWithin(city.object));

    // Culled again, and taken by the village.
    Pool().Release(person);
    // Puts the person under the village's parent, as if the village had taken them from the pool.
    // The city must then fill its slot with somebody else.
    person.SetParent(Actors().object);
    // One try may leave the slot empty, so it is repeated until somebody stands there.
    do city.CreateNpc(spot, 0);
    while (!city.npcs[0]);
    EXPECT_NE(city.npcs[0], &person);
    EXPECT_TRUE(person.IsWithin(Actors().object));
}

TEST_F(Spawning, TheCityFillsSixSlotsAtATimeAndOnlyAfterAMove) {
    BlockWorld::Instance->cityBounds = {Bounds::Around(kHome, Vec3(400))};
    // Both parents are counted, so a person passing from one to the other does not change the
    // total.
    const auto population = [] { return Actors().object.ChildCount() + NpcManager::Instance->object.ChildCount(); };
    const int before = population();
    // The first call fills six, a move of 4 is too short to add more, and 5 from the place of the
    // last fill brings the next six.
    for (auto [moved, expected] : {std::pair{0, 6}, {4, 6}, {5, 12}}) {
        NpcManager::Instance->LoadNpc(kHome + Vector3i(0, 0, moved));
        EXPECT_EQ(population() - before, expected);
    }
}

TEST_F(Spawning, NobodyIsPutWhereTheyWouldBeTakenBackAtOnce) {
    BlockWorld::Instance->cityBounds = {Bounds::Around(kHome, Vec3(400))};
    const auto people = [] { return NpcManager::Instance->object.GetAllInChildren<AINpc>().size(); };
    // The calls are 5 apart, just far enough for each to refill.
    for (int moved : {0, 5, 10}) NpcManager::Instance->LoadNpc(kHome + Vector3i(0, 0, moved));
    const size_t placed = people();
    EXPECT_GT(placed, 0);
    // These frames give culling a chance to take back anybody placed out of range.
    Step(3);
    EXPECT_EQ(people(), placed);
}

TEST_F(Spawning, NoCityPersonIsPutOnARoof) {
    BlockWorld::Instance->cityBounds = {Bounds::Around(kHome, Vec3(400))};
    Fill({-22, -1, 33}, {22, -1, 67}, 1);  // the camera looks along +z, over all the places a refill may choose
    for (int moved : {0, 5, 10}) NpcManager::Instance->LoadNpc(kHome + Vector3i(0, 0, moved));
    EXPECT_TRUE(NpcManager::Instance->object.GetAllInChildren<AINpc>().empty());
}

}  // namespace
