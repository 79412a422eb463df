// Plugins that the game carries without using them: an open-ad plugin that shows an ad given by a path, two native-ad
// plugins, and a device utility. Nothing creates them; a scene may hold the open-ad bridge. Their events are raised on
// the thread that calls them.
#pragma once

#include <string>

#include "base/event.h"
#include "engine/scene/component.h"
#include "platform/java.h"

namespace plugin_android {

// The open-ad plugin's game-side calls.
class MyAdsOpenIF {
public:
    virtual ~MyAdsOpenIF() = default;
    virtual void load(const std::string& path, bool isCache) = 0;
    virtual bool show(const std::string& path, int flagBtNo, int isFull) = 0;
    virtual void loadAndShow(const std::string& path, bool isCache, int flagBtNo, int isFull) = 0;
};

// Has no plugin object: its calls do nothing, and its callbacks reach the bridge.
class MyAdsOpenAndroid : public MyAdsOpenIF {
public:
    static constexpr auto MyAdsOpenName = "zivozu.plugin.myopenads.MyAdsOpen";
    static constexpr auto IFMyAdsOpenName = "zivozu.plugin.myopenads.IFMyAdsOpen";

    void load(const std::string&, bool) override {}
    bool show(const std::string&, int, int) override { return false; }
    void loadAndShow(const std::string&, bool, int, int) override {}

    void onLoaded() const;
    void onLoadFail(const std::string& err) const;
    void onStart() const;
    void onClose() const;
};

struct GetCountryCodeArgs {
    std::string CountryCode;
};

// Two plugins that draw a native ad over the game. This one has no plugin object behind it.
class AdsAdmobMy {
public:
    static constexpr auto AdsAdmobMyName = "zivozu.plugin.util.AdsAdmobMy";
    static constexpr auto IFAdsAdmobMyName = "zivozu.plugin.util.IFAdsAdmobMy";

    AdsAdmobMy();

    void showNative(const std::string&, float, float, float, float) {}
    void hideNative() {}

    // The sender. A failure's text is not passed on.
    Event<const void*> HandleOnNativeLoaded, HandleOnNativeLoadFail;

protected:
    explicit AdsAdmobMy(std::string_view interfaceName);

    platform::JavaProxy callbacks_;
};

class MyAdsFb : public AdsAdmobMy {
public:
    static constexpr auto MyAdsFbName = "zivozu.plugin.util.MyAdsFb";
    static constexpr auto IFMyAdsFbName = "zivozu.plugin.util.IFMyAdsFb";

    MyAdsFb();

    void showNative(const std::string& nativeId, float x, float y, float w, float h) {
        myAdsFb.Call("showNative", nativeId, x, y, w, h);
    }
    void hideNative() { myAdsFb.Call("hideNative"); }

private:
    platform::JavaObject myAdsFb;
};

class DeviceUtilClient {
public:
    static constexpr auto DeviceUtilName = "zivozu.plugin.util.DeviceUtil";
    static constexpr auto IFGetCountryName = "zivozu.plugin.util.IFGetCountry";

    DeviceUtilClient();

    std::string getCountryCode(bool isRequestPermission) const {
        return deviceUtil.Call<std::string>("getCountryCode", isRequestPermission);
    }
    std::string getLanguageCode() const { return deviceUtil.Call<std::string>("getLanguageCode"); }
    void getAdsIdentify() const { deviceUtil.Call("getAdsIdentify"); }

    Event<const void*, const GetCountryCodeArgs&> onGetCountryCode;

private:
    platform::JavaProxy callbacks_;
    platform::JavaObject deviceUtil;
};

}  // namespace plugin_android

// The game's end of the open-ad plugin. Only the first in a scene serves.
class MyAdsOpenBridge : public Component, public plugin_android::MyAdsOpenIF {
public:
    static inline Ref<MyAdsOpenBridge> Instance;
    static inline Event<> onLoaded, onOpen, onClose;
    static inline Event<const std::string&> onLoadFail;

    MyAdsOpenBridge();

    // A path of 4 characters or fewer fails at once.
    void load(const std::string& path, bool isCache) override;
    bool show(const std::string&, int, int) override { return false; }
    void loadAndShow(const std::string&, bool, int, int) override {}

    static void CBLoaded() { onLoaded.Raise(); }
    static void CBLoadFail(const std::string& err) { onLoadFail.Raise(err); }
    static void CBOpen() { onOpen.Raise(); }
    static void CBClose() { onClose.Raise(); }

private:
    void AtCreation() override;
};
