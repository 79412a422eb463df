/*
 * Switches the brake and reversing lamps independently, skipping whichever is not set.
 */
#include "engine/kits/traffic/car_lights.h"

#include "engine/scene/object.h"

void CarLights::Show(bool braking, bool reversing) {
    if (brakeLights) brakeLights->SetActive(braking);
    if (reverseLights) reverseLights->SetActive(reversing);
}
