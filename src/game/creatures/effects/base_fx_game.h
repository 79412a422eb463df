// A base for effects that want to know when their particles have died out.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace Quorvale {

class BaseFxGame : public Component {
protected:
    // In every frame in which the effect is not playing.
    virtual void Free() {}

private:
    void AtCreation() override { fxGame_ = object.Get<ParticleSystem>(); }
    void EachFrame() override {
        if (!fxGame_->IsPlaying()) Free();
    }

    Ref<ParticleSystem> fxGame_;
};

}  // namespace Quorvale
