// The phone's side answers some requests with a message to a scene object: the object's name, a method name and one
// text. Each is delivered once, on the main thread and in a later frame, through the scene's messages by name.
#pragma once

#include <string_view>

namespace platform {

// Gets HandleGetCountryCode and HandleGetAdsIdentify.
inline constexpr std::string_view kDeviceMessageReceiver = "GameHelper";

// Gets AndroidCBOnShowCMP and AndroidCBCMP (consent); gameIsResignActive and gameIsBecomeActive (pause and resume);
// showOpenAd, onLoadOpenAd, onLoadResultOpenAd, onShowOpenNative, onAdImpressionOpenNative, onClickedOpenNative and
// onOpenAdPaidEvent (the app-open ad).
inline constexpr std::string_view kAdMessageReceiver = "GameAdsHelperBridge";

}  // namespace platform
