#include "game/brawler/companions/crown_rank_top.h"

#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "game/brawler/fighter/base_character.h"
#include "game/brawler/match/gameplay_ctrl.h"

namespace brawlix {

void CrownRankTop::addToPlayer(BaseCharacter& fighter) {
    if (object.Parent().Get() == &fighter.object) return;
    Tweens::Complete(object);
    Tweens::Kill(object);
    object.SetParent(fighter.object, Keep::LocalPose);
    object.SetLocalPosition(fighter.posCrown->LocalPosition());
    object.SetLocalScale(fighter.posCrown->LocalScale());
    Spin();
}

void CrownRankTop::Spin() {
    // A fresh turn after each one: completing it early, as a move to another fighter does, starts no other.
    TweenLocalRotation(object, Vec3(0, 360, 0), kSecondsTurn, TurnWay::Whole).WithEase(Ease::Linear).OnComplete([this] {
        if (object.IsActive() && object.Parent()) Spin();
    });
}

void CrownRankTop::hide() {
    Tweens::Kill(object);
    object.SetActive(false);
    if (GameplayCtrl::Instance) object.SetParent(GameplayCtrl::Instance->object, Keep::LocalPose);
}

}  // namespace brawlix
