// Marks the object that holds the city's lanes.
#pragma once

#include "engine/scene/component.h"

class TrafficData : public Component {};
