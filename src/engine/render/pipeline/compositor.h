// Puts the screen together from the cameras and the interface.
#pragma once

struct Destination;

// Cameras with a target draw first, so that the screen can show what they saw.
void DrawScreen(const Destination& screen);
