// Native ads: the network supplies pictures and texts, and the game draws them in its own widgets. Every event is
// raised on the main thread in a later frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/ref.h"
#include "platform/service.h"

class Object;
class Texture;

namespace platform {

struct AdValue {
    std::int64_t value = 0;  // millionths of the currency's unit
    std::string currencyCode;
    int precision = 0;
};

class NativeAd {
public:
    virtual ~NativeAd() = default;

    // From now on the ad counts its impression when the view shows, and a tap on the view's enabled box collider as a
    // click. It takes the view over from any earlier ad. False when the view has no such collider.
    virtual bool RegisterView(Object& view) = 0;
    // Ends the ad's events.
    virtual void Destroy() = 0;

    // The textures stay the network's: do not destroy them.
    Ref<Texture> choicesLogo;
    Ref<Texture> icon;
    std::vector<Ref<Texture>> images;
    std::string headline, body, callToAction, advertiser, store, price;
    double starRating = 0;  // 0 to 5

    Event<const AdValue&> paid;
};

// Loads one ad. The network keeps the loader alive until the load has ended, and then for as long as its ad lives, so
// its handlers should hold its address, not a shared pointer to it.
class NativeAdLoader {
public:
    virtual ~NativeAdLoader() = default;
    virtual void Load() = 0;

    Event<std::shared_ptr<NativeAd>> loaded;
    Event<const std::string&> failedToLoad;  // the error's message
    Event<> impression, opening, clicked, closed;
};

class NativeAds : public Service<NativeAds> {
public:
    virtual std::shared_ptr<NativeAdLoader> NewLoader(std::string_view adUnitId) = 0;
};

}  // namespace platform
