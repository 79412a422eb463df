// The player's progress in the runner: tutorial, gifts, characters, landscapes and the current mission.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"

class FieldMapper;

namespace runner {

// The character that every player owns.
inline constexpr auto kDefaultCharacter = "Bramm";

// What the score card can offer. The numbers are stored.
enum class SpotOfferTypes { RemoveAds, BuyCharacter, PeriodicGift, VideoGift, Gacha, Rate, Challenge };
std::string OfferName(SpotOfferTypes offerType);

struct LastSpotOfferDisplay {
    SpotOfferTypes OfferType = SpotOfferTypes::RemoveAds;
    DateTime Date;
    int PlayIndex = 0;

    void MapFields(FieldMapper& field);
};

struct GameProgressData {
    bool DisplayFPS = false;
    bool WasTutorialPlayed = false;
    std::vector<LastSpotOfferDisplay> LastSpotOfferDisplays;  // at most one of each kind
    bool TutoGachaDisplayed = false;
    bool DisabledAds = false;
    bool DidAutoReward = false;      // the first periodic gift has been claimed
    int PlayIndex = 0;               // closed runs
    int LastPeriodicGiftIndex = -1;  // gifts claimed, less one
    DateTime LastPeriodicGift;
    int LastVideoGiftPlayIndex = 0;
    std::vector<std::string> OwnedCharacters{kDefaultCharacter};
    std::string SelectedCharacter = kDefaultCharacter;
    int64_t CompletedGames = 0;
    int64_t StartedGames = 0;
    std::vector<int> UnlockedBGs;
    std::optional<std::string> MissionId;
    std::string MissionContext;  // a landscape's text key or a character's id, for missions that name one
    int64_t MissionObjective = 0;
    int64_t MissionCounter = 0;
    DateTime MissionStart;

    void AddBG(int bgID);
    bool HasBG(int bgID) const;
    bool HasMission() const { return MissionId && !MissionId->empty(); }

    // Now, and at the present PlayIndex.
    void SetLastOfferDisplay(SpotOfferTypes offerType);
    void SetLastOfferDisplay(SpotOfferTypes offerType, DateTime date, int playIdx);
    // The earliest date, and 0, for a kind that was never shown.
    DateTime GetLastOfferDisplayDate(SpotOfferTypes offerType) const;
    int GetLastOfferDisplayPlayIdx(SpotOfferTypes offerType) const;

    void MapFields(FieldMapper& field);
};

}  // namespace runner
