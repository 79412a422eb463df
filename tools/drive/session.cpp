/*
 * Plays one life of the game in this process, driven by script lines. A line is matched to a
 * command that acts on the session, and time passes through Step, which plays a frame, turns
 * faults the engine caught into a Failure and quits when the frame asked for it. The app exists
 * from construction until the quit, and with the launched flag it decides what a line may do. The
 * log is recorded throughout, so that conditions and failure reports can read it even after the
 * game has gone.
 */
#include "drive/session.h"

#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>

#include "app/app.h"
#include "app/frame_pacer.h"
#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "drive/screen.h"
#include "engine/input/window_events.h"
#include "engine/render/display.h"
#include "engine/scene/frame.h"
#include "engine/scene/scripted_run.h"
#include "engine/storage/paths.h"
#include "engine/storage/settings.h"

namespace drive {
namespace {

constexpr unsigned kLongestFrameSeconds = 120;
constexpr size_t kReportedLogLines = 12;

// Ends the process with SIGALRM when its scope takes far too long.
struct Watchdog {
    // A process has a single alarm. When Step calls Quit, the inner watchdog starts the count
    // afresh and its end cancels the outer one too, with nothing left for Step to do but return.
    Watchdog() { alarm(kLongestFrameSeconds); }
    ~Watchdog() { alarm(0); }
};

// Keeps the log for conditions and reports.
class LogRecord {
public:
    explicit LogRecord(bool print) {
        Log::SetLowestPrintedLevel(print ? Log::Level::Info : Log::Level::Exception);
        // The listener holds `this`, so the destructor has to take it away before the lines and
        // the mutex go.
        Log::SetListener([this](Log::Level, std::string_view text) {
            std::scoped_lock lock(mutex_);
            lines_.emplace_back(text);
        });
    }

    ~LogRecord() {
        Log::SetListener(nullptr);
        Log::SetLowestPrintedLevel(Log::Level::Info);
    }

    std::vector<std::string> From(size_t first) const {
        std::scoped_lock lock(mutex_);
        // A `first` remembered from before a Clear can exceed the count. With 3 lines left, 40 is
        // cut to 3 and the result is empty, where the bare sum would point past the end.
        return {lines_.begin() + std::min(first, lines_.size()), lines_.end()};
    }

    void Clear() {
        std::scoped_lock lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

void FailOnFaults() {
    std::vector<std::string> faults = TakeFaults();
    if (!faults.empty()) Fail("the engine caught an exception: {}", Join(faults, "\n  and: "));
}

std::string DescribeLog(std::vector<std::string> lines) {
    if (lines.empty()) return "";
    // Keeps the last lines: of 30, the first 18 are erased, and of 5, none.
    lines.erase(lines.begin(), lines.end() - std::min(lines.size(), kReportedLogLines));
    return "\nthe log ends:\n  " + Join(lines, "\n  ");
}

}  // namespace

struct Session::State {
    explicit State(const Options& options) : log(options.printLog), run(options.dataFolder, options.seed) {}

    // Declared first, so it listens before the run is built and is destroyed last, and hears what
    // the others log as they come and go.
    LogRecord log;
    ScriptedRun run;
    std::optional<App> app;           // until the game quits
    std::optional<FramePacer> pacer;  // in real time only
    bool launched = false;
};

Session::Session(const Options& options) : state_(std::make_unique<State>(options)) {
    // What an earlier session in this process heard or recorded is not this game's.
    forgetting.Raise();
    if (options.realTime) {
        state_->pacer.emplace();
    } else {
        // SDL and OpenAL Soft look at these when they start, so they must be set before the app is
        // made below. `true` replaces values that the caller's environment already has.
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        setenv("ALSOFT_DRIVERS", "null", true);
    }
    Clock::Advance(TimeSpan::FromSeconds(options.secondsPassed));
    Display::SetWindowSize(options.windowSize);
    state_->app.emplace();
}

Session::~Session() {
    state_->app.reset();
    Settings::Close();
}

void Session::Run(std::string_view line) {
    Words words(line);
    const Command& command = Vocabulary<Command>::Take(words, "a command");
    // Only commands of the kind Playing need a running game; the others also work before the
    // launch and after the quit.
    if (command.kind == Command::Playing && !IsRunning()) {
        throw Failure(state_->launched ? "the game has quit" : "the game has not been launched");
    }
    try {
        command.run(*this, words);
        // The command has already acted when surplus words are found here. One that must not start
        // with them calls ExpectEnd itself, as `raise` does.
        words.ExpectEnd();
    } catch (const SyntaxError& error) {
        throw SyntaxError(fmt::format("{}\nusage: {}", error.what(), command.usage));
    }
    // What the line stored must survive a `kill` on the next.
    Settings::Commit();
    // Comes after the commit, so that settings are stored even when the line is then reported as
    // failed.
    FailOnFaults();
}

void Session::Launch(std::string_view scene) {
    // The app is also missing when the game was quit before any launch, so both are asked.
    if (state_->launched || !state_->app) Fail("a process launches the game once; `restart` starts a new one");
    state_->launched = true;
    if (state_->pacer) state_->app->Show();
    state_->app->Launch(scene);
    Step();
}

void Session::Quit() {
    Watchdog watchdog;
    state_->app.reset();
    // Conditions can still ask what the game left behind.
    Settings::Open();
    FailOnFaults();
}

void Session::Step() {
    if (!state_->app) return;
    if (state_->pacer && Display::IsOpen()) {
        // The wait for the frame comes before the watchdog, which so times only the work of the
        // frame.
        state_->pacer->AwaitFrame(ScriptedRun::kFramesPerSecond);
        WindowEvents::Pump();
    }
    Watchdog watchdog;
    state_->run.Step();
    FailOnFaults();
    if (Frame::IsQuitRequested()) Quit();
}

void Session::SetFrameRate(int framesPerSecond) { state_->run.SetFrameRate(framesPerSecond); }

void Session::Play(double seconds) {
    for (int left = ScriptedRun::FramesIn(seconds); left > 0; --left) Step();
}

bool Session::IsRunning() const { return state_->launched && state_->app; }
double Session::SecondsPassed() const { return (Clock::UtcNow() - ScriptedRun::StartOfClock()).TotalSeconds(); }
std::vector<std::string> Session::LogLines(size_t first) const { return state_->log.From(first); }

void Session::Forget() {
    state_->log.Clear();
    forgetting.Raise();
}

std::string Session::DescribeFailure(const std::filesystem::path& picture) {
    // The log is read first, so that nothing logged while the screen is described and the picture
    // saved can push out the lines about the failure.
    std::string report = DescribeLog(LogLines());
    if (!IsRunning()) return report;
    report = "\non screen:\n" + DescribeScreen() + report;
    try {
        SavePicture(picture);
        return report + "\npicture: " + picture.string();
    } catch (const std::exception& error) {
        return report + "\nno picture: " + error.what();
    }
}

std::filesystem::path FailurePicture(const std::string& name) {
    return Paths::ProgramFolder().parent_path() / "failures" / (name + ".png");
}

}  // namespace drive
