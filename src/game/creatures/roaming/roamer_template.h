// The templates of animals and people, each named as the pool of creatures knows it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/template.h"

class Roamer;

// In the order that saves rely on.
std::vector<Template> AnimalTemplates();
// The villager and the city's ten.
std::vector<Template> PeopleTemplates();

// Gives the roamer's object a body of this size above its pivot, a shadow and a voice of Sounds/Voices, and lets it be
// tapped. Each side must exceed 0.5, or nothing is left of the smallest feeler.
void AddRoamerBody(Roamer& roamer, Vec3 size, std::string_view voice);
// A child with one of the villagers' looks, which changes each time that it appears.
Object& AddVillagerFigure(Object& root);
