#include "app/app.h"

#include <cstdlib>
#include <utility>

#include "app/frame_pacer.h"
#include "base/log.h"
#include "desktop/stand_ins.h"
#include "engine/audio/audio.h"
#include "engine/input/window_events.h"
#include "engine/render/display.h"
#include "engine/render/drawing.h"
#include "engine/scene/frame.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/storage/paths.h"
#include "engine/storage/settings.h"

namespace {

constexpr std::string_view kTitle = "Brickmoor";
constexpr int kStartUpScene = 0;
constexpr std::string_view kLinkOpener = "xdg-open";
constexpr std::string_view kIcon = "sprites/window_icon.png";
// A signal does not wake the wait for events, so a paused game looks for one this often.
constexpr double kPausedWaitSeconds = 0.1;

}  // namespace

App::App() : lock_(Paths::Data()) {
    if (lock_.IsHeldByAnother()) {
        throw StartUpError("Brickmoor is already running with the data in " + Paths::Data().string() + ".");
    }
    Settings::Open();
    standIns_ = std::make_unique<desktop::StandIns>();
    if (!Frame::IsScripted()) standIns_->links.program = kLinkOpener;
}

App::~App() {
    Frame::ShutDown();
    standIns_.reset();
    Settings::Close();
}

void App::Show() {
    Display::SetTitle(kTitle);
    if (auto icon = Bitmap::Decode(Resources::Bytes(kIcon).value_or(""))) Display::SetIcon(*icon);
    Display::Open();
    Drawing::SetEnabled(true);
}

void App::Launch(std::string_view scene) { scene.empty() ? Scene::LoadNow(kStartUpScene) : Scene::LoadNow(scene); }

void App::RunUntilQuit() {
    FramePacer pacer;
    double seconds = 0;  // since the last frame
    while (!Frame::IsQuitRequested()) {
        if (Frame::IsPaused()) WindowEvents::Await(kPausedWaitSeconds);
        seconds += pacer.AwaitFrame(Frame::TargetRate());
        WindowEvents::Pump();
        if (!Frame::IsPaused()) Frame::Step(std::exchange(seconds, 0));
    }
}

int RunApp(std::string_view scene) {
    WindowEvents::QuitOnSignals();
    try {
        App app;
        app.Show();
        Audio::Open(AudioOutput::Speakers);
        app.Launch(scene);
        app.RunUntilQuit();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        // The game is gone by now, with all it saves; only the box is left, which hears no quit.
        WindowEvents::ExitOnSignals(EXIT_FAILURE);
        Display::SetTitle(kTitle);  // the window may never have been shown
        Display::Alert(error.what());
        return EXIT_FAILURE;
    }
}
