// Reads the lines of a clip that give a node's keys: "LegFL,LegBR turn.x swing 30" or "Lid turn.x 0:0 .3:-90/out-back".
#pragma once

#include "bake/core/source.h"
#include "engine/animation/animation_clip.h"

namespace bake {

// Seconds, or a share of the clip such as "50%".
float ReadClipTime(const Field& field, float length);

// One track for each path on the line. It replaces a track of the same path, property and axis.
void AddTracks(ClipData& clip, const Line& line);

}  // namespace bake
