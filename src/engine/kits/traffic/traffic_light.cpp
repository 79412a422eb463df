/*
 * Shows the lamp that matches the timing's colour at the present time, and hides the others, each
 * frame.
 */
#include "engine/kits/traffic/traffic_light.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"

void TrafficLight::EachFrame() {
    const LightColor color = timing.ColorAt(Time::Now());
    if (red) red->SetActive(color == LightColor::Red);
    if (amber) amber->SetActive(color == LightColor::Amber);
    if (green) green->SetActive(color == LightColor::Green);
}
