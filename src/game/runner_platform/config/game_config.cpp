/*
 * Finds offers by id, draws the periodic reward, picks the delay before a gift, and ties the
 * members to their names in the packaged data. The MapFields methods hold those names, and the
 * configuration's own one passes on to its base for the shared fields.
 */
#include "game/runner_platform/config/game_config.h"

#include "base/random.h"

namespace runner {

const Offer* ZTBaseConfigData::GetOfferById(const std::string& offerId) const {
    if (!Offers) return nullptr;
    const auto found = std::ranges::find_if(*Offers, [&](const Offer& offer) { return offer.Id == offerId; });
    // The pointer leads into the Offers vector, so it lasts only until that vector is changed or
    // destroyed.
    return found == Offers->end() ? nullptr : &*found;
}

int GameConfig::PeriodicRewardValue() const {
    const int drawn = Random::Range(MinPeriodicRewardValue, MaxPeriodicRewardValue + 1);
    const int step = StepPeriodicRewardValue;
    // Moves up to the next multiple of the step, even from an exact multiple: with a step of 5, 12
    // gives (2 + 1) * 5 = 15 and 10 gives 15 as well. A step of zero is caught before the division
    // and gives 0, which the next line brings into range.
    const int nextStep = step == 0 ? 0 : (drawn / step + 1) * step;
    // With the default limits, a draw of 100 becomes 105 and is cut back to 100. If the limits are
    // crossed the maximum wins, whereas std::clamp would be undefined.
    return std::min(std::max(nextStep, MinPeriodicRewardValue), MaxPeriodicRewardValue);
}

int GameConfig::GetPeriodicGiftDelaysMin(int idx) const {
    std::string list = PeriodicGiftDelaysMins;
    // Semicolons, spaces and line breaks separate delays just as commas do, so "3; 6" becomes
    // "3,,6" and the empty piece is dropped by the split.
    std::ranges::replace_if(
        list,
        [](char c) {
            return Contains(" ;\r\n", {&c, 1});
        },
        ',');
    const std::vector<std::string> delays = SplitNonEmpty(list, ',');
    // The default list has six delays, so index 9 becomes min(9, 5) = 5 and gives 360. A negative
    // index turns into a huge size_t and also gives the last delay. With an empty list, at()
    // throws.
    return ParseInt(delays.at(std::min<size_t>(idx, delays.size() - 1)));
}

void ZTBaseConfigData::MapFields(FieldMapper& field) {
    field("crossPromoAdStrategy", CrossPromoAdStrategy);
    field("crossPromoImageUrl", CrossPromoImageUrl);
    field("crossPromoLinkUrl", CrossPromoLinkUrl);
    field("ratingUrl", RatingUrl);
    field("updateUrl", UpdateUrl);
    field("ratingDelayHours", RatingDelayHours);
    field("requestNotificationsDelayHours", RequestNotifsDelayHours);
    field("minRatingForReview", MinRatingForReview);
    field("backendRequestTimeout", BackendRequestTimeout);
    field("baseLocalNotifications", BaseLocalNotifications);
    field("offers", Offers);
    field("minGameVersion", MinGameVersion);
    field("lastestGameVersion", LastestGameVersion);
    field("promptUpdatePopup", promptUpdatePopup);
}

void GameConfig::MapFields(FieldMapper& field) {
    // The quoted names belong to the data and need not match the members: "continuCost" fills
    // ContinueCost. Change a spelling only together with the data.
    field("continuCost", ContinueCost);
    field("minScoreToContinue", MinScoreToContinue);
    field("watchVideoRewardValue", WatchVideoRewardValue);
    field("minPeriodicRewardValue", MinPeriodicRewardValue);
    field("maxPeriodicRewardValue", MaxPeriodicRewardValue);
    field("stepPeriodicRewardValue", StepPeriodicRewardValue);
    field("rateRewardValue", RateRewardValue);
    field("periodicGiftDelaysMins", PeriodicGiftDelaysMins);
    field("videoGiftFreqGames", VideoGiftFreqGames);
    field("gachaPrice", GachaPrice);
    field("shareRemindFreq", ShareRemindFreq);
    field("gatchaRemindFreq", GatchaRemindFreq);
    field("periodicGiftRemindFreq", PeriodicGiftRemindFreq);
    field("videoGiftRemindFreq", VideoGiftRemindFreq);
    field("challengeRemindFreq", ChallengeRemindFreq);
    field("shareOdds", ShareOdds);
    field("gatchaOdds", GatchaOdds);
    field("periodicGiftOdds", PeriodicGiftOdds);
    field("videoGiftOdds", VideoGiftOdds);
    field("challengeOdds", ChallengeOdds);
    field("gatchaOddsWhenReady", GatchaOddsWhenReady);
    field("periodicGiftOddsWhenReady", PeriodicGiftOddsWhenReady);
    field("challengeOddsWhenReady", ChallengeOddsWhenReady);
    field("missionDurationHours", MissionDurationHours);
    field("missionReward", MissionReward);
    field("removeAdsOdds", RemoveAdsOdds);
    field("buyBrammOdds", BuyBrammOdds);
    field("rateOdds", RateOdds);
    field("coinsSegmentRate", CoinsSegmentRate);
    // This method hides the base's one, which is not virtual, so without this call the shared
    // fields, offers among them, would be left out.
    ZTBaseConfigData::MapFields(field);
}

void LocalConfigHolder::MapFields(FieldMapper& field) {
    field("iOSConfig", iOSConfig);
    field("androidConfig", androidConfig);
    // This list stands beside the two configurations and is separate from the Offers that each of
    // them inherits.
    field("offers", offers);
}

}  // namespace runner
