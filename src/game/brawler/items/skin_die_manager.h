// Pools of the bodies that knocked-out fighters leave behind, one for each job that can have dealt the blow.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.h"
#include "game/brawler/type_job.h"
#include "game/startup/util/singletons.h"

class Texture;

namespace brawlix {

class DeadBodyCtrl;
class SkinCharacterCtrl;

// One pool. A model is free exactly while it is inactive.
class SkinCharacterDie {
public:
    Template templateCharDie;
    std::vector<Ref<Object>> listObjDie;

    Object& getFreeObj(Object& parent);
};

class SkinDieManager : public SingletonBehaviour<SkinDieManager> {
public:
    // Set by the template.
    std::array<SkinCharacterDie, kJobCount> charDieByJob;
    SkinCharacterDie deadBodies;  // of DeadBodyCtrl

    // The Captain's for no job.
    SkinCharacterDie& getSkin(Type_Job typeKiller);

    // Active, and wearing the texture. The caller gives it a parent and a place.
    Object& getCharacterDie(Type_Job typeKiller, const Ref<Texture>& texture);
    void freeObj(const Ref<Object>& model);
    void freeAllObj();

    // The same for bodies that wear a skin model.
    DeadBodyCtrl& getFreeBody();
    DeadBodyCtrl& getDeadBody(Type_Job typeKiller, SkinCharacterCtrl& skin, bool isCreateNewSkin);
    void freeBody(const Ref<DeadBodyCtrl>& body);
    void freeAllBody();

private:
    // Inactive, under the manager, straight and at scale one.
    void Park(Object& model);

    std::vector<Ref<Object>> listAllSkinObj;  // every death model handed out, once each
};

}  // namespace brawlix
