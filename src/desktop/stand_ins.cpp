#include "desktop/stand_ins.h"

#include "engine/net/http.h"
#include "engine/scene/frame.h"
#include "engine/scene/object.h"
#include "platform/messages.h"

namespace desktop {
namespace {

// Hears of the app's pause and quit before any of the game's components, being older than all of them.
class LifecycleWatcher : public Component {
    void AtPause(bool paused) override {
        StandIns& standIns = StandIns::Get();
        // No frame runs during a pause, so that news cannot wait for one.
        if (paused) return standIns.context.SendNow(platform::kAdMessageReceiver, "gameIsResignActive");
        standIns.context.Send(platform::kAdMessageReceiver, "gameIsBecomeActive");
        standIns.appOpenAd.PromptAfterResume();
    }

    // No callback may run while the scene is taken apart.
    void AtQuit() override { StandIns::Get().context.pluginThread.Stop(); }
};

void Answer() {
    if (StandIns::IsInstalled()) StandIns::Get().context.Step();
}

void ReleasePluginThread() {
    if (StandIns::IsInstalled()) StandIns::Get().context.pluginThread.Release();
}

void AwaitPluginThread() {
    if (StandIns::IsInstalled()) StandIns::Get().context.pluginThread.WaitUntilIdle();
}

const FrameTask kAnswer(FramePhase::Callbacks, Answer);
const FrameTask kRelease(FramePhase::End, ReleasePluginThread);
const FrameTask kAwait(FramePhase::Settle, AwaitPluginThread);

}  // namespace

StandIns::StandIns() {
    description.SeedNewSettings();
    Object& host = Object::CreateRoot("PhoneServices");
    host.SurviveSceneLoads();
    host.Add<LifecycleWatcher>();
}

StandIns::~StandIns() {
    context.pluginThread.Stop();
    // The web client outlives the stand-ins; the next ones find the network as a new phone does.
    Http::SetOffline(false);
}

void StandIns::SetOffline(bool offline) {
    switches.offline = offline;
    Http::SetOffline(offline);
}

}  // namespace desktop
