/*
 * Throws small copies of a broken block into the air and lends out explosion effects, both from
 * pools that hang under the world root, so the root has to exist first. AddParticles resets pieces
 * taken from NextPiece, and Advance moves those with time left until they shrink to nothing.
 * Explosions are reused once they have stopped playing.
 */
#include "game/world/environment/debris.h"

#include "base/random.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_presets.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/world/blueprints/block_builder.h"
#include "game/world/environment/voxel_systems.h"

namespace {

constexpr size_t particlePoolSize = 125;
constexpr int kPiecesPerBlock = 30;
constexpr float kSmallest = 0.16f, kLargest = 0.4f;
constexpr float kPlantScale = 2;
constexpr float kScatter = 0.4f, kSideSpeed = 5, kUpSpeed = 3, kSpin = 360;
constexpr float kShortestLife = 0.4f, kLongestLife = 1, kShrinkSeconds = 0.5f;
constexpr float kGravity = 18, kBounce = 0.35f;

// Round its own middle.
Ref<Mesh> MeshOf(const VoxelDefinition& type) {
    // Pieces turn about their object's origin, so the mesh is shifted to put its middle there.
    const Ref<Mesh> mesh = Mesh::Create();
    BlockBuilder().CreateBlock(type, [&](const RawMeshData& data) { data.ToMesh(*mesh); });
    const Vec3 middle = mesh->GetBounds().Center();
    for (Vec3& position : mesh->Edit().positions) position -= middle;
    return mesh;
}

}  // namespace

void Debris::AddParticles(Vec3 position, const VoxelDefinition& type) {
    const Ref<Mesh> mesh = MeshOf(type);
    for (int count = 0; count < kPiecesPerBlock; ++count) {
        // The reference is good only until the next call, since growing the pool may move the
        // pieces.
        Piece& piece = NextPiece();
        const Vec3 offset = Random::InsideUnitSphere() * kScatter;
        piece.velocity = offset * kSideSpeed + kUp * kUpSpeed;
        piece.spin = Random::InsideUnitSphere() * kSpin;
        piece.scale =
            Random::Range(kSmallest, kLargest) * (type.renderType == RenderType::CutoutCross ? kPlantScale : 1);
        piece.secondsLeft = Random::Range(kShortestLife, kLongestLife);
        piece.renderer->mesh = mesh;
        piece.renderer->object.SetPosition(position + offset);
        // With no time passing, this sets the first scale and switches a reused object back on.
        Move(piece, 0);
    }
}

// When all are in the air, the oldest.
Debris::Piece& Debris::NextPiece() {
    if (pieces_.size() < particlePoolSize) {
        auto& renderer = env_.Systems().worldRoot->AddChild("Debris").Add<MeshRenderer>();
        renderer.materials = BlockBuilder::Materials();
        pieces_.push_back({renderer});
    }
    // While the pool grows, this is the piece just added; after 125 the count wraps. Four blocks
    // fill 120 places, so a fifth adds 5 and reuses 25.
    return pieces_[nextPiece_++ % particlePoolSize];
}

ParticleSystem& Debris::FreeExplosion() {
    for (const Ref<ParticleSystem>& explosion : explosions_) {
        if (!explosion->IsPlaying()) return *explosion;
    }
    ParticleSettings settings = ParticlePresets::Explosion();
    settings.playsOnEnable = false;
    return *explosions_.emplace_back(env_.Systems().worldRoot->AddChild("Explosion").Add<ParticleSystem>(settings));
}

void Debris::Advance() {
    for (Piece& piece : pieces_) {
        if (piece.secondsLeft > 0) Move(piece, Time::Delta());
    }
}

void Debris::Move(Piece& piece, float seconds) const {
    Object& object = piece.renderer->object;
    piece.secondsLeft -= seconds;
    piece.velocity.y -= kGravity * seconds;
    // Full size until half a second is left, then down to nothing; a life of 0.4 starts at 0.8 of
    // its scale.
    const float scale = piece.scale * Clamp01(piece.secondsLeft / kShrinkSeconds);
    const Vec3 next = object.Position() + piece.velocity * seconds;
    if (seconds > 0 && env_.GetVoxel(next - kUp * (scale / 2), false).isSolid()) {
        // A blocked piece stays where it is for this frame: a fall of 6 becomes a rise of 2.1.
        piece.velocity *= Vec3(kBounce, -kBounce, kBounce);
    } else {
        object.SetPosition(next);
    }
    object.Rotate(piece.spin * seconds);
    object.SetLocalScale(scale);
    object.SetActive(piece.secondsLeft > 0);
}
