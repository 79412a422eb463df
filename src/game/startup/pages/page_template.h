// For the templates of popups and screens:
//
//     void BuildBeaconPopup(Object& root) {
//         auto& popup = AddPopup<BeaconPopup>(root, {.cache = Cache::UntilRelease});
//         auto dialog = PopupDialog(popup, {.title = "Beacon", .size = {560, 360}});
//         ui::Label(dialog.body, "Status");
//     }
//
//     const PopupRegistration<BeaconPopup> kBeaconPopup("Popup/Beacon", BuildBeaconPopup);
#pragma once

#include <string>

#include "engine/ui/ui.h"
#include "game/startup/pages/popup_manager.h"
#include "game/startup/pages/screen_manager.h"

// What becomes of a hidden popup or screen: it is destroyed, kept until its manager's Release, or kept for good.
enum class Cache { None, UntilRelease, Fixed };

struct PopupOptions {
    Cache cache = Cache::None;
    bool backdrop = true;
    bool springs = true;  // the whole root springs in: switch it off for a popup that fills the screen
};

// These stretch the page's object over its parent and set its flags; a popup also gets its show clip.
void SetUpPopup(BasePopup& popup, const PopupOptions& options = {});
void SetUpScreen(BaseScreen& screen, Cache cache = Cache::None);

template <class T>
T& AddPopup(Object& root, const PopupOptions& options = {}) {
    T& popup = root.Add<T>();
    SetUpPopup(popup, options);
    return popup;
}

template <class T>
T& AddScreen(Object& root, Cache cache = Cache::None) {
    T& screen = root.Add<T>();
    SetUpScreen(screen, cache);
    return screen;
}

// A ui::Dialog whose close button is the popup's `backBtn`, and which leaves the springing to the popup's show clip.
ui::DialogParts PopupDialog(BasePopup& popup, ui::DialogOptions options);

// Registers the template under its path, and as the one from which its manager makes a T.
template <class Manager, class T>
class PageRegistration : TemplateRegistration {
public:
    PageRegistration(const std::string& path, Template::Builder build) : TemplateRegistration(path, std::move(build)) {
        Manager::templates().emplace(typeid(T), path);
    }
};

template <class T>
using PopupRegistration = PageRegistration<PopupManager, T>;
template <class T>
using ScreenRegistration = PageRegistration<ScreenManager, T>;
