// What flies about when blocks break: small copies of the block, and explosions. The pieces bounce on the block grid by
// themselves, so they cost the physics nothing and push nobody.
#pragma once

#include <vector>

#include "base/ref.h"
#include "game/world/voxel/voxel_definition.h"

class MeshRenderer;
class Object;
class ParticleSystem;
class VantrelEnvironment;

class Debris {
public:
    explicit Debris(VantrelEnvironment& env) : env_(env) {}

    void AddParticles(Vec3 position, const VoxelDefinition& type);
    ParticleSystem& FreeExplosion();
    void Advance();

private:
    struct Piece {
        Ref<MeshRenderer> renderer;
        Vec3 velocity;
        Vec3 spin;  // degrees a second
        float scale = 0;
        float secondsLeft = 0;
    };

    Piece& NextPiece();
    void Move(Piece& piece, float seconds) const;

    VantrelEnvironment& env_;
    std::vector<Piece> pieces_;
    size_t nextPiece_ = 0;
    std::vector<Ref<ParticleSystem>> explosions_;
};
