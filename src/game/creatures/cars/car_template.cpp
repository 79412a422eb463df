/*
 * Builds the cars in code, one kind for each row of kKinds, and puts them and their explosion into
 * the item pool as the program starts. Each car carries two drivers on one object: the player's
 * drive, which starts disabled, and the traffic's, which borrows the drive's front holder, lights
 * and wheel models. BuildCar therefore loads the model first, since wheels and lights are looked
 * up in it, then adds the drive and last the traffic's driver.
 */
#include "game/creatures/cars/car_template.h"

#include "engine/audio/audio_source.h"
#include "engine/kits/template_pool.h"
#include "engine/kits/traffic/car_lights.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/model.h"
#include "engine/render/particle_presets.h"
#include "engine/scene/object.h"
#include "game/creatures/cars/engine_sound.h"
#include "game/creatures/cars/vehicle_component.h"
#include "game/creatures/city/player_car.h"
#include "game/world/world_layers.h"

namespace {

struct CarKind {
    const char* name;  // also that of its model in cars/
    float height;
    float topSpeed;
};

constexpr CarKind kKinds[] = {{"Sedan", 1.7f, 17}, {"Taxi", 1.8f, 16}, {"Pickup", 1.9f, 14}, {"Van", 2.3f, 13}};

constexpr float kWidth = 1.9f;
constexpr float kLength = 4.3f;
constexpr float kClearance = 0.3f;
constexpr float kWheelRadius = 0.44f;
constexpr float kLookAhead = 4;

// The model needs a part for each side, such as WheelFL and WheelFR, since both are dereferenced
// for the place of their colliders.
AxleInfo AddAxle(Object& wheels, const Object& model, const std::string& axle) {
    AxleInfo info{.leftModel = model.FindDescendant(axle + "L"), .rightModel = model.FindDescendant(axle + "R")};
    const auto wheelAt = [&](const Object& hub) -> Ref<WheelCollider> {
        auto& wheel = wheels.AddChild(hub.name, hub.LocalPosition()).Add<WheelCollider>();
        wheel.radius = kWheelRadius;
        // Off at first, like the drive that they belong to.
        wheel.SetEnabled(false);
        return wheel;
    };
    info.leftWheel = wheelAt(*info.leftModel);
    info.rightWheel = wheelAt(*info.rightModel);
    return info;
}

PlayerCar& AddDrive(Object& root, const Object& model) {
    auto& car = root.Add<PlayerCar>();
    car.SetEnabled(false);
    car.rb = root.Add<PhysicsBody>();
    car.rb->mass = 1000;
    // Low in the body, whose box has its middle at 1 even in the Sedan, so that the car does not
    // tip over easily in a bend.
    car.centerOfMass = root.AddChild("CenterOfMass", kUp * 0.35f);
    car.wheelTransform = root.AddChild("Wheels");
    car.axleInfos = {AddAxle(*car.wheelTransform, model, "WheelF"), AddAxle(*car.wheelTransform, model, "WheelB")};
    // Goes by the order of the list above: the front axle steers and the back one drives.
    car.axleInfos.front().steering = true;
    car.axleInfos.back().motor = true;

    // Half a unit outside the car's side, which is at 0.95.
    car.leftDoor = root.AddChild("LeftDoor", {-1.45f, 0.5f, 0});
    car.rightDoor = root.AddChild("RightDoor", {1.45f, 0.5f, 0});
    car.headCar = root.AddChild("Head", {0, 0.5f, kLength / 2 + 0.7f});
    car.rearCar = root.AddChild("Rear", {0, 0.5f, -kLength / 2 - 0.7f});
    car.frontHolder = root.AddChild("FrontHolder");
    return car;
}

void AddDriver(PlayerCar& car) {
    auto& driver = car.object.Add<VehicleComponent>();
    // The box begins at the front bumper: its middle is at 4.15 and it is 4 long, so it reaches
    // from 2.15 to 6.15.
    driver.frontTrigger = car.frontHolder->AddChild("FrontTrigger", {0, 0.9f, (kLength + kLookAhead) / 2})
                              .Add<BoxCollider>(Vec3(kWidth, 1, kLookAhead))
                              .SetTrigger(true);
    driver.obstacles = LayerMask::AllBut({world_layer::kCoin, world_layer::kProp, "Bullet"});
    driver.length = kLength;
    driver.lookAhead = kLookAhead;
    driver.lights = car.lightsComponent;
    driver.wheelRadius = kWheelRadius;
    // Gives the order front left, front right, back left, back right.
    for (const AxleInfo& axle : car.axleInfos) {
        driver.wheelModels.insert(driver.wheelModels.end(), {axle.leftModel, axle.rightModel});
    }
}

void BuildCar(Object& root, const CarKind& kind) {
    const Object& model = Model::Load(fmt::format("cars/{}", kind.name))->AddTo(root, "Model");
    // Two round shadows cover a long car: each is 1 from the middle with a radius of 1.45, so
    // together they reach 2.45 each way, past the bumpers at 2.15.
    for (float z : {-1.0f, 1.0f}) root.AddChild("Shadow", {0, 0, z}).Add<BlobShadow>().radius = 1.45f;
    const Vec3 size{kWidth, kind.height - kClearance, kLength};
    // The box starts at the clearance and ends at the kind's height: for the Van it is 2 high
    // around 1.3, so from 0.3 to 2.3. The low friction lets the car slide along what it touches.
    root.AddChild("BodyCollider").Add<BoxCollider>(size, kUp * (kClearance + size.y / 2)).friction = 0.05f;

    auto& lights = root.Add<CarLights>();
    lights.brakeLights = model.FindDescendant("BrakeLights");
    lights.reverseLights = model.FindDescendant("ReverseLights");

    PlayerCar& car = AddDrive(root, model);
    car.topSpeed = kind.topSpeed;
    // Has to be set before AddDriver, which copies it to the traffic's driver.
    car.lightsComponent = lights;
    AddDriver(car);
    root.Add<AudioSource>("Sounds/car_engine").loop = true;
    root.Add<EngineSound>();
}

void BuildExplosion(Object& root) {
    for (Vec3 place : {Vec3(0, 1.2f, 0), Vec3(-0.9f, 0.7f, 0.9f), Vec3(0.9f, 0.7f, -0.9f)}) {
        root.AddChild("Burst", place).Add<ParticleSystem>(ParticlePresets::Explosion());
    }
}

const PooledTemplate kExplosion(PoolId::Item, VehicleComponent::kExplosion, BuildExplosion);

const bool kCarsArePooled = [] {
    for (const CarKind& kind : kKinds) {
        // The builder may keep a reference to the kind, since kKinds lasts as long as the program.
        const PooledTemplate pooled(PoolId::Item, kind.name, [&kind](Object& root) { BuildCar(root, kind); });
    }
    return true;
}();

}  // namespace

std::vector<Template> CarTemplates() {
    std::vector<Template> templates;
    for (const CarKind& kind : kKinds) templates.push_back(Template::Load(kind.name));
    return templates;
}
