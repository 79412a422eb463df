// The native-ad loader, serving the pictures and texts of the test products.
#pragma once

#include "desktop/core/context.h"
#include "platform/native_ads.h"

namespace desktop {

class LocalNativeAds : public platform::NativeAds {
public:
    explicit LocalNativeAds(Context& context) : context_(context) {}

    std::shared_ptr<platform::NativeAdLoader> NewLoader(std::string_view adUnitId) override;

private:
    Context& context_;
};

}  // namespace desktop
