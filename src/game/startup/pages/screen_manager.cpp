/*
 * Sends each Escape press to a single receiver and takes stock of the screens placed in the
 * manager's own template. The order is the topmost popup, then the registered taker, then the
 * current screen. Popups and screens are closed by pressing their own close button, so a hidden or
 * disabled button also blocks the key.
 */
#include "game/startup/pages/screen_manager.h"

#include <stdexcept>

#include "engine/input/input.h"
#include "engine/ui/widgets/button.h"
#include "game/startup/pages/popup_manager.h"

namespace {

constexpr float kTabletMatch = 0.3f;

bool PressBack(const Page& page) { return page.escapeCloses && PressCloseButton(page.backBtn); }

}  // namespace

bool PressCloseButton(const Ref<ui::ButtonWidget>& button) {
    if (!button || !button->object.IsActive() || !button->Answers()) return false;
    button->Press();
    return true;
}

void ScreenManager::SetBackKeyTaker(Component& owner, std::function<bool()> take) {
    // There is one taker at a time, and a later call replaces the earlier one.
    takerOwner_ = &owner;
    taker_ = std::move(take);
}

ScreenManager& ScreenManager::Instance() {
    return mInstance ? *mInstance : LoadResource<ScreenManager>("Screen/ScreenManager");
}

PageTemplates& ScreenManager::templates() {
    static PageTemplates registered;
    return registered;
}

void ScreenManager::AtCreation() {
    mInstance = this;
    SetUpCanvas(kTabletMatch);
    RegisterPlacedScreens();
}

// Escape closes the topmost popup, and with none open the current screen, by its own close button. One press does one
// thing at most.
void ScreenManager::EachFrame() {
    if (!Input::KeyPressed(Key::Escape)) return;
    if (const Ref<BasePopup> popup = PopupManager::GetCurrentPopup()) {
        PressBack(*popup);
        // Returns even if the popup ignored the key, so a popup that Escape cannot close still
        // shields what lies beneath it.
        return;
    }
    if (takerOwner_ && takerOwner_->object.IsActive() && taker_) {
        // A call to SetBackKeyTaker from inside would otherwise overwrite the function while it
        // runs.
        const std::function<bool()> take = taker_;  // it may hand the key on as it closes something
        if (take()) return;
    }
    if (currentScreen && !currentScreen->CloseWithinFirst()) PressBack(*currentScreen);
}

void ScreenManager::RegisterPlacedScreens() {
    ExistScreen.clear();
    bool oneIsActive = false;
    for (const Ref<Object>& child : parent->Children()) {
        const Ref<BaseScreen> screen = child->Get<BaseScreen>();
        if (!screen) throw std::logic_error(child->Path() + " is not a screen");
        ExistScreen.push_back(screen);
        // Tested before the flag is updated, so the first active screen stays on and later ones go
        // off: of inactive, active, active, only the second remains active.
        if (oneIsActive) child->SetActive(false);
        oneIsActive |= child->IsActiveSelf();
    }
}
