// Something in the world whose pose can be saved: it mirrors its object into a record.
#pragma once

#include <memory>

#include "base/math.h"
#include "engine/scene/component.h"

class FieldMapper;

class Actor : public Component {
public:
    struct ActorInfo {
        int Type = 0;  // the place of its template among the animals
        int Id = 0;
        Vec3 Position;
        Quat Rotation;
        Quat CamRotation{0, 0, 0, 0};  // in the player's record only
        int obId = 0;                  // the serial number of an owned animal

        void MapFields(FieldMapper& field);
    };

    // Shared with the list that is saved.
    std::shared_ptr<ActorInfo> Info;

    // Copies the object's pose into the record, which is made if need be.
    virtual void UpdatePosition();
    // Puts the object where the record says.
    virtual void Init();

protected:
    // Also keeps the body from falling where the ground is not there yet.
    void EachPhysicsStep() override;
};
