// The base of every full-screen page. Show one with ScreenManager::ShowScreen<T>(); for its template see
// page_template.h.
#pragma once

#include "game/startup/pages/page.h"

class BaseScreen : public Page {
public:
    // From Show to Hide.
    bool isCallShow = false;

    // Hides the current screen. Does nothing when this one is shown already.
    BaseScreen& Show(Action onShown = {}, Action onHidden = {});
    // A screen that is not cached is destroyed by this; its memory lasts to the end of the frame.
    void Hide() override;
    // Plays its show clip again.
    void GotoForeground();

    // Screens override these to start and stop their input.
    virtual void onEnableControl();
    virtual void onDisableControl();

protected:
    void AtCreation() override {}
    // Also shows it, for a screen that was placed in the scene.
    void SetupUI() override;
    virtual void OnShowFinish();

private:
    void AnimateShow();
    void Destroy();

    bool wasShown_ = false;
};

// A screen whose live copy, shown or cached, is T::Instance. An override of AtCreation must call this one.
template <class T>
class SingletonScreen : public BaseScreen {
public:
    static inline Ref<T> Instance;

protected:
    void AtCreation() override { Instance = static_cast<T*>(this); }
};
