/*
 * Passes the player's wishes on to the BaseCharacter on the same object, which does the running,
 * swinging and posing. AtCreation looks that fighter up, and InitMain then readies it, links it
 * back to this driver and dresses it. The lock between swings is set by delayAttack, tested by
 * Attack and lifted by a timed call.
 */
#include "game/brawler/fighter/main_character.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/brawler/bots/enemy_character.h"
#include "game/brawler/fighter/arena_calls.h"
#include "game/brawler/fighter/base_character.h"

namespace brawlix {
namespace {

constexpr Vec3 kVictoryEffectPlace{0, 3.5f, 0};
constexpr float kVictoryEffectScale = 0.5f;

}  // namespace

void MainCharacter::AtCreation() { baseChar = object.Get<BaseCharacter>(); }

void MainCharacter::InitMain() {
    baseChar->InitChar();
    baseChar->setMainChar(*this);
    resetItem();
    if (baseChar->posCamFirst) arena::CameraFirst(*baseChar->posCamFirst);
    previousPos = object.Position();
}

void MainCharacter::resetItem() {
    baseChar->changeTexture(arena::PlayerSkin());
    baseChar->setItemHat(arena::SelectedHat());
    if (const Ref<PetController> pet = arena::SelectedPet()) baseChar->setItemPet(pet);
}

void MainCharacter::StartPlay() {
    baseChar->changeName("PlayerBRX");
    baseChar->StartPlay();
    baseChar->hideName();
}

void MainCharacter::Attack() {
    // A request that comes during a swing or under the lock is dropped, not queued.
    if (baseChar->IsAttacking || baseChar->IsActionAttackRunning || delayTimeAttack > 0) return;
    baseChar->setAttack();
}

void MainCharacter::delayAttack() {
    delayTimeAttack = kAttackLock;
    // An earlier pending reset would end the new lock too soon: with calls at 0 and 0.15 s, the
    // first reset would lift it at 0.2 s, not 0.35 s.
    CancelCalls("resetDelayAtk");
    After("resetDelayAtk", kAttackLock, Bind(this, &MainCharacter::resetDelayAtk));
}

void MainCharacter::resetDelayAtk() { delayTimeAttack = 0; }

void MainCharacter::touchMove(float angle) { baseChar->setMove(-angle); }

void MainCharacter::touchEnd() { baseChar->stopMove(); }

void MainCharacter::Victory(const Ref<Object>& effWin) {
    float toCamera = 0;
    if (const Ref<Camera> camera = Camera::Main()) {
        const Vec3 delta = camera->object.Position() - object.Position();
        toCamera = EnemyCharacter::SignedAngle(delta.x, delta.z);
    }
    baseChar->stopMove();
    baseChar->setAngle(-toCamera);
    baseChar->onWin();
    baseChar->hideName();
    // The effect is optional; the fighter has posed by now either way.
    if (!effWin) return;
    effWin->SetParent(object, Keep::LocalPose);
    effWin->SetLocalPosition(kVictoryEffectPlace);
    // Set in world space, so the effect doesn't take on the turn towards the camera.
    effWin->SetRotation({});
    effWin->SetLocalScale(kVictoryEffectScale);
    effWin->SetActive(true);
}

}  // namespace brawlix
