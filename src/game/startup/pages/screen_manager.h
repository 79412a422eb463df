// Shows screens, which replace each other. The manager is made on first use and lasts for the process.
#pragma once

#include <functional>
#include <vector>

#include "game/startup/pages/base_screen.h"
#include "game/startup/pages/page_host.h"

class ScreenManager : public PageHost {
public:
    Ref<BaseScreen> currentScreen;
    // Set by the main menu when it is first shown.
    bool isFistLoad = false;
    PageCache cacheScreen;
    // The screens that the manager's own template holds.
    std::vector<Ref<BaseScreen>> ExistScreen;

    static ScreenManager& Instance();
    // Filled by ScreenRegistration.
    static PageTemplates& templates();

    template <class T>
    static T& ShowScreen(Action showCompletedCallback = {}, Action hideCompletedCallback = {}) {
        T& screen = Instance().CheckInstanceScreenTemplate<T>();
        screen.BaseScreen::Show(std::move(showCompletedCallback), std::move(hideCompletedCallback));
        return screen;
    }

    // Whether a SingletonScreen of this type is alive, shown or cached.
    template <class T>
    static bool HasScreen() {
        if constexpr (std::derived_from<T, SingletonScreen<T>>) return static_cast<bool>(SingletonScreen<T>::Instance);
        return false;
    }

    // Whether the type has a template.
    template <class T>
    static bool Contains() {
        return templates().contains(typeid(T));
    }

    // Takes the first T out of ExistScreen.
    template <class T>
    Ref<T> CheckExistScreen() {
        const Ref<T> found = FirstOfType<T>(ExistScreen);
        std::erase(ExistScreen, found);
        return found;
    }

    // Destroys the cached screens that are not fixed.
    void Release() { cacheScreen.Release(); }

    // Escape asks `take` before the current screen whenever no popup is open, while `owner` is alive and active: a
    // game whose panels are no pages closes them there, and answers false where it has nothing to close.
    static void SetBackKeyTaker(Component& owner, std::function<bool()> take);

private:
    void AtCreation() override;
    void EachFrame() override;
    void RegisterPlacedScreens();

    template <class T>
    T& CheckInstanceScreenTemplate() {
        if constexpr (std::derived_from<T, SingletonScreen<T>>) {
            if (SingletonScreen<T>::Instance) return *SingletonScreen<T>::Instance;
        }
        if (const Ref<T> current = currentScreen.As<T>()) return *current;
        if (const Ref<T> cached = FirstOfType<T>(cacheScreen.Pages())) return *cached;
        return *InstantiatePage(templates(), typeid(T)).Get<T>();
    }

    static inline Ref<ScreenManager> mInstance;
    static inline Ref<Component> takerOwner_;
    static inline std::function<bool()> taker_;
};

// Presses a close button as a tap would; a hidden or switched-off one does nothing, and this answers false.
bool PressCloseButton(const Ref<ui::ButtonWidget>& button);
