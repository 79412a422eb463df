// Floors, bodies and a recorder of hooks for the tests of physics.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_body.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return Distance(arg, Vec3(expected)) <= tolerance;
}

// Writes down each hook as "begin Other", and a run of equal ones once.
class Recorder : public Component {
public:
    std::vector<std::string> triggers;
    std::vector<std::string> contacts;
    int triggerStays = 0;
    Vec3 contactNormal;

private:
    static void Note(std::vector<std::string>& list, const std::string& phase, const Collider& other) {
        const std::string line = phase + " " + other.object.name;
        if (list.empty() || list.back() != line || phase != "stay") list.push_back(line);
    }

    void AtTriggerBegin(Collider& other) override { Note(triggers, "begin", other); }
    void AtTriggerStay(Collider& other) override {
        Note(triggers, "stay", other);
        ++triggerStays;
    }
    void AtTriggerEnd(Collider& other) override { Note(triggers, "end", other); }
    void AtContactBegin(const Contact& contact) override {
        Note(contacts, "begin", contact.other);
        contactNormal = contact.normal;
    }
    void AtContactStay(const Contact& contact) override { Note(contacts, "stay", contact.other); }
    void AtContactEnd(const Contact& contact) override { Note(contacts, "end", contact.other); }
};

// Runs an action before each physics step.
class EachStep : public Component {
public:
    explicit EachStep(Action action) : action_(std::move(action)) {}

private:
    void EachPhysicsStep() override { action_(); }

    Action action_;
};

class PhysicsTest : public EngineTest {
protected:
    // As far out as the game is played, where rounding is coarse.
    static constexpr Vec3 kFar{448, 28, 608};

    static Object& At(std::string name, Vec3 position) {
        Object& object = Object::CreateRoot(std::move(name));
        object.SetPosition(position);
        return object;
    }

    static MeshCollider& AddTriangles(Object& object, const MeshData& mesh) {
        auto& collider = object.Add<MeshCollider>();
        collider.SetTriangles(mesh.positions, mesh.parts[0]);
        return collider;
    }

    // Whole cubes with their tops at y 0, so that there are seams and hidden walls all over.
    static MeshData Cubes(int side) {
        MeshData mesh;
        for (int x = -side / 2; x < side / 2; ++x) {
            for (int z = -side / 2; z < side / 2; ++z) mesh.AddBox({Vec3(x, -1, z), Vec3(x + 1, 0, z + 1)});
        }
        return mesh;
    }

    static MeshCollider& Chunk(Vec3 top = {}) { return AddTriangles(At("Chunk", top), Cubes(16)); }

    static MeshCollider& MeshBlock(const Bounds& box) {
        MeshData mesh;
        mesh.AddBox(box);
        return AddTriangles(At("Block", {}), mesh);
    }

    static PhysicsBody& Crate(Vec3 position, Vec3 size = Vec3(1)) {
        Object& object = At("Crate", position);
        object.Add<BoxCollider>(size);
        return object.Add<PhysicsBody>();
    }

    // Upright and without friction, with its pivot at its feet.
    static PhysicsBody& Walker(Vec3 feet, bool isCapsule = false) {
        Object& object = At("Walker", feet);
        if (isCapsule) {
            object.Add<CapsuleCollider>(0.3f, 1.8f, kUp * 0.9f).friction = 0;
        } else {
            object.Add<BoxCollider>(Vec3(0.6f, 1.8f, 0.6f), kUp * 0.9f).friction = 0;
        }
        auto& body = object.Add<PhysicsBody>();
        body.SetConstraints(Freeze::Rotation);
        return body;
    }

    // Exactly this many.
    void PhysicsSteps(int count) {
        Object& counter = Object::CreateRoot("Counter");
        counter.Add<EachStep>([&] { --count; });
        while (count > 0) Step();
        counter.DestroyNow();
    }
};
