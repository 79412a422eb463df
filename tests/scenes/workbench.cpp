// A scene for trying out the driver and the window: a few controls, and a component that logs what happens to it.

#include <csignal>

#include "base/clock.h"
#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings.h"
#include "engine/ui/ui.h"

namespace {

// Returns the count as read back from the settings, not the sum it has just worked out.
int Increase(std::string_view key) {
    Settings::SetInt(key, Settings::GetInt(key) + 1);
    return Settings::GetInt(key);
}

[[noreturn]] void Throw() { throw std::runtime_error("the workbench was told to throw"); }

// The three references are filled in by BuildWorkbench after the component is added, and the click
// handlers use them without a check.
class Workbench : public Component {
public:
    Ref<ui::Text> clicks;
    Ref<Object> cover;
    Ref<ui::Element> coverButton;

    void Count() {
        int count = Increase("clicks");
        clicks->SetText(Concat("Clicks: ", count));
        Log::Info(Concat("clicks: ", count));
    }

    // The cover is made active first, and then the routine moves its button into place over the
    // following frames.
    void OpenCover() {
        cover->SetActive(true);
        Start(SlideIn());
    }

    // The cover stays up for another half second after the click, so the click and the cover's
    // going are two separate moments.
    void CloseCover() {
        Log::Info("the cover's button");
        After(0.5f, [this] { cover->SetActive(false); });
    }

private:
    void AtStart() override {
        // Every start adds a life, but only AtQuit adds a quit, so the gap between them shows the
        // runs that were killed. After one kill and one proper quit, the next start logs life 3
        // after 1 proper quits.
        Log::Info(Format("started, life {0} after {1} proper quits, at {2}, with luck {3}", Increase("lives"),
                         Settings::GetInt("quits"), Clock::Now(), Random::Value()));
    }

    void EachFrame() override {
        Vec2 steering(Input::Axis("Horizontal"), Input::Axis("Vertical"));
        if (Input::AnyKeyPressed() && steering != Vec2(0)) Log::Info(Concat("steering ", steering.x, ",", steering.y));
        if (Input::TouchCount() == 2) Log::Info("2 fingers");
        if (Input::KeyPressed(Key::Q)) Frame::RequestQuit();
        // SIGKILL cannot be caught, so AtQuit does not run and the count of quits stays as it was.
        if (Input::KeyPressed(Key::K)) std::raise(SIGKILL);
        if (Input::KeyPressed(Key::T)) Throw();
    }

    void AtPause(bool paused) override {
        // The time away must be worked out before pausedAt_ is overwritten below, which happens on
        // pausing and on resuming alike.
        Log::Info(paused ? "paused" : Concat("away for ", (Clock::Now() - pausedAt_).TotalSeconds(), " s"));
        pausedAt_ = Clock::Now();
    }

    void AtQuit() override {
        // Counted and logged before the throw, so both are done even when the hook fails.
        Increase("quits");
        Log::Info("quit hook");
        if (Settings::Has("throw_at_quit")) Throw();
    }

    // Fast enough to leave a finger behind that did not wait for it.
    Routine SlideIn() {
        // From -600 to 0 in steps of 30 makes 21 positions, one a frame, and the last is exactly
        // 0.
        for (float x = -600; x <= 0; x += 30) {
            coverButton->SetOffset({x, 0});
            co_await NextFrame();
        }
    }

    DateTime pausedAt_;
};

void BuildWorkbench(Object& stage) {
    Object& canvas = stage.AddChild("Canvas");
    // The bench has to exist before the buttons, whose click handlers take its address.
    auto& bench = canvas.Add<Workbench>();
    ui::MakeCanvas(canvas);

    auto panel = ui::Panel(canvas, "Panel");
    bench.clicks = ui::Label(panel, "Clicks", theme::Heading, "Clicks: 0").Pin(ui::Center, 0, 200);
    ui::Button(panel, "Count", {.text = "Count"}).Pin(ui::Center, 300, 200).OnClick(&bench, &Workbench::Count);
    ui::Button(panel, "Open", {.text = "Cover"}).Pin(ui::Center, -300, 200).OnClick(&bench, &Workbench::OpenCover);
    ui::TextField(panel, "Name", {.placeholder = "Your name"}).Pin(ui::Center, 0, 80);
    // Two buttons with the same text, told apart only by name and place. Only the right one
    // counts.
    ui::Button(panel, "Left", {.text = "Twin"}).Pin(ui::Center, -150, -100);
    ui::Button(panel, "Right", {.text = "Twin"}).Pin(ui::Center, 150, -100).OnClick(&bench, &Workbench::Count);

    // Three buttons that are there but out of view, each in another way: hidden, pinned 500 from
    // the right edge, and faded to nothing by a group.
    ui::Button(panel, "Hidden").Hidden();
    ui::Button(panel, "Far").Pin(ui::Right, 500, 0);
    ui::Button(panel, "Faded").Pin(ui::Bottom, 0, 100).GetObject().Add<ui::Group>().SetAlpha(0);

    bench.cover = ui::Shade(canvas, "Cover").Hidden();
    // Has the same name and text as the panel's counting button but closes the cover, so the log
    // shows which of the two was hit.
    bench.coverButton = ui::Button(bench.cover, "Count", {.text = "Count"}).OnClick(&bench, &Workbench::CloseCover);
}

const SceneRegistration kScene("Workbench", BuildWorkbench);

}  // namespace
