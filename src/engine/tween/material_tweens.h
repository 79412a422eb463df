// Tweens of a material's named properties. The material is their target.
#pragma once

#include <string>

#include "engine/tween/tween.h"

class Material;

Tween TweenMaterial(Material& material, std::string property, float to, float seconds);
Tween TweenMaterial(Material& material, std::string property, Color to, float seconds);
