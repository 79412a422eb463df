// Rewarded ads: which network shows one, and loading the next. In their lists every code means a rewarded ad.
#pragma once

#include <string>
#include <vector>

#include "game/ads/ads_helper.h"
#include "game/ads/manager/step_walks.h"

class AdsHelper::RewardedAds {
public:
    explicit RewardedAds(AdsHelper& ads) : ads_(ads) {}

    GiftResult Show(Name placement, int level, AdCallBack cb, GiftOptions options);
    void Load(Name placement, int level, AdCallBack cb);
    // The first of them that has an ad, or null.
    AdsBase* FirstLoaded(const std::vector<int>& codes, Name placement) const;

private:
    struct Request {
        std::string placement;
        GiftOptions options;
        float timeDelay = 0;
    };

    bool checkShowGift(Name placement, int level);
    bool HasHighPriority(Name placement) const;
    std::vector<int> Order() const;
    std::string giftWillShow(Name placement) const;
    bool Serve(const Request& request);
    bool showGiftCircle(const Request& request);
    bool TryShow(const Request& request, AdsBase& adapter, bool isHighPriority);
    void OfferSecondAd(const Request& request, bool atClose);
    void loadGiftCircle(Name placement, int level);

    AdsHelper& ads_;
    StepCursor loadCursor_;
    AdCallBack _cbGiftLoad;
};
