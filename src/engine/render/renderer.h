// The base of every component that cameras draw. It shows while it is enabled and its object is active.
#pragma once

#include "base/event.h"
#include "base/geometry.h"
#include "engine/scene/component.h"

struct DrawList;
class OcclusionMap;

class Renderer : public Component {
public:
    bool castsShadows = true;  // only what is opaque or cut out does
    bool receivesShadows = true;
    bool isInInterface = false;  // then a ui::ModelView draws it, and no camera does
    int sortingOrder = 0;  // among what is blended, a higher one is drawn later whatever its material and distance

    // In the world, as of now: also on a new or inactive object.
    virtual Bounds WorldBounds() const = 0;

    // Whether it was in the view of some camera in the latest frame, drawn or not.
    bool IsSeen() const { return seen_; }
    // Raised when IsSeen has changed: in the drawing phase, or as the renderer stops running.
    Event<bool> seenChanged;

    // Adds what shows of it to `list.camera`. Calls that are blended keep their order. It must not change the scene.
    virtual void Collect(DrawList& list) = 0;
    // Adds the large opaque faces that it shows `list.camera`, which hide whatever lies wholly behind them. Called for
    // those near the eye before any renderer collects its calls for the list. It must not change the scene.
    virtual void AddOccluders(const DrawList&, OcclusionMap&) const {}

protected:
    // A renderer that overrides these calls them too.
    void AtEnable() override;
    void AtDisable() override;

private:
    friend class Visibility;

    int slot_ = -1;
    bool seen_ = false;
};
