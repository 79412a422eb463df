// The way to a social network. This build is connected to none, so every operation is empty.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "platform/analytics.h"

using onLoginFB = std::function<void(bool loggedIn)>;

class FBHelper : public Component {
public:
    static inline Ref<FBHelper> Instance;

    void loginWithReadPermissions(const onLoginFB& /*cb*/ = {}) {}
    void loginWithPublishAction2Step(const onLoginFB& /*cb*/ = {}) {}
    void FacebookGameRequest() {}
    void shareLink() {}
    void shareFeed() {}
    void shareScreenShoot() {}

    static void logEvent(std::string_view /*name*/) {}
    static void logEvent(std::string_view /*name*/, float /*value*/) {}
    static void logEvent(std::string_view /*name*/, const platform::EventParams& /*params*/) {}

private:
    void AtCreation() override;
};
