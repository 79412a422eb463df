/*
 * Both tweens copy the property's name into their closures, since the parameter is gone by the
 * first step, but refer to the material, whose death as the target ends them.
 */
#include "engine/tween/material_tweens.h"

#include "engine/render/material.h"

Tween TweenMaterial(Material& material, std::string property, float to, float seconds) {
    return TweenProperty(
        material, [=, &material] { return material.GetFloat(property); },
        [=, &material](float value) { material.SetFloat(property, value); }, to, seconds);
}

Tween TweenMaterial(Material& material, std::string property, Color to, float seconds) {
    return TweenProperty(
        material, [=, &material] { return material.GetColor(property); },
        [=, &material](Color value) { material.SetColor(property, value); }, to, seconds);
}
