// Shows popups, one live copy of each type. Open popups form a stack, and one backdrop lies directly beneath the
// topmost that wants it. The manager is made on first use and lasts for the process.
//
//     PopupManager::ShowPopup<UIShop>().OnChangePage(ShopPage::Money);
//     PopupManager::ShowPopup<UINotification>({}, {}, /*overlay=*/true);
#pragma once

#include <vector>

#include "game/startup/pages/base_popup.h"
#include "game/startup/pages/page_host.h"

class PopupManager : public PageHost {
public:
    // Set by the template.
    Ref<Object> transparent;  // the backdrop, a sibling of the popups
    bool usingDefaultTransparent = true;

    PageCache cachePopup;

    static PopupManager& Instance();
    // Filled by PopupRegistration.
    static PageTemplates& templates();

    // See BasePopup::Show.
    template <class T>
    static T& ShowPopup(Action showCompletedCallback = {}, Action hideCompletedCallback = {}, bool overlay = false) {
        T& popup = Instance().CheckInstancePopupTemplates<T>();
        popup.BasePopup::Show(std::move(showCompletedCallback), std::move(hideCompletedCallback), overlay);
        return popup;
    }

    static bool HasPopup() { return !refStacks().empty(); }
    template <class T>
    static bool HasPopup() {
        return static_cast<bool>(FindOpen<T>());
    }
    // Empty when no such popup is open.
    template <class T>
    static Ref<T> FindOpen() {
        return FirstOfType<T>(refStacks());
    }
    static Ref<BasePopup> GetCurrentPopup();

    // Hides the top popup, and tells whether any remain.
    bool SequenceHidePopup();
    // Destroys the cached popups that are not fixed.
    void Release() { cachePopup.Release(); }
    // Has an effect only when the canvas has a camera.
    void SetCameraDepth(int depth);
    // The popup canvas keeps its camera as it is; these are kept for callers that still switch it.
    void ActiveCamera() {}
    void DisableCamera() {}

    // With `active`, puts the backdrop beneath `topPopup`; otherwise beneath the topmost open popup that wants it.
    void ChangeTransparentOrder(const Ref<Object>& topPopup, bool active);
    // Native ads take clicks only where no backdrop or popup covers them.
    void RefreshNaitveAds();

private:
    friend class BasePopup;

    // The open popups, topmost first.
    static std::vector<Ref<BasePopup>>& refStacks();
    static void PutOnTop(BasePopup& popup);
    static void TakeOff(const BasePopup& popup);

    void AtCreation() override;
    void PlaceBackdropBeneath(const Object& popup);

    template <class T>
    T& CheckInstancePopupTemplates() {
        if constexpr (std::derived_from<T, SingletonPopup<T>>) {
            if (SingletonPopup<T>::Instance) return *SingletonPopup<T>::Instance;
        }
        if (const Ref<T> open = FindOpen<T>()) return *open;
        if (const Ref<T> cached = FirstOfType<T>(cachePopup.Pages())) return *cached;
        return *InstantiatePage(templates(), typeid(T)).Get<T>();
    }

    static inline Ref<PopupManager> mInstance;
};
