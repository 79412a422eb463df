// Every Java class that the game names: the ad plugins, the device utilities, and a few that only enter the call log.
#pragma once

#include <map>
#include <string>

#include "desktop/ads/app_open_ad.h"
#include "desktop/core/context.h"
#include "desktop/core/java_methods.h"
#include "desktop/device/consent_form.h"
#include "desktop/device/device_description.h"
#include "desktop/device/install.h"
#include "desktop/device/notifications.h"

namespace desktop {

// Serves as the game's Java side: it makes objects, calls static methods and reads static fields
// by class name. The constructor fills both maps and sets the activity, and the overrides then
// only look things up, throwing JavaError for an unknown name. Objects of the plain classes are
// JavaStandIn instances, which carry their own method tables.
class JavaClasses : public platform::JavaHost {
public:
    // Keeps references to all four arguments, some of them inside the stored lambdas, so each must
    // outlive this object.
    JavaClasses(Context& context, const Install& install, DeviceDescription& description, AppOpenAd& appOpenAd);

    JavaObject Activity() override { return activity_; }
    JavaObject Construct(std::string_view className, const JavaArgs& args) override;
    JavaValue InvokeStatic(std::string_view className, std::string_view method, const JavaArgs& args) override;
    JavaValue StaticField(std::string_view className, std::string_view field) override;

private:
    struct Constructor {
        std::string_view kinds;
        std::function<JavaObject(const JavaArgs&)> make;
    };

    JavaMethods& StaticsOf(std::string_view className);
    std::shared_ptr<JavaStandIn> NewStandIn(std::string_view className);
    // `define` adds the methods of each new object.
    void AddClass(std::string_view className, std::string_view kinds, std::function<void(JavaMethods&)> define);

    void AddAdPlugins();
    void AddIdentity(JavaMethods& utilities);
    void AddAppOpenAd(JavaMethods& utilities, AppOpenAd& appOpenAd);
    void AddNotifications(JavaMethods& utilities);
    void AddSharing();
    void AddIdleClasses();

    Context& context_;
    const Install& install_;
    DeviceDescription& description_;
    Notifications notifications_;
    ConsentForm consentForm_;

    JavaObject activity_;
    // Keys and kinds are views that own no text, so whatever is added here needs literals or other
    // text that lasts as long.
    std::map<std::string_view, Constructor> constructors_;
    std::map<std::string_view, JavaMethods> statics_;
    int admobObjects_ = 0;
};

}  // namespace desktop
