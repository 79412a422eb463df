// Lava creeps, and glows by itself.
#define DRIFT (aNormal.y > 0.0 ? vec2(0.05, 0.025) : vec2(0.0, 0.25))
#define GLOW (1.08 + 0.08 * sin(uTime * 1.7453))
#include "voxel_cubes"
