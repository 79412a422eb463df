// Keeps the bots' names readable: a name that would run off the screen, under a piece of the HUD or over a name nearer
// the camera is left out until it is clear again.
#pragma once

#include <vector>

#include "base/geometry.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

class Camera;

namespace brawlix {

// Where these pieces of the HUD show now, their badges and captions included, each grown by a margin.
std::vector<Rect> ShownRects(const std::vector<Ref<ui::Element>>& pieces, float margin);

class NameLabels : public Component {
public:
    // Set by the template: the pieces of the HUD that names keep off.
    std::vector<Ref<ui::Element>> avoid;

    // Shows the names that are clear, hides the others, and tells how many show.
    int Arrange(const Camera& camera);
    // Where a name lies on the screen, in pixels.
    static Rect ScreenRectOf(const ui::WorldText& label, const Camera& camera);

private:
    void AfterFrame() override;
};

}  // namespace brawlix
