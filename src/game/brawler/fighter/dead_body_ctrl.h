// A knocked-out body that wears a skin model. Matches use the plain death models instead.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/brawler/type_job.h"

class Animator;

namespace brawlix {

class SkinCharacterCtrl;

class DeadBodyCtrl : public Component {
public:
    static Template GetTemplate();

    Ref<Animator> animatorBody;
    Ref<Object> goBloodHunter, goBloodClaw;  // stars, in fact
    Ref<SkinCharacterCtrl> currSkinCtrl;

    void initDeadBody(Type_Job typeKiller, SkinCharacterCtrl& skin, bool isCreateNewSkin);
    void freeSkin();
};

}  // namespace brawlix
