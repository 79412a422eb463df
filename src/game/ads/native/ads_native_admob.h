// One loaded native ad, shared by the adapter's pool and the view that shows it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class NativeAd;
}

struct AdsNativeAdmob {
    std::shared_ptr<platform::NativeAd> nativeAd;
    std::string adUnitId;
    bool isLoaded = false;
    bool isLoading = false;
    int64_t tLoaded = 0;  // ms since the epoch
};
