#include "engine/physics/character_controller.h"

#include "engine/physics/shapes/proximity.h"
#include "engine/physics/world/fixture.h"
#include "engine/scene/object.h"

using physics::ContactPoint;
using physics::Fixture;
using physics::Solid;

namespace {

// The cosine of the steepest slope that counts as ground.
constexpr float kSteepestGround = 0.7f;
constexpr float kGroundReach = 0.01f;
constexpr float kHarmlessDepth = 1e-4f;
constexpr int kMostPushes = 4;
constexpr int kMostStrides = 64;

std::vector<ContactPoint> ContactsAt(const Solid& capsule, const Fixture& own) {
    std::vector<ContactPoint> contacts;
    for (const Fixture* other :
         Fixture::Within(physics::Grown(capsule.GetBounds(), kGroundReach), physics::Among::Solids)) {
        if (own.Meets(*other)) physics::FindContacts(capsule, other->GetSolid(), kGroundReach, contacts);
    }
    return contacts;
}

bool IsGround(const ContactPoint& contact) { return contact.normal.y > kSteepestGround; }

// Returns whether it ends up on ground.
bool PushFree(Solid& capsule, const Fixture& own) {
    for (int push = 0;; ++push) {
        const std::vector<ContactPoint> contacts = ContactsAt(capsule, own);
        const auto deepest = std::min_element(contacts.begin(), contacts.end(),
                                              [](auto& a, auto& b) { return a.distance < b.distance; });
        if (deepest == contacts.end() || deepest->distance > -kHarmlessDepth || push == kMostPushes) {
            return std::any_of(contacts.begin(), contacts.end(), IsGround);
        }
        // Ground pushes straight up, so that nobody slides down a gentle slope.
        capsule.center -= deepest->distance * (IsGround(*deepest) ? kUp / deepest->normal.y : deepest->normal);
    }
}

}  // namespace

void CharacterController::Move(Vec3 offset) {
    const Fixture* own = Fixture::Of(*this);
    if (!own) return object.Move(offset);
    Fixture::CatchUp();

    // In strides shorter than the radius, the capsule's middle never gets behind a surface.
    Solid capsule = own->GetSolid();
    const int strides = Clamp(CeilToInt(2 * Length(offset) / capsule.shape->halfSize.x), 1, kMostStrides);
    for (int stride = 0; stride < strides; ++stride) {
        capsule.center += offset / static_cast<float>(strides);
        isGrounded_ = PushFree(capsule, *own);
    }
    object.Move(capsule.center - own->GetSolid().center);
}
