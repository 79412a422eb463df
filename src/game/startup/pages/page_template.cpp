/*
 * Gives a newly added popup or screen its common setup, and registers the templates of the two
 * managers that host them. Each manager's template makes a canvas and a filling parent box for its
 * pages. SetUpPopup and SetUpScreen share SetUpPage for the size and cache flags. PopupDialog
 * reads the show clip that SetUpPopup may have set, so it has to be called after it.
 */
#include "game/startup/pages/page_template.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_player.h"
#include "game/startup/pages/canvas_order.h"

namespace {

Ref<AnimationClip> MakeSpringInClip() {
    ClipData clip("PopupShow", 0.28f);
    // The scale passes full size, 0.8 to 1.04 at 0.16 s, and settles at 1 on the clip's last
    // moment, 0.28 s.
    clip.Track("", "scale", {{0, 0.8f}, {0.16f, 1.04f}, {0.28f, 1.0f}});
    return MakeAsset<AnimationClip>(std::move(clip));
}

void SetUpPage(Page& page, Cache cache) {
    ui::Element::Of(page.object).Fill();
    // UntilRelease sets only the first flag, Fixed sets both and None neither, so a fixed page
    // also counts as cached.
    page.isCache = cache != Cache::None;
    page.isFixedCache = cache == Cache::Fixed;
}

void BuildPopupManager(Object& root) {
    auto& manager = root.Add<PopupManager>();
    manager.canvas = ui::MakeCanvas(root, {.order = canvas_order::kPopups, .least = ui::Canvas::kLeastForDialogs});
    manager.parent = ui::Box(root, "Popups").Fill();
    // A child of the same box as the popups, because the manager places it among them by sibling
    // index.
    manager.transparent = ui::Shade(manager.parent, "Backdrop").Hidden();
}

void BuildScreenManager(Object& root) {
    auto& manager = root.Add<ScreenManager>();
    manager.canvas = ui::MakeCanvas(root, {.order = canvas_order::kScreens});
    manager.parent = ui::Box(root, "Screens").Fill();
}

const TemplateRegistration kPopupManager("Popup/PopupManager", BuildPopupManager);
const TemplateRegistration kScreenManager("Screen/ScreenManager", BuildScreenManager);

}  // namespace

void SetUpPopup(BasePopup& popup, const PopupOptions& options) {
    SetUpPage(popup, options.cache);
    popup.usingDefaultTransparent = options.backdrop;
    if (!options.springs) return;

    popup.showAnimationClip = MakeSpringInClip();
    auto& player = popup.object.GetOrAdd<AnimationPlayer>();
    player.unscaledTime = true;  // a popup may stop time as it opens
    // A popup registers its clips itself only when it has a hide clip as well.
    player.AddClip(popup.showAnimationClip);
}

void SetUpScreen(BaseScreen& screen, Cache cache) { SetUpPage(screen, cache); }

ui::DialogParts PopupDialog(BasePopup& popup, ui::DialogOptions options) {
    // With a show clip the root already scales, and a springing dialog inside it would scale a
    // second time.
    options.springs = options.springs && !popup.showAnimationClip;
    const ui::DialogParts dialog = ui::Dialog(popup, options);
    popup.backBtn = dialog.close;
    return dialog;
}
