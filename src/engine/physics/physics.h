// Questions to the world of colliders, and its settings. Queries see every transform as it is now, and skip inactive
// objects and disabled colliders.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

// Whether a query also finds triggers.
enum class Triggers { Include, Skip };

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;  // exactly 1 or -1 on a face that lies along the axes
    float distance = 0;
};

class Physics {
public:
    static constexpr float kEndless = std::numeric_limits<float>::infinity();
    static constexpr Vec3 kGravity{0, -9.81f, 0};

    // The nearest hit. A ray does not hit a collider that it starts inside, nor the back of a triangle.
    static std::optional<RayHit> Raycast(const Ray& ray, float length = kEndless, LayerMask layers = LayerMask::All(),
                                         Triggers triggers = Triggers::Include);
    // One hit for each collider, nearest first.
    static std::vector<RayHit> RaycastAll(const Ray& ray, float length = kEndless, LayerMask layers = LayerMask::All(),
                                          Triggers triggers = Triggers::Include);

    // What overlaps the shape, the collider with the nearest middle first. A triangle mesh is only its surface.
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                                                    Triggers triggers = Triggers::Include);
    static std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation = {},
                                                 LayerMask layers = LayerMask::All(),
                                                 Triggers triggers = Triggers::Include);
    // The same for the shape of a collider, leaving out the colliders of its own body.
    static std::vector<Ref<Collider>> Overlap(const Collider& collider, LayerMask layers = LayerMask::All(),
                                              Triggers triggers = Triggers::Include);

    // The layer matrix, for contacts and triggers; queries ignore it. At first every layer meets every layer.
    static bool LayersMeet(Layer a, Layer b);
    static void SetLayersMeet(Layer a, Layer b, bool meet);
    // The layer avoids all but these, layers that are named later too. Two layers meet unless either avoids the other.
    static void SetLayerMeetsOnly(Layer layer, LayerMask others);
};
