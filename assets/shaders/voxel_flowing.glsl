// Cubes whose picture streams downwards.
#define DRIFT vec2(0.0, 0.5)
#include "voxel_cubes"
