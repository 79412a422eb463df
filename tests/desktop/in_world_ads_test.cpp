// The stand-ins of the networks of ad boards and audio ads.
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "stand_ins_test.h"

using testing::ElementsAre;

namespace {

// Callbacks append a word to `events`, so a single comparison checks which of them came, how often
// and in what order.
class InWorldAdsTest : public StandInsTest {
protected:
    std::vector<std::string> events;
};

}  // namespace

TEST_F(InWorldAdsTest, ABoardSurfaceIsFilledLaterEvenWhileHidden) {
    Object& surface = Object::CreateRoot("Ad");
    auto& renderer = surface.Add<MeshRenderer>(Primitives::Quad(), Material::Create());
    // A disabled renderer draws nothing, yet the content must still arrive and be set on its
    // material.
    renderer.SetEnabled(false);
    auto& placement = surface.Add<platform::GadsmePlacement>();
    placement.contentLoaded.Add(Owner::Forever(), [&](platform::GadsmePlacement&) { events.push_back("loaded"); });
    // One frame is too short for the content, which shows that it does not come within the call or
    // right after it.
    Step();
    EXPECT_TRUE(events.empty());
    Play(1);
    EXPECT_THAT(events, ElementsAre("loaded"));
    EXPECT_TRUE(renderer.SharedMaterial().texture);
}

TEST_F(InWorldAdsTest, ABoardNetworkCanWithholdOrFailItsContent) {
    standIns->gadsme.switches.failsContent = true;
    Object& surface = Object::CreateRoot("Ad");
    surface.Add<MeshRenderer>(Primitives::Quad(), Material::Create());
    auto& placement = surface.Add<platform::GadsmePlacement>();
    placement.contentLoaded.Add(Owner::Forever(), [&](platform::GadsmePlacement&) { events.push_back("loaded"); });
    placement.contentFailed.Add(Owner::Forever(), [&](platform::GadsmePlacement&) { events.push_back("failed"); });
    Play(1);
    // Assigning the whole set of switches also turns failsContent off again, so from here on
    // content is neither delivered nor reported as failed.
    standIns->gadsme.switches = {.withholdsContent = true};
    // Turning the surface off and on makes the placement start anew. The list must still hold just
    // the one failure from before.
    surface.SetActive(false);
    surface.SetActive(true);
    Play(1);
    EXPECT_THAT(events, ElementsAre("failed"));
}

TEST_F(InWorldAdsTest, AnOdeeoAdShowsAndClosesAndComesBack) {
    platform::Odeeo& odeeo = standIns->odeeo;
    odeeo.initializationSucceeded.Add(Owner::Forever(), [&] { events.push_back("ready"); });
    odeeo.initializationFailed.Add(Owner::Forever(), [&](int, const std::string&) { events.push_back("refused"); });
    odeeo.Initialize("not a key");
    Play(1);
    // A refused key must not block a later attempt with an acceptable one.
    odeeo.Initialize("00000000-1111-4222-8333-444444444444");
    Play(1);
    ASSERT_THAT(events, ElementsAre("refused", "ready"));

    // The events so far belong to the initialization, and the list below is about the placement
    // alone.
    events.clear();
    Object& screen = Object::CreateRoot("Screen");
    screen.Add<ui::Canvas>();
    Ref<ui::Element> anchor = &ui::Element::Of(screen.AddChild("Anchor"));
    // The placement has to exist before its callbacks are fetched, because the result is
    // dereferenced at once.
    odeeo.CreateAudioIconAd("100000001");
    platform::OdeeoPlacementEvents& placement = *odeeo.PlacementCallbacks("100000001");
    placement.availabilityChanged.Add(Owner::Forever(), [&](bool available, const std::string&) {
        events.push_back(available ? "available" : "gone");
    });
    placement.show.Add(Owner::Forever(), [&] { events.push_back("show"); });
    placement.impression.Add(Owner::Forever(), [&](const platform::OdeeoImpression&) { events.push_back("paid"); });
    placement.close.Add(Owner::Forever(), [&](const std::string&) { events.push_back("close"); });
    odeeo.LinkIconToRect("100000001", nullptr, anchor, platform::OdeeoIconPosition::Centered,
                         platform::OdeeoSizing::Flexible);
    // Gives the placement time to become available, which has to happen before ShowAd.
    Play(2);
    odeeo.ShowAd("100000001");
    // The ad hangs below the anchor that it was linked to, so destroying the anchor takes its
    // picture away too.
    EXPECT_TRUE(anchor->object.FindChild("OdeeoAudioAd"));
    // The ad ends normally although its anchor goes.
    anchor->object.Destroy();
    // Long enough for the ad to end and for the next one to load, which is the second "available"
    // in the list.
    Play(9.5);
    // The placement is reported gone while its ad plays, before the close.
    EXPECT_THAT(events, ElementsAre("available", "show", "paid", "gone", "close", "available"));
}

TEST_F(InWorldAdsTest, AnAudiomobAdCanBeSkippedAndFailsWithoutABanner) {
    platform::Audiomob& audiomob = standIns->audiomob;
    audiomob.playbackStatusChanged.Add(
        Owner::Forever(), [&](int, platform::AudiomobStatus status) { events.push_back(platform::NameOf(status)); });
    audiomob.adFailed.Add(Owner::Forever(), [&](const std::string&, platform::AudiomobFailure failure) {
        events.push_back(platform::NameOf(failure));
    });
    // There is no banner in the scene yet, so this attempt must end in a failure and never report
    // a start.
    audiomob.PlayAd(platform::Audiomob::kSkippableRectangle);
    Play(1);

    Object& screen = Object::CreateRoot("Screen");
    screen.Add<ui::Canvas>();
    Object& area = screen.AddChild("Banner");
    // An area of 300 by 250 units is laid out to carry the banner of the rectangle ad.
    ui::Element::Of(area).SetSize({300, 250});
    area.Add<platform::AudiomobBanner>();
    audiomob.PlayAd(platform::Audiomob::kSkippableRectangle);
    Play(1);
    // Comes one second after the start, while the ad is still playing.
    standIns->audiomob.Skip();
    Play(0.5);
    // A skipped ad reports only that it was skipped, with no further status for a normal end.
    EXPECT_THAT(events, ElementsAre("PlaybackFailed", "Started", "Skipped"));
}
