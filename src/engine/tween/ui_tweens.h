// Tweens of the interface. Those of a rectangle have its object as their target, like the transform's; the others have
// their component.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/anchor.h"
#include "engine/ui/fwd.h"

class Object;

// Of the anchored position.
Tween TweenOffset(Object& object, Vec2 to, float seconds);
Tween TweenOffset(Object& object, ui::Axis axis, float to, float seconds);
Tween TweenExtraSize(Object& object, Vec2 to, float seconds);

Tween TweenColor(ui::Graphic& graphic, Color to, float seconds);
Tween TweenAlpha(ui::Graphic& graphic, float to, float seconds);
Tween TweenAlpha(ui::Group& group, float to, float seconds);
Tween TweenFill(ui::Image& image, float to, float seconds);
