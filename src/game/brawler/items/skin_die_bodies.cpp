/*
 * Lends out bodies that wear a skin model and takes them back, using the same pool type and
 * parking as the death models.
 */
#include "game/brawler/fighter/dead_body_ctrl.h"
#include "game/brawler/items/skin_die_manager.h"

namespace brawlix {

DeadBodyCtrl& SkinDieManager::getFreeBody() { return *deadBodies.getFreeObj(object).Get<DeadBodyCtrl>(); }

DeadBodyCtrl& SkinDieManager::getDeadBody(Type_Job typeKiller, SkinCharacterCtrl& skin, bool isCreateNewSkin) {
    DeadBodyCtrl& body = getFreeBody();
    body.initDeadBody(typeKiller, skin, isCreateNewSkin);
    return body;
}

void SkinDieManager::freeBody(const Ref<DeadBodyCtrl>& body) {
    if (!body) return;
    body->freeSkin();
    // Parking makes the body inactive, which is what marks it as free.
    Park(body->object);
}

void SkinDieManager::freeAllBody() {
    for (const Ref<Object>& model : deadBodies.listObjDie) {
        // Inactive bodies are already in the pool and need no second release.
        if (model && model->IsActiveSelf()) freeBody(model->Get<DeadBodyCtrl>());
    }
}

}  // namespace brawlix
