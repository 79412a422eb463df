/*
 * Keeps small lists inside the progress record and maps the record to its stored fields. The lists
 * are plain vectors searched from the front, and the setters look before they add, so an id or an
 * offer kind appears once. The changes happen in memory and reach the disk with the save that
 * holds the record.
 */
#include "game/runner_platform/save/game_progress_data.h"

#include <algorithm>

#include "base/clock.h"
#include "base/record.h"

namespace runner {

// There is no default case, which lets a compiler warn when a new kind lacks a name. A number
// outside the enum, as a stored record might hold, comes out as digits: 7 gives "7".
std::string OfferName(SpotOfferTypes offerType) {
    switch (offerType) {
        case SpotOfferTypes::RemoveAds: return "RemoveAds";
        case SpotOfferTypes::BuyCharacter: return "BuyCharacter";
        case SpotOfferTypes::PeriodicGift: return "PeriodicGift";
        case SpotOfferTypes::VideoGift: return "VideoGift";
        case SpotOfferTypes::Gacha: return "Gacha";
        case SpotOfferTypes::Rate: return "Rate";
        case SpotOfferTypes::Challenge: return "Challenge";
    }
    return std::to_string(static_cast<int>(offerType));
}

void LastSpotOfferDisplay::MapFields(FieldMapper& field) {
    field("type", OfferType);
    field("date", Date);
    field("idx", PlayIndex);
}

void GameProgressData::AddBG(int bgID) {
    // The test keeps the list free of duplicates, however often a landscape is unlocked.
    if (!HasBG(bgID)) UnlockedBGs.push_back(bgID);
}

bool GameProgressData::HasBG(int bgID) const { return std::ranges::find(UnlockedBGs, bgID) != UnlockedBGs.end(); }

void GameProgressData::SetLastOfferDisplay(SpotOfferTypes offerType) {
    SetLastOfferDisplay(offerType, Clock::Now(), PlayIndex);
}

// An existing entry is overwritten in place, since the getters read the first match and would miss
// a newer one appended behind it. The date isn't compared, so an earlier one replaces a later one
// too.
void GameProgressData::SetLastOfferDisplay(SpotOfferTypes offerType, DateTime date, int playIdx) {
    const auto found = std::ranges::find(LastSpotOfferDisplays, offerType, &LastSpotOfferDisplay::OfferType);
    if (found == LastSpotOfferDisplays.end()) {
        LastSpotOfferDisplays.push_back({offerType, date, playIdx});
        return;
    }
    found->Date = date;
    found->PlayIndex = playIdx;
}

DateTime GameProgressData::GetLastOfferDisplayDate(SpotOfferTypes offerType) const {
    const auto found = std::ranges::find(LastSpotOfferDisplays, offerType, &LastSpotOfferDisplay::OfferType);
    return found == LastSpotOfferDisplays.end() ? DateTime() : found->Date;
}

// A result of 0 can also mean that the offer was shown while PlayIndex was still 0.
// GetLastOfferDisplayDate helps to tell the two apart.
int GameProgressData::GetLastOfferDisplayPlayIdx(SpotOfferTypes offerType) const {
    const auto found = std::ranges::find(LastSpotOfferDisplays, offerType, &LastSpotOfferDisplay::OfferType);
    return found == LastSpotOfferDisplays.end() ? 0 : found->PlayIndex;
}

void GameProgressData::MapFields(FieldMapper& field) {
    field("displayFPS", DisplayFPS);
    field("wasTutorialPlayed", WasTutorialPlayed);
    field("lastSpotOfferDisplays", LastSpotOfferDisplays);
    field("tutoGachaDisplayed", TutoGachaDisplayed);
    field("disabledAds", DisabledAds);
    field("didAutoReward", DidAutoReward);
    field("playIndex", PlayIndex);
    field("lastPeriodicGiftIndex", LastPeriodicGiftIndex);
    field("lastPeriodicGift", LastPeriodicGift);
    field("lastVideoGiftPlayIndex", LastVideoGiftPlayIndex);
    // The stored list replaces the new record's, which already holds the default hero: were it added to it, every
    // launch would give the player one more.
    field("ownedBramms", OwnedCharacters);
    // Here, as with the owned characters, the stored key differs from the member's name. The
    // member can be renamed freely, but a changed key would no longer find the value in existing
    // saves.
    field("selectedBramm", SelectedCharacter);
    field("completedGames", CompletedGames);
    field("startedGames", StartedGames);
    field("unlockedBGs", UnlockedBGs);
    field("missionId", MissionId);
    field("missionContext", MissionContext);
    field("missionObjective", MissionObjective);
    field("missionCounter", MissionCounter);
    field("missionStart", MissionStart);
}

}  // namespace runner
