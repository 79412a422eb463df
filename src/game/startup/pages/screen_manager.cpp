#include "game/startup/pages/screen_manager.h"

#include <stdexcept>

#include "engine/input/input.h"
#include "engine/ui/widgets/button.h"
#include "game/startup/pages/popup_manager.h"

namespace {

constexpr float kTabletMatch = 0.3f;

// A hidden or switched-off close button does nothing, as it would for a tap.
bool PressBack(const Page& page) {
    if (!page.escapeCloses || !page.backBtn || !page.backBtn->object.IsActive() || !page.backBtn->Answers())
        return false;
    page.backBtn->Click();
    return true;
}

}  // namespace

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

// Escape closes the topmost popup, and with none open the current screen, by its own close button.
void ScreenManager::EachFrame() {
    if (!Input::KeyPressed(Key::Escape)) return;
    if (const Ref<BasePopup> popup = PopupManager::GetCurrentPopup()) {
        PressBack(*popup);
    } else if (currentScreen && !currentScreen->CloseWithinFirst()) {
        PressBack(*currentScreen);
    }
}

void ScreenManager::RegisterPlacedScreens() {
    ExistScreen.clear();
    bool oneIsActive = false;
    for (const Ref<Object>& child : parent->Children()) {
        const Ref<BaseScreen> screen = child->Get<BaseScreen>();
        if (!screen) throw std::logic_error(child->Path() + " is not a screen");
        ExistScreen.push_back(screen);
        if (oneIsActive) child->SetActive(false);
        oneIsActive |= child->IsActiveSelf();
    }
}
