// The two networks that draw ads on surfaces inside the 3D world. The game puts their placement components on the
// surfaces, and the network fills them. Every event is raised on the main thread in a later frame.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/event.h"
#include "base/ref.h"
#include "engine/scene/component.h"
#include "platform/service.h"

class Camera;
class Object;
class Texture;

namespace platform {

// The shape of ad that a surface takes.
enum class BoardFormat { Picture6x5, Video4x3 };

// ---- Gadsme

// Draws an ad on the renderer of its object once the network has one.
class GadsmePlacement : public Component {
public:
    BoardFormat format = BoardFormat::Picture6x5;
    Ref<Texture> fallbackTexture;  // shown while there is no ad; may be empty
    bool showFallbackWhileLoading = true;

    Event<GadsmePlacement&> contentLoaded, contentFailed, interacted;
    Event<GadsmePlacement&, bool> renderChanged, enableChanged;

    // The network opens the advertiser's page.
    void Interact();

private:
    void AtEnable() override;
    void AtDisable() override;
};

class Gadsme : public Service<Gadsme> {
public:
    virtual void Init() = 0;
    virtual void SetConsent(std::string_view iabTcfString) = 0;
    virtual void SetMainCamera(Ref<Camera> camera) = 0;
    // The game finds taps itself when this is off.
    virtual void SetTouchHandling(bool enabled) = 0;

    // For the placements themselves.
    virtual void PlacementEnabled(GadsmePlacement& placement) = 0;
    virtual void PlacementDisabled(GadsmePlacement& placement) = 0;
    virtual void Interact(GadsmePlacement& placement) = 0;
};

// ---- Adverty

class AdvertyPlacement : public Component {
public:
    BoardFormat format = BoardFormat::Picture6x5;

    Event<AdvertyPlacement&> registered, registrationFailed, activated;

private:
    void AtEnable() override;
    void AtDisable() override;
};

// While it is enabled, a tap on its object opens the advertiser's page.
class AdvertyClickable : public Component {};

// The network's own parts on the camera that it watches: one runs its frame, the other checks what is seen.
class AdvertyCameraLoop : public Component {
private:
    void EachFrame() override;
};
class AdvertyViewability : public Component {};

struct AdvertyUser {
    int gender = 0;  // unset
    int yearOfBirth = 0;
    bool coppa = false;
    std::string consentString;
    std::string gppConsentString;
    int gppSectionId = 0;
    bool consented = true;
};

struct AdvertyLaunch {
    std::string apiKey;  // Base64
    bool sandbox = false;
    AdvertyUser user;
    std::function<void(float price)> onAdPaid;
    std::function<void()> onBrowserOpened, onBrowserClosed;
};

class Adverty : public Service<Adverty> {
public:
    virtual void Launch(const AdvertyLaunch& launch) = 0;
    virtual void Stop() = 0;
    // The sandbox flag of the network's own settings.
    virtual bool SettingsSandbox() const = 0;

    virtual void PlacementEnabled(AdvertyPlacement& placement) = 0;
    virtual void PlacementDisabled(AdvertyPlacement& placement) = 0;
    // Each frame, from the object of the camera that it watches.
    virtual void CameraFrame(Object& camera) = 0;
};

}  // namespace platform
