/*
 * Checks that records survive being written as JSON, terse JSON and XML and read back. A type
 * takes part either through MapFields, which names its fields once for both directions, or through
 * its own Encode and Decode. Farm combines the kinds of field, and kFarm is the exact text that it
 * must turn into again.
 */
#include "base/record.h"

#include <gmock/gmock.h>

#include <array>
#include <map>
#include <set>

#include "base/ordered_map.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood { Calm, Cross = 5 };
// The value 5 leaves a gap after 0, so a name cannot be found by using the value as an index.
constexpr auto NamesOf(Mood) { return std::to_array<EnumName<Mood>>({{Mood::Calm, "Calm"}, {Mood::Cross, "Cross"}}); }

struct Pet {
    std::string name;
    int16_t lives = 9;
    float weight = 0;
    Mood mood = Mood::Calm;

    void MapFields(FieldMapper& field) {
        field("name", name);
        field("Lives", lives);
        field("weight", weight);
        field("mood", mood);
    }
};

struct Doubled {
    int value = 0;

    // The stored form is twice the value: 4 is written as 8, and Decode halves it again.
    Json Encode(RecordForm) const { return value * 2; }
    void Decode(const Json& json, RecordForm) { value = json.AsInt() / 2; }
};

struct Farm {
    std::vector<Pet> pets;
    std::optional<std::string> motto;
    std::optional<std::vector<int>> fields;
    // Farm contains itself here, which needs a pointer. A null neighbour ends the nesting.
    std::unique_ptr<Farm> neighbour;
    OrderedMap<std::string, std::vector<bool>> gates;
    std::map<Mood, int> census;
    std::set<std::string> tags;
    std::array<Int2, 1> corners{};
    DateTime founded;
    Doubled doubled;

    void MapFields(FieldMapper& field) {
        field("pets", pets);
        field("motto", motto);
        field("fields", fields);
        field("neighbour", neighbour);
        field("gates", gates);
        field("census", census);
        field("tags", tags);
        field("corners", corners);
        field("founded", founded);
        field("doubled", doubled);
    }
};

// Compared character for character, so order and number forms matter: a mood is 5 as a field but
// "Cross" as a map key. The names hold markup, a line break and a lone blank, which XML readers
// easily lose.
constexpr const char* kFarm =
    R"({"pets":[{"name":" <Tom> & é\r\n","Lives":3,"weight":60.0,"mood":5},{"name":" ","Lives":0,"weight":0.1,"mood":0}],)"
    R"("motto":"","fields":[],"neighbour":{"pets":[],"motto":null,"fields":null,"neighbour":null,"gates":{},)"
    R"("census":{},"tags":[],"corners":[{"x":0,"y":0}],"founded":"0001-01-01T00:00:00","doubled":0},)"
    R"("gates":{"z 1":[true,false],"a":[]},"census":{"Cross":2},"tags":["a","b"],"corners":[{"x":1,"y":-2}],)"
    R"("founded":"2024-03-09T18:30:00.5Z","doubled":8})";

TEST(Record, EveryKindOfFieldSurvivesEveryForm) {
    Farm farm = FromJson<Farm>(kFarm);
    EXPECT_EQ(farm.pets.at(0).mood, Mood::Cross);
    EXPECT_EQ(farm.doubled.value, 4);

    EXPECT_EQ(ToJson(farm), kFarm);
    EXPECT_EQ(ToJson(FromXml<Farm>(ToXml(farm))), kFarm);
    // The terse text itself is not compared. Reading it must restore whatever it left out.
    EXPECT_EQ(ToJson(FromJson<Farm>(ToJson(farm, RecordForm::TerseJson))), kFarm);
}

TEST(Record, MatchesKeysExactlyThenIgnoringCase) {
    // "NAME" comes first, yet the exact "name" wins. "WEIGHT" has no exact rival and is accepted,
    // and the absent Lives keeps its default of 9.
    Pet pet = FromJson<Pet>(R"({"NAME":"loose","name":"exact","WEIGHT":2,"unknown":[1]})");
    EXPECT_EQ(pet.name, "exact");
    EXPECT_EQ(pet.weight, 2);
    EXPECT_EQ(pet.lives, 9);
}

TEST(Record, RefusesWhatDoesNotFitAndSaysWhere) {
    // 40000 is above 32767, the most an int16_t holds. The message leads from the outer field to
    // the inner one.
    EXPECT_THAT([] { FromJson<Farm>(R"({"pets":[{"Lives":40000}]})"); },
                ThrowsMessage<FormatError>(HasSubstr("pets: Lives: ")));
    // The last of these has two corners for an array of one.
    for (const char* bad : {"null", "[]", "7", R"({"pets":{}})", R"({"pets":[{"weight":null}]})",
                            R"({"founded":"soon"})", R"({"census":{"Sleepy":1}})", R"({"corners":[{},{}]})"}) {
        EXPECT_FALSE(TryFromJson<Farm>(bad)) << bad;
    }
    for (const char* bad : {"", "{}", "<Farm/>", "<Pet><Lives>", "<Pet><Lives>many</Lives></Pet>"}) {
        EXPECT_THROW(FromXml<Pet>(bad), FormatError) << bad;
    }
}

TEST(Record, TheTerseFormDropsOnlyWhatReadsBackTheSame) {
    // Lives stays, because a missing key would read back as 9, while the weight of 0 equals its
    // default and goes. The mood is written by name here, not as 5.
    EXPECT_EQ(ToJson(Pet{.lives = 0, .mood = Mood::Cross}, RecordForm::TerseJson),
              R"({"name":"","Lives":0,"mood":"Cross"})");
}

TEST(Record, XmlHasAnElementForEachFieldAndItem) {
    EXPECT_EQ(ToXml(std::vector<Pet>{{.name = "A&B", .weight = 1.5f}}), R"(<?xml version="1.0"?>
<ArrayOfPet xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <Pet>
    <name>A&amp;B</name>
    <Lives>9</Lives>
    <weight>1.5</weight>
    <mood>Calm</mood>
  </Pet>
</ArrayOfPet>
)");
    // The declaration claims UTF-16 although the text is in single bytes, so the claim must not
    // change how it is read.
    EXPECT_TRUE(
        FromXml<std::vector<Pet>>("<?xml version='1.0' encoding='utf-16'?><ArrayOfPet>\n</ArrayOfPet>").empty());
}

TEST(Record, RotationsCarryTheirAnglesButAreReadWithoutThem) {
    EXPECT_EQ(ToJson(Quat(0, 0, 0, 0)), R"({"x":0.0,"y":0.0,"z":0.0,"w":0.0,"eulerAngles":{"x":0.0,"y":0.0,"z":0.0}})");
    // The comparison is exact, so writing x, y, z and w must not round them.
    Quat turn = FromEuler(10, 20, 30);
    EXPECT_EQ(FromXml<Quat>(ToXml(turn)), turn);
}

}  // namespace
