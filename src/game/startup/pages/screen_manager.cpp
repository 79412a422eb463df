#include "game/startup/pages/screen_manager.h"

#include <stdexcept>

namespace {

constexpr float kTabletMatch = 0.3f;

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
