/*
 * Reuses death models through one pool per job: getCharacterDie takes an inactive model or builds
 * one, and freeObj parks it again. Being active is the sole mark of being in use.
 */
#include "game/brawler/items/skin_die_manager.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace brawlix {

Object& SkinCharacterDie::getFreeObj(Object& parent) {
    // Empty references go first, because the loop below uses each one without a test.
    std::erase_if(listObjDie, [](const Ref<Object>& model) { return !model; });
    for (const Ref<Object>& model : listObjDie) {
        if (model->IsActiveSelf()) continue;
        model->SetActive(true);
        return *model;
    }
    Object& model = templateCharDie.Instantiate({.parent = parent, .position = Vec3{}, .rotation = Quat()});
    model.SetActive(true);
    listObjDie.push_back(model);
    return model;
}

SkinCharacterDie& SkinDieManager::getSkin(Type_Job typeKiller) {
    const int job = static_cast<int>(typeKiller);
    // A value outside the array, such as a negative one, falls back to the Captain's pool instead
    // of indexing out of bounds.
    return job >= 0 && job < kJobCount ? charDieByJob[job] : charDieByJob[static_cast<int>(Type_Job::Captain)];
}

Object& SkinDieManager::getCharacterDie(Type_Job typeKiller, const Ref<Texture>& texture) {
    Object& model = getSkin(typeKiller).getFreeObj(object);
    // A reused model comes through here again, so it is looked up first to keep the list free of
    // duplicates.
    if (std::ranges::find(listAllSkinObj, Ref<Object>(model)) == listAllSkinObj.end()) listAllSkinObj.push_back(model);
    for (const Ref<MeshRenderer>& renderer : model.GetAllInChildren<MeshRenderer>()) {
        // Set on each hand-out, since a reused model can still wear the texture of its last
        // fighter.
        renderer->OwnMaterial().texture = texture;
    }
    return model;
}

void SkinDieManager::freeObj(const Ref<Object>& model) {
    if (model) Park(*model);
}

void SkinDieManager::Park(Object& model) {
    model.SetActive(false);
    model.SetParent(object);
    // Local values are relative to the parent, so they are reset after the parent has changed.
    model.SetLocalPosition({});
    model.SetLocalScale(1);
    model.SetRotation(Quat());
}

void SkinDieManager::freeAllObj() {
    for (const Ref<Object>& model : listAllSkinObj) {
        if (model && model->IsActiveSelf()) freeObj(model);
    }
}

}  // namespace brawlix
