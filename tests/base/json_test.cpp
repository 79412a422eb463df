/*
 * Checks Json from text to value and back: what a round trip keeps, which texts are refused, and
 * how the typed getters convert, fall back or throw.
 */
#include "base/json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Json, KeepsOrderAndTheKindOfEachNumber) {
    constexpr const char* kText =
        R"({"z":[1,60.0,-0.25,1E+30,9007199254740993],"a":{"b":null},"t":"é\"\\\n","y":true})";
    EXPECT_EQ(Json::Parse(kText).Dump(), kText);
    // A repeated key keeps its first place but takes its last value.
    EXPECT_EQ(Json::Parse("\xEF\xBB\xBF {\"a\": 1, \"b\": 2, \"a\": \"\\u00e9\"} ").Dump(), R"({"a":"é","b":2})");
    EXPECT_EQ(Json(Json::Array{0.1f, 60.0f, NAN, "\xFF"}).Dump(), R"([0.1,60.0,"NaN","�"])");
}

TEST(Json, RefusesAnythingButOneValue) {
    using namespace std::string_literals;
    // The last text is balanced, so only its depth of 100,000 speaks against it. The suffix s
    // keeps the zero byte inside its string.
    for (const std::string& bad :
         {""s, "{"s, "{} x"s, "{}\0x"s, "[1,]"s, "1e999"s, std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_EQ(Json::TryParse(bad), std::nullopt) << bad.substr(0, 20);
    }
}

TEST(Json, ConvertsLooselyAndFallsBack) {
    Json json = Json::Parse(R"({"text":"12","half":2.5,"big":3000000000,"huge":1e300,"list":[7]})");
    EXPECT_EQ(json["text"].AsInt(), 12);
    EXPECT_EQ(json["half"].AsInt(), 2);
    EXPECT_EQ(json["half"].AsText(), "2.5");
    EXPECT_EQ(json["list"][0].AsInt(), 7);
    EXPECT_EQ(json["big"].IntOr(-1), -1);
    EXPECT_EQ(json["huge"].LongOr(-1), -1);
    EXPECT_EQ(json["no"]["such"][3].TextOr("none"), "none");
    EXPECT_THROW(json["list"].AsText(), FormatError);
    EXPECT_THROW(json.At("no"), FormatError);

    // The source lies inside the target, so the old tree must not be freed before the list is
    // taken out.
    json = json["list"];
    EXPECT_EQ(json.Dump(), "[7]");
}

}  // namespace
