// A car as the game builds one, without its looks: fit for the traffic and for the player.
#pragma once

#include "engine/kits/traffic/car_lights.h"
#include "engine/kits/traffic/traffic_car.h"
#include "engine/kits/traffic/wheel_drive.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"

// The WheelDrive starts disabled, so the traffic can move the car at once; a test that wants to
// drive it calls StopDriving and enables the drive.
inline void BuildTestCar(Object& root) {
    root.Add<PhysicsBody>().mass = 1000;
    // Has to stay the first child, because the traffic tests look for crashes with Child(0). The
    // box leaves 0.3 free below it.
    root.AddChild("BodyCollider").Add<BoxCollider>(Vec3(1.9f, 1.2f, 4), Vec3(0, 0.9f, 0));
    auto& lights = root.Add<CarLights>();
    lights.brakeLights = root.AddChild("BrakeLights");

    auto& car = root.Add<TrafficCar>();
    // Reaches from z 2, the front of the body, to z 6.
    car.frontTrigger = root.AddChild("FrontTrigger", {0, 0.9f, 4}).Add<BoxCollider>(Vec3(1.9f, 1, 4)).SetTrigger(true);
    car.lights = lights;

    auto& drive = root.Add<WheelDrive>();
    drive.SetEnabled(false);
    drive.centerOfMass = root.AddChild("CenterOfMass", {0, 0.45f, 0});
    drive.lightsComponent = lights;
    // The front axle, which comes first, steers, and the rear one drives.
    for (float z : {1.3f, -1.3f}) {
        drive.axleInfos.push_back({.leftWheel = root.AddChild("Wheel", {-0.85f, 0.4f, z}).Add<WheelCollider>(),
                                   .rightWheel = root.AddChild("Wheel", {0.85f, 0.4f, z}).Add<WheelCollider>(),
                                   .motor = z<0, .steering = z> 0,
                                   .leftModel = root.AddChild("WheelModel")});
    }
}
