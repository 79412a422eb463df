// Shared simple shapes, each filling the box of size 1 round the origin.
#pragma once

#include "engine/render/mesh.h"

class Primitives {
public:
    static Mesh& Cube();
    // Upright and flat, facing -z: a camera that looks along +z sees it.
    static Mesh& Quad();
    // Flat, facing up.
    static Mesh& Plane();
    static Mesh& Sphere();
    // Its axis is y.
    static Mesh& Cylinder();
};
