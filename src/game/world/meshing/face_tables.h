// The faces of a unit cube round the origin. Seen from outside, the corners run bottom left, top left, bottom right,
// top right, so the triangles are (0, 1, 2) and (3, 2, 1).
#pragma once

#include <array>

#include "base/math.h"

using FaceVertices = std::array<Vec3, 4>;

// clang-format off
inline constexpr FaceVertices faceVerticesBack    = {{{-.5f, -.5f, -.5f}, {-.5f,  .5f, -.5f}, { .5f, -.5f, -.5f}, { .5f,  .5f, -.5f}}};
inline constexpr FaceVertices faceVerticesForward = {{{ .5f, -.5f,  .5f}, { .5f,  .5f,  .5f}, {-.5f, -.5f,  .5f}, {-.5f,  .5f,  .5f}}};
inline constexpr FaceVertices faceVerticesLeft    = {{{-.5f, -.5f,  .5f}, {-.5f,  .5f,  .5f}, {-.5f, -.5f, -.5f}, {-.5f,  .5f, -.5f}}};
inline constexpr FaceVertices faceVerticesRight   = {{{ .5f, -.5f, -.5f}, { .5f,  .5f, -.5f}, { .5f, -.5f,  .5f}, { .5f,  .5f,  .5f}}};
inline constexpr FaceVertices faceVerticesTop     = {{{-.5f,  .5f, -.5f}, {-.5f,  .5f,  .5f}, { .5f,  .5f, -.5f}, { .5f,  .5f,  .5f}}};
inline constexpr FaceVertices faceVerticesBottom  = {{{ .5f, -.5f, -.5f}, { .5f, -.5f,  .5f}, {-.5f, -.5f, -.5f}, {-.5f, -.5f,  .5f}}};

// The two planes of a plant, each one cell wide.
inline constexpr float PHI = 0.3535534f;
inline constexpr FaceVertices faceVerticesCross1  = {{{-PHI, -.5f, -PHI}, {-PHI,  .5f, -PHI}, { PHI, -.5f,  PHI}, { PHI,  .5f,  PHI}}};
inline constexpr FaceVertices faceVerticesCross2  = {{{-PHI, -.5f,  PHI}, {-PHI,  .5f,  PHI}, { PHI, -.5f, -PHI}, { PHI,  .5f, -PHI}}};
// clang-format on

// By FaceDirection.
inline constexpr FaceVertices kFaceVertices[] = {faceVerticesTop,   faceVerticesBottom,  faceVerticesLeft,
                                                 faceVerticesRight, faceVerticesForward, faceVerticesBack};
