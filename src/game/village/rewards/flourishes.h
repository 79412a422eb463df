// For templates: the touches that make a reward look like one.
#pragma once

#include "engine/ui/fwd.h"
#include "engine/ui/kit/built.h"

// Makes its object throb while it is switched on.
class Bounce : public Component {
    void EachFrame() override;
    void AtDisable() override;
};

// Slowly turning rays round a glow. Add it before what it shines behind.
ui::Built<ui::Element> Sunburst(ui::Parent parent, float size);

// The button that doubles a reward for an ad.
ui::Built<ui::ButtonWidget> DoubleButton(ui::Parent parent);

// A veil with a tick, over something that has been claimed. It starts hidden.
Ref<Object> ClaimedMark(ui::Parent parent);
