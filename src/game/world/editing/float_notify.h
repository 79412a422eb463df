// A short notice that pops up over the world and fades.
#pragma once

#include <string_view>

#include "engine/ui/fwd.h"
#include "game/startup/util/singletons.h"

class FloatNotify : public SingletonScript<FloatNotify> {
public:
    // Set by the template. The group's object is the notice.
    Ref<ui::Text> fotifyContext;
    Ref<ui::Image> background;
    Ref<ui::Group> canvasGroup;

    // Large, above the middle of the screen.
    static void ShowNotify(std::string_view context);
    // Small, at the point of the screen where a tap was refused, with a knock that says so.
    static void ShowNotify(std::string_view context, Vec2 target);

private:
    void AtCreation() override;
    // False when it is already showing.
    bool Appear(float fadeOutSeconds);
};
