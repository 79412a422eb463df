/*
 * Checks how the player's progress is written to JSON, read back and updated. The first test pins
 * the stored text, the second takes records through saving and loading, and the last changes a
 * loaded record through its methods. Together they keep old saves readable: keys that are absent
 * take their defaults, and a null list counts as empty.
 */
#include <gmock/gmock.h>

#include "base/record.h"
#include "game/runner_platform/save/game_progress_data.h"

namespace runner {
namespace {

TEST(ProgressRecord, ANewRecordListsItsKeysInOrder) {
    // The comparison is with the whole text, so a new, renamed or moved field has to be changed
    // here as well. Stored keys may differ from the member names: OwnedCharacters is kept as
    // ownedBramms.
    EXPECT_EQ(ToJson(GameProgressData()),
              R"({"displayFPS":false,"wasTutorialPlayed":false,"lastSpotOfferDisplays":[],"tutoGachaDisplayed":false,)"
              R"("disabledAds":false,"didAutoReward":false,"playIndex":0,"lastPeriodicGiftIndex":-1,)"
              R"("lastPeriodicGift":"0001-01-01T00:00:00","lastVideoGiftPlayIndex":0,"ownedBramms":["Bramm"],)"
              R"("selectedBramm":"Bramm","completedGames":0,"startedGames":0,"unlockedBGs":[],"missionId":null,)"
              R"("missionContext":"","missionObjective":0,"missionCounter":0,"missionStart":"0001-01-01T00:00:00"})");
}

// Each launch used to add the default hero once more to what was stored.
TEST(ProgressRecord, LoadingGivesTheStoredCharactersAsTheyWere) {
    GameProgressData saved;
    saved.OwnedCharacters = {"Bramm", "Pippa"};
    // Three rounds, because an entry added on each load would pile up and show clearly.
    for (int launch = 0; launch < 3; ++launch) saved = FromJson<GameProgressData>(ToJson(saved));
    EXPECT_THAT(saved.OwnedCharacters, testing::ElementsAre("Bramm", "Pippa"));

    // ownedBramms is missing here, so the default hero remains; in the record above the stored
    // list replaces him.
    const auto older = FromJson<GameProgressData>(R"({"playIndex": 4, "unlockedBGs": null})");
    EXPECT_THAT(older.OwnedCharacters, testing::ElementsAre("Bramm"));
    EXPECT_EQ(older.MissionStart, DateTime());
}

TEST(ProgressRecord, KeepsOneShowingOfEachOfferAndEachLandscapeOnce) {
    // Starts from a null list to show that a landscape can still be added to it. Adding the same
    // one twice keeps one entry.
    GameProgressData progress = FromJson<GameProgressData>(R"({"unlockedBGs": null})");
    progress.AddBG(2);
    progress.AddBG(2);
    EXPECT_THAT(progress.UnlockedBGs, testing::ElementsAre(2));

    // An offer that was never shown answers with 0 and the default date instead of failing.
    EXPECT_EQ(progress.GetLastOfferDisplayPlayIdx(SpotOfferTypes::Challenge), 0);
    EXPECT_EQ(progress.GetLastOfferDisplayDate(SpotOfferTypes::Challenge), DateTime());
    progress.SetLastOfferDisplay(SpotOfferTypes::Challenge, DateTime(2026, 3, 2), 3);
    progress.SetLastOfferDisplay(SpotOfferTypes::VideoGift, DateTime(2026, 3, 2), 4);
    // The second showing of this offer replaces its first, 3 becoming 7, so the list still holds
    // two entries after three calls.
    progress.SetLastOfferDisplay(SpotOfferTypes::Challenge, DateTime(2026, 3, 3), 7);
    ASSERT_EQ(progress.LastSpotOfferDisplays.size(), 2u);
    EXPECT_EQ(progress.GetLastOfferDisplayPlayIdx(SpotOfferTypes::Challenge), 7);
    EXPECT_EQ(progress.GetLastOfferDisplayDate(SpotOfferTypes::Challenge), DateTime(2026, 3, 3));
    EXPECT_THAT(ToJson(progress.LastSpotOfferDisplays[1]), testing::HasSubstr(R"("type":3)"));
}

}  // namespace
}  // namespace runner
