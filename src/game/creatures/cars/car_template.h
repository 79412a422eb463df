// The kinds of car, for the traffic and for the player. Each is also in the item pool, to be parked.
#pragma once

#include <vector>

#include "engine/scene/template.h"

std::vector<Template> CarTemplates();
