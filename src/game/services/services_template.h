// The analytics, purchase and download services, as the start-up scene holds them.
#pragma once

class Object;

// Add them before GameHelper. FIRhelper's creation empties the event queue and resets the revenue threshold, which
// GameHelper's creation then sets for the player's country.
void AddServices(Object& parent);
