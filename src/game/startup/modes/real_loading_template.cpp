#include "engine/ui/prepare_pictures.h"
#include "game/startup/modes/real_loading.h"
#include "game/startup/pages/canvas_order.h"
#include "game/startup/session/scenery.h"

namespace {

void BuildLoadingPanel(Object& root) {
    auto& loading = root.Add<RealLoading>();
    loading.blockWorldRoot = "GameSource/BlockWorld";
    loading.skybox = {Sky()};

    ui::MakeCanvas(root, {.order = canvas_order::kLoading});
    const LoadingScreenParts screen = LoadingScreen(root);
    loading.bar = screen.bar;
    loading.lbTip = screen.caption;
    // The panel goes up over the mode that is being left, so it cannot wait for its pictures to be read again.
    KeepPicturesOnGraphicsCard(root);
    root.SetActive(false);
}

const TemplateRegistration kLoadingPanel("Screen/RealLoading", BuildLoadingPanel);

}  // namespace
