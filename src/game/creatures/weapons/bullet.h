// Flies straight, hurts the first thing that it touches and goes back to the item pool.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

// For the components that bullets hurt. It lies on the object of the collider, or on a car's root.
class Shootable {
public:
    virtual void OnTakeDame() = 0;

protected:
    ~Shootable() = default;
};

class Bullet : public Component {
public:
    static constexpr const char* kTemplate = "Bullet";

    // Set by the template.
    float speed = 0;
    Ref<Collider> col;
    Ref<Object> hitFx;
    Ref<Object> trailFx;

    void Initialized(Vec3 dir);
    void DisableObj(float sec);
    bool IsMoving() const { return isMove_; }

private:
    void EachFrame() override;
    void AtTriggerBegin(Collider& other) override;
    void SetFlying(bool flying);

    Vec3 direction_;
    bool isMove_ = false;
};
