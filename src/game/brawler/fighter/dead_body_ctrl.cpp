/*
 * Puts a skin model on a reusable knocked-out body and plays the fall that goes with the killer's
 * job. initDeadBody dresses the body and starts the fall, and freeSkin hides the stars and hands
 * the model back. currSkinCtrl holds the model between the two calls.
 */
#include "game/brawler/fighter/dead_body_ctrl.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "game/brawler/constant.h"
#include "game/brawler/fighter/arena_calls.h"
#include "game/brawler/items/skin_texture_manager.h"

namespace brawlix {
namespace {

constexpr Vec3 kCaptainsSink{0, 0.1f, 0};

}  // namespace

void DeadBodyCtrl::initDeadBody(Type_Job typeKiller, SkinCharacterCtrl& skin, bool isCreateNewSkin) {
    Ref<SkinCharacterCtrl> model = skin;
    if (isCreateNewSkin) {
        // If the arena gives no new model, the passed one is worn itself.
        if (const Ref<SkinCharacterCtrl> fresh = arena::NewSkinModel(skin)) model = fresh;
    } else if (currSkinCtrl && currSkinCtrl != model) {
        arena::FreeSkinModel(*currSkinCtrl);
    }
    currSkinCtrl = model;
    // Undoes the 0.1 by which an earlier Captain's fall raised this body.
    if (animatorBody) animatorBody->object.SetLocalPosition({});
    model->object.SetParent(object, Keep::LocalPose);
    model->object.SetLocalPosition({});
    model->object.SetLocalRotation(Quat());
    model->object.SetLocalScale(1);

    // The body and the skin model have an animator each. Both know the falls by the same state
    // names, so they fall together.
    auto play = [&](const char* state) {
        if (animatorBody) animatorBody->Play(state);
        if (model->animatorSkin) model->animatorSkin->Play(state);
    };
    auto bloods = [&](bool hunter, bool claw) {
        if (goBloodHunter) goBloodHunter->SetActive(hunter);
        if (goBloodClaw) goBloodClaw->SetActive(claw);
    };
    switch (typeKiller) {
        case Type_Job::Swordman:
        case Type_Job::Gunner:
        case Type_Job::Hunter:
            play("Die_By_Hunter");
            bloods(true, false);
            break;
        case Type_Job::Assasin:
        case Type_Job::Clawer:
            play("Die_By_Claw");
            bloods(false, true);
            break;
        case Type_Job::Captain:
            play("Die_By_Captain");
            bloods(false, false);
            if (animatorBody) animatorBody->object.SetLocalPosition(kCaptainsSink);
            model->object.SetLocalPosition(kCaptainsSink);
            break;
        default: break;
    }
}

void DeadBodyCtrl::freeSkin() {
    if (goBloodHunter) goBloodHunter->SetActive(false);
    if (goBloodClaw) goBloodClaw->SetActive(false);
    if (currSkinCtrl) arena::FreeSkinModel(*currSkinCtrl);
    currSkinCtrl = {};
}

}  // namespace brawlix
