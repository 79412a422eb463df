#include "game/brawler/screens/shop/demo_character.h"

#include "engine/physics/physics_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/brawler/constant.h"
#include "game/brawler/fighter/animation_character.h"
#include "game/brawler/fighter/character_weapon.h"
#include "game/brawler/fighter/pet_controller.h"
#include "game/brawler/items/hat_manager.h"
#include "game/brawler/items/pet_manager.h"
#include "game/brawler/items/skin_texture_manager.h"
#include "game/brawler/items/weapon_manager.h"

namespace brawlix {

namespace {

constexpr float kFirstSwing = 1;
constexpr float kBetweenSwings = 4;
constexpr const char* kSwings = "Attack";

void PlaceOn(Object& model, Object& holder) {
    model.SetParent(holder, Keep::LocalPose);
    model.SetLocalPosition({});
    model.SetLocalScale(1);
    model.SetLocalRotation(Quat());
}

}  // namespace

void DemoCharacter::AtCreation() {
    mAnimCtrl->SetDemo(*this);
    mWeaponCtrl->SetDemo(*this);
}

// The figure's limbs share one material of their own.
void DemoCharacter::setTexture(const Ref<Texture>& texture) { renderChar->SharedMaterial().texture = texture; }

void DemoCharacter::setItemHat(ItemHat& hat) {
    if (currHatItem == &hat) return;
    if (currHatItem && objHat) currHatItem->freeHat(*objHat);
    currHatItem = hat;
    objHat = hat.getFreeHat(Constant::layerPreview);
    PlaceOn(*objHat, *transfHat);
}

void DemoCharacter::setItemPet(PetItem& itemPet) {
    if (currPetItem == &itemPet && petCtrl) return;
    if (currPetItem && petCtrl) currPetItem->freePet(*petCtrl);
    if (!watchesPets_ && PetManager::Instance()) {
        // The match hands back every pet as it clears its map, the preview's too, and a fighter may take it next: it
        // is no longer the preview's, neither to show nor to hand back.
        PetManager::Instance()->allFreed.Add(this, [this] { petCtrl = {}; });
        watchesPets_ = true;
    }
    currPetItem = itemPet;
    petCtrl = itemPet.getFreePet(Constant::layerPreview);
    petCtrl->InitPet(object, *transfPet, true);
}

void DemoCharacter::setItemWeapon(WeaponItem& item) {
    if (currWeaponItem) {
        ShowBody(false);
        Start(delaySetItem());
        mWeaponCtrl->clearWeapon();
    }
    currWeaponItem = item;
    mWeaponCtrl->setWeapon(item);
    HoldBomb();
    CancelCalls(kSwings);
    Every(kSwings, kFirstSwing, kBetweenSwings, Bind(this, &DemoCharacter::Attack));
}

void DemoCharacter::setItemSkin(SkinPlayer& skin) {
    if (currSkinCtrl && currSkinCtrl->parentSkinPlayer != &skin) {
        currSkinCtrl->free();
        currSkinCtrl = {};
    }
    if (!currSkinCtrl) currSkinCtrl = skin.getFreeSkinCtrl(Constant::layerPreview);
    PlaceOn(currSkinCtrl->object, *transfSkin);
    ShowBody(false);
    Start(delaySetItem());
}

void DemoCharacter::PlayAnimIdle(bool isStopAtk) {
    mAnimCtrl->PlayAnim(Character_Anim::Idle);
    if (isStopAtk) CancelCalls(kSwings);
}

void DemoCharacter::Attack() {
    if (!currWeaponItem) return;
    const Character_Anim swing = AttackAnimOf(currWeaponItem->typeWeapon);
    if (swing == Character_Anim::NONE) return;
    mAnimCtrl->PlayAnim(swing);
    if (currWeaponItem->typeWeapon == Type_Job::Bomberman) {
        mWeaponCtrl->reAddBomb();
        HoldBomb();
    }
}

// A bomber's bombs wait hidden in the hand until they fly, and the preview throws none: it holds one up instead, so
// that the bomber does not look empty-handed.
void DemoCharacter::HoldBomb() {
    if (!currWeaponItem || currWeaponItem->typeWeapon != Type_Job::Bomberman) return;
    const auto bombs = mWeaponCtrl->getHandBomb().ChildView();
    if (bombs.empty()) return;
    Object& bomb = *bombs.front();
    if (const Ref<PhysicsBody> body = bomb.Get<PhysicsBody>()) body->SetKinematic(true);
    bomb.SetActive(true);
}

void DemoCharacter::Damage() { mWeaponCtrl->runFxWhenAtk(); }

void DemoCharacter::ShowBody(bool shown) {
    mAnimCtrl->object.SetActive(shown);
    if (currSkinCtrl) currSkinCtrl->object.SetActive(shown);
}

Routine DemoCharacter::delaySetItem() {
    co_await EndOfFrame();
    ShowBody(true);
    PlayAnimIdle(false);
}

}  // namespace brawlix
