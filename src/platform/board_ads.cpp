/*
 * Passes the life of the ad placements, taps on them and the camera's frames on to the Gadsme and
 * Adverty services. Each call first checks that its service is installed, so the components can
 * stay in a scene without one.
 */
#include "platform/board_ads.h"

namespace platform {

void GadsmePlacement::Interact() {
    if (Gadsme::IsInstalled()) Gadsme::Get().Interact(*this);
}

void GadsmePlacement::AtEnable() {
    if (Gadsme::IsInstalled()) Gadsme::Get().PlacementEnabled(*this);
}

void GadsmePlacement::AtDisable() {
    if (Gadsme::IsInstalled()) Gadsme::Get().PlacementDisabled(*this);
}

void AdvertyPlacement::AtEnable() {
    if (Adverty::IsInstalled()) Adverty::Get().PlacementEnabled(*this);
}

void AdvertyPlacement::AtDisable() {
    if (Adverty::IsInstalled()) Adverty::Get().PlacementDisabled(*this);
}

void AdvertyCameraLoop::EachFrame() {
    if (Adverty::IsInstalled()) Adverty::Get().CameraFrame(object);
}

}  // namespace platform
