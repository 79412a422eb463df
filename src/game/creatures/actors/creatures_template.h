// Everything that lives in the block world but the player.
#pragma once

class Object;

// Adds the pool of creatures, their two managers and the life of the city's streets.
void AddCreatures(Object& world);
