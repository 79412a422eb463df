/*
 * Builds two object trees, one for the in-world boards and one for audio ads. Each network gets a
 * child object with its provider component, and a manager on the root lists these providers in
 * listAdRes. Both functions return the root, which is already attached to the parent.
 */
#include "game/ads_ingame/ads_ingame_template.h"

#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/ui.h"
#include "game/ads_ingame/audio/ad_audio_helper.h"
#include "game/ads_ingame/audio/audiomob_ad.h"
#include "game/ads_ingame/audio/odeeo_ad.h"
#include "game/ads_ingame/boards/ad_board_template.h"
#include "game/ads_ingame/boards/ad_canvas_helper.h"
#include "game/ads_ingame/boards/ad_click_hold_back.h"
#include "game/ads_ingame/boards/ad_test_helper.h"
#include "game/ads_ingame/boards/admy_helper.h"
#include "game/ads_ingame/boards/adverty_helper.h"
#include "game/ads_ingame/boards/gadsme_helper.h"
#include "game/ads_ingame/boards/immersive_helpers.h"
#include "game/startup/pages/canvas_order.h"

namespace {

// Over the screens of every mode, and under the loading screen.
constexpr int kAudioBannerOrder = canvas_order::kLoading - 10;

// Creates the child object, adds the provider to it, and builds one board template per size in the
// order given. It returns the provider, so that callers can attach what only some networks need.
template <class Provider>
Provider& AddProvider(Object& hub, std::string name, AdCanvasType type, std::string_view network,
                      std::initializer_list<AdCanvasSize> sizes) {
    Object& home = hub.AddChild(std::move(name));
    auto& provider = home.Add<Provider>();
    provider.TypeAdCanvas = type;
    for (const AdCanvasSize size : sizes) provider.AdsTemplates.push_back(AddBoardTemplate(home, network, size));
    return provider;
}

}  // namespace

Object& AddAdCanvasHelper(Object& parent) {
    Object& home = parent.AddChild("AdCanvasHelper");
    auto& gadsme =
        AddProvider<GadsmeHelper>(home, "GadsmeHelper", GadsMe, "Gadsme", {Size6x5, Size4x3Video, Size_3f_6x5});
    // The hold-back component sits on the provider's own object. Gadsme, Google and AdMy get one;
    // the other three networks are left without.
    gadsme.holdBack = gadsme.object.Add<AdClickHoldBack>();
    auto& adverty =
        AddProvider<AdvertyHelper>(home, "AdvertyHelper", AdVerty, "Adverty", {Size6x5, Size4x3Video, Size_3f_6x5});
    auto& bidstack = AddProvider<BidstackHelper>(home, "BidstackHelper", Bidstack, "Bidstack", {Size6x5});
    auto& google = AddProvider<GoogleHelper>(home, "GoogleHelper", Google, "Google", {Size6x5});
    google.holdBack = google.object.Add<AdClickHoldBack>();
    // The test network has no type of its own and takes the free one.
    auto& test = AddProvider<AdTestHelper>(home, "AdTestHelper", Greedy, "Test", {Size6x5, Size_3f_6x5});
    auto& adMy = AddProvider<AdMyHelper>(home, "AdMyHelper", AdMy, "AdMy", {Size6x5});
    adMy.holdBack = adMy.object.Add<AdClickHoldBack>();

    auto& hub = home.Add<AdCanvasHelper>();
    // A network has to be listed here as well as created above, or the manager's list will not
    // include it.
    hub.listAdRes = {gadsme, adverty, bidstack, google, test, adMy};
    hub.textureDefault = Resources::Load<Texture>("ads_ingame/board_default");
    return home;
}

Object& AddAdAudioHelper(Object& parent) {
    Object& home = parent.AddChild("AdAudioHelper");
    // Odeeo needs only its type here, while Audiomob below also gets a canvas, a banner and an
    // event system object.
    auto& odeeo = home.AddChild("OdeeoAd").Add<OdeeoAd>();
    odeeo.typeAdAudio = Odeeo;

    Object& audiomobHome = home.AddChild("AudiomobAd");
    auto& audiomob = audiomobHome.Add<AudiomobAd>();
    audiomob.typeAdAudio = Audiomob;
    // The canvas belongs to Audiomob's own object, so the banner's place and order do not depend
    // on any screen of the game.
    auto canvas = ui::MakeCanvas(audiomobHome.AddChild("CanvasAudioAd"), {.order = kAudioBannerOrder});
    audiomob.cvCurrAd = canvas;
    auto banner = ui::Box(canvas, "MediumRectangleBanner").At(ui::TopLeft).Size(300, 250);
    // The platform component goes on the banner's box, while the provider holds references to the
    // box, its canvas and the event system object, all children of its home.
    banner.GetObject().Add<platform::AudiomobBanner>();
    audiomob.mediumRectangleBanner = banner;
    audiomob.eventSys = audiomobHome.AddChild("EventSystem");

    auto& audio = home.Add<AdAudioHelper>();
    audio.listAdRes = {odeeo, audiomob};
    return home;
}
