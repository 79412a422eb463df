// The CPU time of a frame with 300 widgets, up to the finished list of draw calls. Unchanged, they may cost 0.2 ms and
// 10 calls.

#include <benchmark/benchmark.h>

#include "base/text.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawing.h"
#include "engine/scene/frame.h"
#include "engine/ui/ui.h"

namespace {

constexpr int kWidgets = 300;
constexpr size_t kMostDrawCalls = 10;

void AddWidget(ui::Parent grid, int number) {
    const std::string text = ToText(number);
    // The six kinds come in turn, so 300 widgets are 50 of each.
    switch (number % 6) {
        case 0: ui::Button(grid, "Button", {.text = text}); break;
        case 1: ui::RedDot(ui::IconButton(grid, "IconButton", {.icon = "gift"})); break;
        case 2: ui::Cell(grid, "Slot", {.icon = "gem", .amount = text, .slot = true}); break;
        case 3: ui::Bar(grid, "Bar", {.value = 0.5f, .text = text}); break;
        case 4: ui::Toggle(grid, "Toggle"); break;
        default: ui::Label(grid, "Label", theme::Outlined, text); break;
    }
}

void RunFrames(benchmark::State& state, bool changes) {
    auto grid = ui::Grid(ui::MakeCanvas(Object::CreateRoot("Canvas")), {.cellSize = {60, 44}, .gap = 4});
    for (int number = 0; number < kWidgets; ++number) AddWidget(grid, number);
    // Relies on AddWidget having made a Label, the first of them for number 5.
    const Ref<ui::Text> label = grid->object.FindChild("Label")->Get<ui::Text>();

    size_t drawCalls = 0;
    int frame = 0;
    auto runFrame = [&] {
        // Counts 1 to 99, then 0, so the text differs in each frame and stays within two digits.
        if (changes) label->SetText(ToText(++frame % 100));
        Frame::Step(1 / 60.0);
        DrawList list;
        // Raises Drawing's events by hand, preparing before collecting. The list they fill is
        // counted but never drawn.
        Drawing::preparing.Raise();
        Drawing::collectingInterface.Raise(list);
        drawCalls = list.calls.size();
    };
    // One frame untimed, so that the first work on 300 new widgets stays out of the loop.
    runFrame();
    for (auto _ : state) runFrame();

    state.counters["draw_calls"] = drawCalls;
    if (drawCalls > kMostDrawCalls) state.SkipWithError("too many draw calls");
    // This function runs again for the next benchmark, which has to start without these widgets.
    Frame::ShutDown();
}

BENCHMARK_CAPTURE(RunFrames, unchanged, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunFrames, one_text_changes, true)->Unit(benchmark::kMillisecond);

}  // namespace
