/*
 * Colours a character's model by multiplying the colour each material started with by the tint and
 * the boost. Both setters end in one recalculation from those stored colours, so repeated calls
 * replace the look instead of piling up.
 */
#include "game/runner/hero/character_script.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace runner {

void CharacterScript::CloneMaterials() {
    // Once only: a second pass would record colours already tinted as the base.
    if (std::exchange(materialCloned_, true)) return;
    for (const Ref<MeshRenderer>& renderer : object.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        for (size_t i = 0; i < renderer->materials.size(); ++i) {
            Material& own = renderer->OwnMaterial(i);
            materialsBaseColor_.emplace_back(own, own.color);
        }
    }
}

void CharacterScript::SetColor(Color tint) {
    color_ = tint;
    SetBoost(boost_);
}

void CharacterScript::SetBoost(float boost) {
    boost_ = boost;
    CloneMaterials();
    // The hero stands out from the scenery: he is lit a little brighter than it.
    const float gain = boost / kNeutralBoost;
    for (const auto& [material, base] : materialsBaseColor_) {
        if (!material) continue;
        // A boost of 3 gives a gain of 2, so a channel of 0.6 becomes 1.2 and is capped at 1.
        // Alpha takes no gain.
        const Vec4 lit = base.ToVec4() * color_.ToVec4() * Vec4(gain, gain, gain, 1);
        material->color = Color{std::min(lit.r, 1.0f), std::min(lit.g, 1.0f), std::min(lit.b, 1.0f), lit.a};
    }
}

}  // namespace runner
