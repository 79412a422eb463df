#include "engine/render/atmosphere.h"

#include "engine/scene/frame.h"

namespace {

// A game started again in the same process finds the weather as the first one did.
void ClearTheSky() {
    Atmosphere::ambient = Atmosphere::kFirstAmbient;
    Atmosphere::sun = {};
    Atmosphere::fog = {};
    Atmosphere::sky = {};
    Atmosphere::shadows = {};
}

const FrameTask kClearTheSky(FramePhase::Close, ClearTheSky);

}  // namespace
