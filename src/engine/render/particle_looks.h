// The pictures of particles. They are painted in code, side by side on one texture.
#pragma once

#include "base/geometry.h"

class Material;

// Streak is drawn along its flight; the others face the camera.
enum class ParticleLook { Glow, Puff, Square, Star, Heart, Ring, Streak };

Material& ParticleMaterial(bool additive);
Rect ParticleUv(ParticleLook look);
