// Starting and ending the game, time, and the stored settings.

#include <sys/resource.h>

#include <csignal>

#include "base/clock.h"
#include "base/files.h"
#include "drive/session.h"
#include "drive/vocabulary.h"
#include "engine/input/window_events.h"
#include "engine/net/http.h"
#include "engine/scene/frame.h"
#include "engine/storage/paths.h"
#include "engine/storage/settings.h"

namespace drive {
namespace {

void Launch(Session& session, Words& words) { session.Launch(words.AtEnd() ? "" : words.Word()); }

// The Director takes these lines before they reach a session, where there is one.
void NeedNewProcess(Session&, Words&) { Fail("this needs a new process, so it works only under brickmoor-drive"); }

void Set(Session&, Words& words) {
    std::string key = words.Word();
    Settings::Set(key, words.TypedValue());
}

void Wait(Session& session, Words& words) { session.Play(words.Seconds()); }
void MoveClock(Session&, Words& words) { Clock::Advance(TimeSpan::FromSeconds(words.Number())); }
void SetZone(Session&, Words& words) { Clock::SetUtcOffset(TimeSpan::FromHours(words.Number())); }
void Pause(Session&, Words&) { WindowEvents::SetPaused(true); }
void SetFrameRate(Session& session, Words& words) { session.SetFrameRate(words.Integer()); }

void Resume(Session& session, Words&) {
    WindowEvents::SetPaused(false);
    session.Step();
}

void WarnOfLowMemory(Session&, Words&) { Frame::ReportLowMemory(); }

void SetPatience(Session&, Words& words) {
    Http::SetScriptPatience(std::chrono::milliseconds(static_cast<int64_t>(words.Seconds() * 1000)));
}

// No file of this process can grow any more, as on a full disk: writes fail with EFBIG instead of ENOSPC.
void FillTheDisk(Session&, Words&) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit none{.rlim_cur = 0, .rlim_max = RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &none) != 0) Fail("the size of files cannot be limited");
}

// The settings' database loses its second half, as when the phone died in the middle of writing it, and is opened again
// as the game opens it at its start.
void CutTheSettings(Session& session, Words& words) {
    if (!words.Accept("settings")) words.Reject("settings");
    if (session.IsRunning()) Fail("the settings can be cut only while the game is closed: `quit` first");
    Settings::Close();
    const std::filesystem::path file = Paths::Data() / "settings.db";
    const std::string whole = ReadFile(file);
    if (!ReplaceFile(file, std::string_view(whole).substr(0, whole.size() / 2))) Fail("the settings cannot be cut");
    Settings::Open();
}

template <class Entry>
void PrintUsages(std::string_view heading) {
    fmt::print("{}\n", heading);
    for (const auto& [name, entry] : Vocabulary<Entry>::All()) fmt::print("  {}\n", entry.usage);
}

void Help(Session&, Words&) {
    PrintUsages<Command>("commands:\n  include FILE");
    PrintUsages<Condition>("conditions:");
    PrintUsages<Target>("targets:\n  \"visible text\"\n  @Name\n  @Parent/Name\n  X,Y");
}

const Vocabulary<Command> kCommands = {
    {"launch [SCENE]", Launch, Command::Anytime},
    {"restart", NeedNewProcess, Command::Anytime},
    {"kill", NeedNewProcess, Command::Anytime},
    {"quit", NeedNewProcess, Command::Anytime},
    {"set KEY VALUE", Set, Command::Anytime},
    {"clock +SECONDS", MoveClock, Command::Anytime},
    {"zone +HOURS", SetZone, Command::Lasting},
    {"wait SECONDS", Wait},
    {"framerate N", SetFrameRate},
    {"pause", Pause},
    {"resume", Resume},
    {"lowmemory", WarnOfLowMemory},
    {"full", FillTheDisk, Command::Lasting},
    {"patience SECONDS", SetPatience, Command::Lasting},
    {"cut settings", CutTheSettings, Command::Anytime},
    {"help", Help, Command::Anytime},
};

}  // namespace
}  // namespace drive
