// The runner's tunable numbers and its offers, as packaged in "GameResources/GameConfig".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/runner_platform/config/local_notification_model.h"
#include "game/runner_platform/config/offer.h"

namespace runner {

struct ZTBaseConfigData {
    std::string CrossPromoAdStrategy = "CrossPromotion";
    std::string CrossPromoImageUrl;
    std::string CrossPromoLinkUrl;
    std::string RatingUrl;
    std::string UpdateUrl;
    float RatingDelayHours = 24;
    float RequestNotifsDelayHours = 24;
    int MinRatingForReview = 4;
    float BackendRequestTimeout = 8;  // seconds
    std::optional<std::vector<LocalNotificationModel>> BaseLocalNotifications;
    std::optional<std::vector<Offer>> Offers;
    std::string MinGameVersion = "1.0.0";
    std::string LastestGameVersion = "1.0.0";
    bool promptUpdatePopup = false;

    // Null for an unknown id.
    const Offer* GetOfferById(const std::string& offerId) const;

    void MapFields(FieldMapper& field);
};

// Adds the economy, and how often and how likely each offer is after a run.
struct GameConfig : ZTBaseConfigData {
    SecureValue<int64_t> ContinueCost = 20;
    int MinScoreToContinue = 0;
    int WatchVideoRewardValue = 10;
    int MinPeriodicRewardValue = 10;
    int MaxPeriodicRewardValue = 100;
    int StepPeriodicRewardValue = 5;
    int RateRewardValue = 5;
    std::string PeriodicGiftDelaysMins = "3,6,30,60,180,360";
    int VideoGiftFreqGames = 4;
    int GachaPrice = 500;

    int ShareRemindFreq = 4;
    int GatchaRemindFreq = 4;
    int PeriodicGiftRemindFreq = 4;
    int VideoGiftRemindFreq = 4;
    int ChallengeRemindFreq = 4;
    float ShareOdds = 1;
    float GatchaOdds = 0.5f;
    float PeriodicGiftOdds = 0.5f;
    float VideoGiftOdds = 0.5f;
    float ChallengeOdds = 0.5f;
    float GatchaOddsWhenReady = 2;
    float PeriodicGiftOddsWhenReady = 2;
    float ChallengeOddsWhenReady = 2;

    float MissionDurationHours = 10;
    int MissionReward = 100;
    float RemoveAdsOdds = 1;
    float BuyBrammOdds = 1;
    float RateOdds = 1;
    int CoinsSegmentRate = 10;

    // Drawn anew at each call.
    int PeriodicRewardValue() const;
    // Minutes before gift number `idx`; the last delay repeats.
    int GetPeriodicGiftDelaysMin(int idx) const;

    void MapFields(FieldMapper& field);
};

// The packaged file. Its offers serve both configurations.
struct LocalConfigHolder {
    std::optional<GameConfig> iOSConfig;
    std::optional<GameConfig> androidConfig;
    std::optional<std::vector<Offer>> offers;

    void MapFields(FieldMapper& field);
};

}  // namespace runner
