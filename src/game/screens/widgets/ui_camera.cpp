/*
 * Switches a camera on or off when uiChange is raised, by comparing the current popup with the one
 * found above the camera at the start.
 */
#include "game/screens/widgets/ui_camera.h"

#include "engine/render/camera.h"
#include "game/screens/hud/ui_tutorial.h"

void UICamera::AtStart() {
    uiCam_ = object.Get<Camera>();
    root_ = object.GetInParents<BasePopup>();
    uiChange.Add(this, &UICamera::Rebuild);
}

void UICamera::Rebuild() {
    const Ref<BasePopup> top = PopupManager::GetCurrentPopup();
    uiCam_->SetEnabled(top.Get() == root_.Get() || top.As<UITutorial>());
}
