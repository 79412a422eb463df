// Notices that a plugin sends from its own thread while the main thread changes scenes. Under the threads preset, this
// shows a race between them.
#include "game/ads_networks/common/plugin_events.h"

#include <atomic>
#include <thread>

#include "engine/scene/object.h"
#include "game/ads/ads_process_cb.h"
#include "support/engine_test.h"

namespace {

using enum PluginFormat;
using enum PluginEvent;

class PluginEventsTest : public EngineTest {};

// Each scene has its queue and a subscriber, as the game's scenes have; the plugin goes on posting while they come and
// go. A notice is heard at most once, and only by a subscriber that is alive.
TEST_F(PluginEventsTest, NoticesDuringSceneChangesReachOnlyLivingSubscribers) {
    constexpr int kNotices = 3000;
    PluginEvents events;
    int heard = 0, heardWhileGone = 0;
    std::atomic<int> posted = 0;
    Object* scene = nullptr;
    const auto openScene = [&] {
        scene = &Object::CreateRoot("Scene");
        scene->Add<AdsProcessCB>();
        events.Add(*scene, Interstitial, Loaded, [&, owner = Owner(*scene)](const AdNotice& notice) {
            if (!owner.IsAlive() || notice.placement != "full_default") ++heardWhileGone;
            ++heard;
        });
        events.Add(*scene, Interstitial, Click, [&](const AdNotice&) { ++heard; });
    };

    openScene();
    std::thread plugin([&] {
        for (int i = 0; i < kNotices; ++i) {
            events.Post(Interstitial, i % 2 ? Loaded : Click, {.placement = "full_default"});
            ++posted;
        }
    });
    while (posted < kNotices) {
        Step();
        // The old scene goes, with its queue and its subscribers, before the next is there.
        events.Remove(*scene);
        scene->DestroyNow();
        Step();
        openScene();
    }
    plugin.join();
    Step(2);

    EXPECT_EQ(heardWhileGone, 0);
    EXPECT_LE(heard, kNotices);
    // The queue is empty now, and the last scene hears the next notice once.
    const int before = heard;
    std::thread([&] { events.Post(Interstitial, Loaded, {.placement = "full_default"}); }).join();
    EXPECT_EQ(heard, before);
    Step(2);
    EXPECT_EQ(heard, before + 1);
}

}  // namespace
