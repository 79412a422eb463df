// What the runner's screens are built of: the portrait canvas's room for the banner, its text styles, its buttons
// with their own feel, and its shaded popups and pages.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/ui.h"

namespace runner {

inline constexpr auto kClips = "Clips/Runner/Screens";
inline constexpr float kBannerRoom = 120;  // at the bottom, where the banner shows

inline constexpr ui::TextStyle kHeading = theme::Heading.Sized(40);
inline constexpr ui::TextStyle kOverWorld = theme::Outlined.Sized(40);

// The runner's buttons dip and click through the runner's own sound, which its options can silence. A caption goes
// down while its button is held.
ui::Built<ui::ButtonWidget> RunnerFeel(ui::Built<ui::ButtonWidget> button);

// A button of the runner's size whose caption is a text key.
ui::Built<ui::ButtonWidget> ActionButton(ui::Parent parent, std::string name, std::string key,
                                         std::string_view icon = {}, const theme::Look& look = theme::Confirm);

// A shaded page with a dialog in a box that the clips can scale.
struct PopupParts {
    Object& root;
    ui::DialogParts dialog;
};

// Without `springs`, the popup's clip brings it in.
PopupParts Popup(ui::Parent parent, std::string name, std::string panelName, std::string titleKey, Vec2 size,
                 bool springs = false);

Object& Page(ui::Parent parent, std::string name);

}  // namespace runner
