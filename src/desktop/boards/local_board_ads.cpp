/*
 * Plays two board ad networks that fill placements after a delay and open the advertiser's page on
 * a tap. In both, PlacementEnabled prepares the picture, waits, and then fills the surface and
 * raises events as the switches allow. They differ in taps: LocalGadsme is told of one through
 * Interact, while LocalAdverty finds its own in CameraFrame from the pointer and a ray into the
 * scene. Both take the product from the surface's BoardContent, so the page matches the board.
 */
#include "desktop/boards/local_board_ads.h"

#include <cmath>

#include <fmt/format.h>

#include "desktop/boards/advertiser_page.h"
#include "desktop/boards/board_content.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widgets/control.h"

namespace desktop {
namespace {

constexpr float kTapDrift = 10;   // pixels
constexpr float kTapReach = 200;  // units

// A tap that a control of the interface takes, such as a button drawn over a board, is that control's alone.
bool TakenByInterface(Vec2 point) {
    const Ref<Object> hit = ui::TopHit(point);
    return hit && hit->GetInParents<ui::Control>();
}

}  // namespace

// ---- Gadsme

void LocalGadsme::Record(std::string_view name, std::vector<std::string> args) {
    context_.calls.Add("gadsme", name, args);
}

void LocalGadsme::Init() { Record("Init"); }
void LocalGadsme::SetConsent(std::string_view text) { Record("SetConsent", {std::string(text)}); }
// No camera is a valid argument and is logged as an empty name.
void LocalGadsme::SetMainCamera(Ref<Camera> camera) { Record("SetMainCamera", {camera ? camera->object.name : ""}); }
void LocalGadsme::SetTouchHandling(bool enabled) { Record("SetTouchHandling", {fmt::to_string(enabled)}); }

void LocalGadsme::PlacementEnabled(platform::GadsmePlacement& placement) {
    Record("PlacementEnabled", {placement.object.name});
    // Asked for before the wait, so the picture has the fill delay in which to load.
    BoardContent::PrepareNext(placement.format);
    context_.Later(Bind(&placement,
                        [this, &placement] {
                            // The placement may have stopped during the wait. Withholding raises
                            // no event at all, and it wins when both switches are on.
                            if (!placement.IsRunning() || switches.withholdsContent) return;
                            if (switches.failsContent) return placement.contentFailed.Raise(placement);
                            // The surface is painted before contentLoaded is raised, so listeners
                            // find the picture in place.
                            BoardContent::Fill(placement.object, placement.format);
                            Record("contentLoaded", {placement.object.name});
                            placement.contentLoaded.Raise(placement);
                        }),
                   kFillSeconds);
}

void LocalGadsme::Interact(platform::GadsmePlacement& placement) {
    const TestProduct& product = BoardContent::ProductOn(placement.object);
    Record("Interact", {std::string(product.id)});
    // Raised in a later frame, when the page opened below is already up.
    context_.Later(Bind(&placement, [&placement] { placement.interacted.Raise(placement); }));
    AdvertiserPage::Open(product, "Gadsme", true);
}

// ---- Adverty

LocalAdverty::LocalAdverty(Context& context) : context_(context) {}

void LocalAdverty::Record(std::string_view name, std::vector<std::string> args) {
    context_.calls.Add("adverty", name, args);
}

void LocalAdverty::Launch(const platform::AdvertyLaunch& launch) {
    // Copied because OpenPage calls the browser callbacks long after this call has returned.
    launch_ = launch;
    launched_ = true;
    Record("Launch", {fmt::format("sandbox={}", launch.sandbox), fmt::format("consented={}", launch.user.consented)});
}

void LocalAdverty::Stop() {
    // Leaves launch_ as it is, so boards already filled still open pages and call its callbacks.
    launched_ = false;
    Record("Stop");
}

void LocalAdverty::PlacementEnabled(platform::AdvertyPlacement& placement) {
    Record("PlacementEnabled", {placement.object.name});
    BoardContent::PrepareNext(placement.format);
    context_.Later(Bind(&placement,
                        [this, &placement] {
                            if (!placement.IsRunning()) return;
                            // Read when the wait ends, not when the placement is enabled: a Launch
                            // within that half second is still in time.
                            if (!launched_) return placement.registrationFailed.Raise(placement);
                            placement.registered.Raise(placement);
                            // Registration has already succeeded here, so both switches have the
                            // same effect: activated is never raised.
                            if (switches.withholdsContent || switches.failsContent) return;
                            BoardContent::Fill(placement.object, placement.format);
                            Record("activated", {placement.object.name});
                            placement.activated.Raise(placement);
                        }),
                   kFillSeconds);
}

void LocalAdverty::CameraFrame(Object& cameraObject) {
    // While a page is up, presses and releases belong to it and not to the boards behind.
    if (AdvertiserPage::IsOpen()) return;
    if (Input::PointerPressed()) {
        pressedAt_ = Input::PointerPosition();
        // Judged as the finger lands: the control may be gone by the time it lifts.
        pressed_ = !TakenByInterface(pressedAt_);
    }
    // The press is used up by its release, whether or not it proves to be a tap. A press and
    // release within one frame still count, as the press was noted just above.
    if (!Input::PointerReleased() || !std::exchange(pressed_, false)) return;
    const Vec2 drift = Input::PointerPosition() - pressedAt_;
    // Each axis is judged alone: a drift of 9 by 9 pixels is still a tap, while 11 by 0 is not.
    if (std::abs(drift.x) > kTapDrift || std::abs(drift.y) > kTapDrift) return;
    const Ref<Camera> camera = cameraObject.Get<Camera>();
    if (!camera) return;
    // Aims at where the finger landed, the same point that was checked against the interface.
    const auto hit = Physics::Raycast(camera->ScreenRay(pressedAt_), kTapReach);
    if (!hit || !hit->collider) return;
    const Ref<platform::AdvertyClickable> clickable = hit->collider->object.Get<platform::AdvertyClickable>();
    // Only the object that was hit is looked at, not its parents, and a disabled clickable ignores
    // the tap.
    if (clickable && clickable->IsEnabled()) OpenPage(hit->collider->object);
}

void LocalAdverty::OpenPage(Object& surface) {
    const TestProduct& product = BoardContent::ProductOn(surface);
    Record("OpenPage", {std::string(product.id)});
    if (launch_.onBrowserOpened) launch_.onBrowserOpened();
    // Opened without the pause hooks: this network tells the game through its own browser
    // callbacks.
    AdvertiserPage& page = AdvertiserPage::Open(product, "Adverty", false);
    // Looks up launch_ when the page closes, so after another Launch the newer callback is called.
    // This object must outlive the page.
    page.closed = [this] {
        if (launch_.onBrowserClosed) launch_.onBrowserClosed();
    };
}

}  // namespace desktop
