/*
 * Whenever the component is enabled, draws a model for each list of parts and shows its nodes on
 * the renderers.
 */
#include "game/creatures/roaming/skin_npc.h"

#include "base/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/object.h"

namespace {

void Dress(const std::vector<Ref<MeshRenderer>>& parts, const std::vector<Ref<Model>>& looks) {
    // One draw serves the whole list, so its parts match each other.
    const Model& look = *Random::Pick(looks);
    for (const Ref<MeshRenderer>& part : parts) look.ShowNodeOn(*part, part->object.name);
}

}  // namespace

void SkinNpc::AtEnable() {
    Dress(body, bodys);
    Dress(head, heads);
    Dress(leg, legs);
}
