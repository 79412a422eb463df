/*
 * Connects the Java callbacks of several plugins, and messages sent by name, to the game's events.
 * Open-ad callbacks from both routes end in the same static CB functions of MyAdsOpenBridge. The
 * other classes register their handlers first and then, where they create a Java object, hand it
 * the callback proxy.
 */
#include "game/ads_networks/idle/idle_plugins.h"

#include "base/log.h"
#include "engine/scene/object.h"

namespace plugin_android {

void MyAdsOpenAndroid::onLoaded() const {
    // Without a bridge, the event is dropped; the other three callbacks follow the same rule.
    if (MyAdsOpenBridge::Instance) MyAdsOpenBridge::CBLoaded();
}
void MyAdsOpenAndroid::onLoadFail(const std::string& err) const {
    if (MyAdsOpenBridge::Instance) MyAdsOpenBridge::CBLoadFail(err);
}
void MyAdsOpenAndroid::onStart() const {
    if (MyAdsOpenBridge::Instance) MyAdsOpenBridge::CBOpen();
}
void MyAdsOpenAndroid::onClose() const {
    if (MyAdsOpenBridge::Instance) MyAdsOpenBridge::CBClose();
}

AdsAdmobMy::AdsAdmobMy() : AdsAdmobMy(IFAdsAdmobMyName) {}

AdsAdmobMy::AdsAdmobMy(std::string_view interfaceName) : callbacks_(interfaceName) {
    callbacks_.On("onNativeLoaded", [this] { HandleOnNativeLoaded.Raise(this); });
    callbacks_.On("onNativeLoadFail", [this](const std::string&) { HandleOnNativeLoadFail.Raise(this); });
}

// The base constructor has already registered the native-ad handlers when the Java object receives
// callbacks_.
MyAdsFb::MyAdsFb() : AdsAdmobMy(IFMyAdsFbName) {
    Log::Info("diror: MyAdsFb 1");
    myAdsFb = platform::JavaObject::New(MyAdsFbName, platform::CurrentActivity(), callbacks_);
    Log::Info("diror: MyAdsFb 2");
}

DeviceUtilClient::DeviceUtilClient() : callbacks_(IFGetCountryName) {
    callbacks_.On("ongetCountry", [this](const std::string& countryCode) {
        if (onGetCountryCode.HasSubscribers()) onGetCountryCode.Raise(this, {.CountryCode = countryCode});
    });
    Log::Info("diror: DeviceUtilClient 1");
    deviceUtil = platform::JavaObject::New(DeviceUtilName, platform::CurrentActivity(), callbacks_);
    Log::Info("diror: DeviceUtilClient 2");
}

}  // namespace plugin_android

MyAdsOpenBridge::MyAdsOpenBridge() {
    Listen("iOSCBLoaded", [](const Message&) { CBLoaded(); });
    Listen("iOSCBLoadFail", [](const Message& message) { CBLoadFail(message.text); });
    Listen("iOSCBOpen", [](const Message&) { CBOpen(); });
    Listen("iOSCBClose", [](const Message&) { CBClose(); });
}

void MyAdsOpenBridge::AtCreation() {
    // The first bridge stays the Instance; a later one changes neither Instance nor its own name.
    if (Instance) return;
    Instance = this;
    object.name = "MyAdsOpenBridge";
}

void MyAdsOpenBridge::load(const std::string& path, bool) {
    // Four characters still fail and five pass.
    if (path.size() <= 4) CBLoadFail("Path not correct");
}
