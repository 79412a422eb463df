// The life of the city's streets, laid out by three tables; docs/creatures.md explains their columns.
#pragma once

#include <string>

class Object;

// The posts of the traffic lights and the street lamps lie on this layer: solid for the player and his car, and kept
// clear of by the car's camera.
inline constexpr const char* kStreetFurnitureLayer = "StreetFurniture";

struct StreetPlan {
    std::string lanes, lights, waypoints, posts;

    static StreetPlan Packaged();
};

// Gives the object the traffic, its lights and the passers-by. Throws FormatError for a name that no row has.
void BuildStreets(Object& root, const StreetPlan& plan);
