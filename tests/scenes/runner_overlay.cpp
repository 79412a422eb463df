// The runner's overlay on its own, in portrait: a button for each of its popups that no runner screen opens yet, and
// one that shows the loading mark for two seconds.

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/runner_platform/callback_invoker.h"
#include "game/runner_platform/overlay/overlay_template.h"
#include "game/runner_platform/overlay/zentavo_canvas.h"
#include "game/runner_platform/storage/file_manager.h"
#include "game/runner_platform/zentavo_platform.h"
#include "scenes/runner_starter.h"

namespace runner {
namespace {

void BuildRunnerOverlay(Object& scene) {
    Display::SetOrientation(Orientation::Portrait);
    Object& stage = scene.AddChild("Runner");
    stage.Add<CallbackInvoker>();
    stage.Add<FileManager>();
    stage.Add<ZentavoPlatform>();
    scene.AddChild("Camera", {0, 4, -12}).Add<Camera>().backdrop = Backdrop::Sky;

    Object& screens = stage.AddChild("Screens");
    ui::MakeCanvas(screens, {.size = ui::Canvas::kPortrait});
    auto menu = ui::Column(ui::Box(screens, "Menu").Fill(), {.gap = 24});
    ZentavoCanvas& canvas = AddOverlay(stage);
    const auto open = [&](std::string name, std::string key, Action show) {
        KeyButton(menu, std::move(name), {.text = std::move(key)}).OnClick(&canvas, std::move(show));
    };
    open("Exit", "exit_title", [&canvas] { canvas.DisplayExitgame({}); });
    open("Reminders", "notif_request_title", [&canvas] { canvas.DisplayRequestNotifications({}); });
    open("Feedback", "feedback_title", [&canvas] { canvas.DisplayFeedbackPopup({}); });
    // A message that asks, with a button that acts beside the one that closes.
    ui::Button(menu, "Question", {.text = "Question"}).Size(kButtonWidth, 100).OnClick(&canvas, [&canvas] {
        canvas.ShowMessagePopup("exit_body", {.mainBtnLK = "no_button",
                                              .useActionButton = true,
                                              .closeOnAction = false,
                                              .actionButtonTextLocKey = "yes_button"});
    });
    open("Rating", "rate_title", [&canvas] {
        canvas.ActiveBlackScreenBG();
        canvas.RatingPopup->SetActive(true);
    });
    // The loading mark has no words of its own.
    ui::Button(menu, "ShowLoading", {.text = "Loading"}).Size(kButtonWidth, 100).OnClick(&canvas, [&canvas] {
        canvas.EnableLoading();
        canvas.After(2, [&canvas] { canvas.DisableLoading(); });
    });
    stage.Add<Starter>();
}

const SceneRegistration kScene("RunnerOverlay", BuildRunnerOverlay);

}  // namespace
}  // namespace runner
