// The base of every dialog. Show one with PopupManager::ShowPopup<T>(); for its template see page_template.h.
#pragma once

#include "game/startup/pages/page.h"

class BasePopup : public Page {
public:
    // Whether the shared backdrop is put beneath it.
    bool usingDefaultTransparent = true;
    // From Show to Hide.
    bool isShowed = false;

    // Closes all other popups first, unless it is an `overlay`. The show callback runs as the popup appears, and the
    // hide callback as it begins to go.
    BasePopup& Show(Action onShown = {}, Action onHidden = {}, bool overlay = false);
    // A popup that is not cached is destroyed by this; its memory lasts to the end of the frame.
    void Hide() override;
    // Brings it to the front, and plays its show clip again.
    void Reshow();

protected:
    void AtCreation() override {}
    virtual void OnShowFinish();

private:
    // Gives the time that their hide clips take together.
    float HideOthers();
    void AnimateShow();
    void AnimateHide();
    void Destroy();
    void RefreshNativeAdsNowAndSoon();
};

// A popup whose live copy, shown or cached, is T::Instance. An override of AtCreation must call this one.
template <class T>
class SingletonPopup : public BasePopup {
public:
    static inline Ref<T> Instance;

protected:
    void AtCreation() override { Instance = static_cast<T*>(this); }
};
