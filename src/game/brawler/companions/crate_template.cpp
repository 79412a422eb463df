/*
 * Builds the crate as one solid box on the root, with eight small pieces inside that stay inert
 * until the burst. BreakableObj later swaps the roles, turning the root's collider off and those
 * of the pieces on.
 */
#include "game/brawler/companions/crate_template.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_body.h"
#include "engine/render/model.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "game/brawler/companions/breakable_obj.h"
#include "game/brawler/constant.h"

namespace brawlix {
namespace {

constexpr float kPieceSize = 0.7f;  // the crate is twice this

void BuildCrate(Object& root) {
    root.SetLayer(Constant::layerBreakableObj);
    // Twice 0.7 gives a side of 1.4; raising the centre by 0.7 puts the bottom at the root's own
    // height.
    root.Add<BoxCollider>(Vec3(kPieceSize * 2), kUp * kPieceSize);
    auto& sound = root.Add<AudioSource>("Sounds/Brawler/crate_break");
    sound.inWorld = true;
    // Pieces fly apart, but neither into each other nor into fighters.
    Physics::SetLayerMeetsOnly(Constant::layerBrokenPieces,
                               {Constant::layerLand, Constant::layerObstacleMid, Constant::layerObstacleBound});
    const Ref<Model> piece = Model::Load("brawler/crate_piece");
    // Scales the model by its width: one 1.4 wide at rest is halved.
    const float shrink = kPieceSize / piece->RestBounds().Size().x;
    for (int index = 0; index < 8; ++index) {
        // Each bit of the index picks a side on one axis. Index 5 has bits 1 and 4, so the piece
        // sits at (0.35, 0, 0.35), on the lower layer.
        const Vec3 corner((index & 1 ? 0.5f : -0.5f), (index & 2 ? 1 : 0), (index & 4 ? 0.5f : -0.5f));
        Object& part = root.AddChild("Piece", corner * kPieceSize);
        part.SetLayer(Constant::layerBreakableObj);
        Object& look = piece->AddTo(part, "Look");
        look.SetLocalScale(shrink);
        auto& collider = part.Add<BoxCollider>(Vec3(kPieceSize), kUp * (kPieceSize / 2));
        // Off while whole, so that only the root's box is hit.
        collider.SetEnabled(false);
        part.Add<PhysicsBody>().SetKinematic(true);
    }
    root.Add<BreakableObj>();
}

const TemplateRegistration kCrate(kCrateTemplate, BuildCrate);

}  // namespace
}  // namespace brawlix
