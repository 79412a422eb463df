/*
 * Keeps the open popups in one static stack, topmost first, and moves a single backdrop among
 * their siblings to match. Every reader goes through refStacks, which clears empty references
 * before handing the stack out. The backdrop's sibling index in turn decides which native ads take
 * clicks.
 */
#include "game/startup/pages/popup_manager.h"

#include "game/ads/native/ads_native_object.h"

#include "base/log.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace {

constexpr float kTabletMatch = 0.1f;

}  // namespace

PopupManager& PopupManager::Instance() {
    // AtCreation fills mInstance, so the template is loaded only while no manager exists.
    return mInstance ? *mInstance : LoadResource<PopupManager>("Popup/PopupManager");
}

PageTemplates& PopupManager::templates() {
    static PageTemplates registered;
    return registered;
}

void PopupManager::AtCreation() {
    mInstance = this;
    SetUpCanvas(kTabletMatch);
}

std::vector<Ref<BasePopup>>& PopupManager::refStacks() {
    static std::vector<Ref<BasePopup>> stack;
    // Lets callers dereference entries without a check. As this may shrink the vector, an iterator
    // should not be kept across another call.
    std::erase(stack, Ref<BasePopup>());
    return stack;
}

void PopupManager::PutOnTop(BasePopup& popup) {
    // Removing it first keeps one entry per popup: showing an open popup again moves it to the
    // front.
    TakeOff(popup);
    auto& stack = refStacks();
    stack.insert(stack.begin(), popup);
}

void PopupManager::TakeOff(const BasePopup& popup) { std::erase(refStacks(), &popup); }

Ref<BasePopup> PopupManager::GetCurrentPopup() { return HasPopup() ? refStacks().front() : nullptr; }

bool PopupManager::SequenceHidePopup() {
    if (const Ref<BasePopup> top = GetCurrentPopup()) {
        top->Hide();
    } else {
        transparent->SetActive(false);
    }
    return HasPopup();
}

void PopupManager::SetCameraDepth(int depth) {
    if (const Ref<Camera> camera = canvas->GetCamera()) camera->depth = static_cast<float>(depth);
}

void PopupManager::ChangeTransparentOrder(const Ref<Object>& topPopup, bool active) {
    if (active) {
        PlaceBackdropBeneath(*topPopup);
        transparent->SetActive(usingDefaultTransparent);
        return;
    }
    const auto& stack = refStacks();
    // The search starts at the top, so the first match is the highest popup that wants a backdrop.
    const auto found = std::ranges::find_if(stack, [](const auto& popup) { return popup->usingDefaultTransparent; });
    if (found != stack.end()) PlaceBackdropBeneath((*found)->object);
    transparent->SetActive(found != stack.end());
}

void PopupManager::PlaceBackdropBeneath(const Object& popup) {
    const int place = popup.SiblingIndex();
    // Moving the backdrop up from below shifts the popup down by one. With the backdrop at 1 and
    // the popup at 3, index 2 puts it directly beneath; with the backdrop at 4 and the popup at 2,
    // index 2 pushes the popup to 3.
    transparent->SetSiblingIndex(transparent->SiblingIndex() < place ? place - 1 : place);
}

void PopupManager::RefreshNaitveAds() {
    // A copy, so the loop stays valid if the list changes during it.
    for (const auto& view : std::vector(AdsNativeObject::allNavtive)) {
        if (!view) continue;
        const Ref<BasePopup> popup = view->object.GetInParents<BasePopup>();
        view->setEnableClick(popup ? popup->object.SiblingIndex() >= transparent->SiblingIndex() : !HasPopup());
    }
    Log::Info("diror: RefreshNaitveAds");
}
