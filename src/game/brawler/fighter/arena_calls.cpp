#include "game/brawler/fighter/arena_calls.h"

#include "base/random.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/brawler/fighter/base_character.h"
#include "game/brawler/fighter/pet_controller.h"
#include "game/brawler/items/hat_manager.h"
#include "game/brawler/items/pet_manager.h"
#include "game/brawler/items/skin_die_manager.h"
#include "game/brawler/items/skin_texture_manager.h"
#include "game/brawler/items/weapon_manager.h"
#include "game/brawler/match/game_base.h"
#include "game/brawler/match/gameplay_ctrl.h"
#include "game/brawler/pickups/item_pickups.h"
#include "game/brawler/screens/hud/parent_bot_direct.h"
#include "game/brawler/screens/shop/demo_character.h"

// Calls that wait for their neighbours are marked TODO with the part of the brawler that they wait for.

namespace brawlix::arena {

// ---- The match

bool FightIsOn() {
    if (!GameBase::Instance) return true;  // a lone fighter, as in a test
    const GAME_STATE state = GameBase::Instance->mStateGame;
    return state == GS_PLAYING || state == GS_WAIT_REVIVE || state == GS_GAMEOVER;
}

bool IsPlaying() { return GameBase::IsPlaying(); }

bool IsBonusLevel() { return GameplayCtrl::Instance && GameplayCtrl::Instance->currTypeMap == TYPE_MAP::BONUS; }

void PlayerKnockedOut() {
    // TODO(brawler-match): GameplayCtrl::mainBeDamage.
}

void BotKnockedOut(EnemyCharacter&) {
    // TODO(brawler-match): GameplayCtrl::botBeDamage.
}

void KilledByPlayer() {
    // TODO(brawler-match): GameplayCtrl::addBotBeKillByMain.
}

void RatePlayerKills() {
    // TODO(brawler-match): GameplayCtrl::checkTypeKill.
}

void RanksChanged() {
    // TODO(brawler-match): GameplayCtrl::checkLeaderBoard(false).
}

std::vector<Ref<BaseCharacter>> LivingFighters() {
    // TODO(brawler-match): GameplayCtrl::getListBaseChar, which keeps the bots' order.
    std::vector<Ref<BaseCharacter>> living = Scene::FindComponents<BaseCharacter>();
    std::erase_if(living, [](const Ref<BaseCharacter>& fighter) { return fighter->IsDead(); });
    std::stable_partition(living.begin(), living.end(),
                          [](const Ref<BaseCharacter>& fighter) { return !fighter->IsMainPlayer; });
    return living;
}

Ref<BaseCharacter> Player() {
    // TODO(brawler-match): GameplayCtrl::GetPlayer.
    for (const Ref<BaseCharacter>& fighter : Scene::FindComponents<BaseCharacter>(Inactive::Include)) {
        if (fighter->IsMainPlayer) return fighter;
    }
    return {};
}

void MaybeDropRune(Vec3) {
    // TODO(brawler-match): GameplayCtrl::isRandCreateItem and createItemGame.
}

void DropCoins(Object&, Vec3 position, int count) {
    if (!GameplayCtrl::Instance || !GameplayCtrl::Instance->templateCoin) return;
    for (int coin = 0; coin < count; ++coin) ItemCoin::Drop(position, static_cast<float>(360 / count * coin));
}

void ReturnToPool(Object& lent) {
    // TODO(brawler-match): PoolingObject::FreeObject.
    lent.SetActive(false);
}

// ---- The camera

// TODO(brawler-match): these go to CameraCtrl once it lands.
void CameraFollow(Vec3) {}
void CameraRunning(bool) {}
void CameraFirst(const Object&) {}
void CameraTeleport(Vec3, Action done) {
    if (done) done();
}
void CameraWin(const Object&) {}
void CameraWiden(float, bool) {}
void CameraShake() {}

// ---- The map

// TODO(brawler-match): GameMap::getRandPosInMap, checkComparePos, getNextCorner and getRandPosNearCorner.
Vec3 MapPoint(int, Vec3 from) {
    constexpr float kWander = 8;
    return {from.x + Random::Range(-kWander, kWander), 0, from.z + Random::Range(-kWander, kWander)};
}
bool HasCentralObstacle() { return false; }
int CrossesCentre(Vec3, Vec3) { return 0; }
std::vector<Vec3> CornersNear(Vec3) { return {}; }
Vec3 PointNearCorner(Vec3 corner) { return corner; }

// ---- The HUD

// TODO(brawler-match): LayoutPlay::ShowUseItem, UpdateProgressItem and ParentBotDirect::getDirectFree.
void ShowRune(bool, bool) {}
void RuneProgress(bool, float) {}
Ref<IconDirectBot> TakeBotArrow() { return {}; }
void PointArrow(IconDirectBot&, float) {}
void FreeArrow(IconDirectBot& arrow) {
    arrow.IsUsing = false;
    arrow.hide();
}

// ---- Sounds

// TODO(brawler-match): the BrawlixSoundManager's switches and one-shots.
bool EffectsOn() { return false; }
void PlayEffect(BrawlixSoundManager::Clip BrawlixSoundManager::*) {}
void PlayOneShot(const Ref<AudioClip>&) {}
Ref<AudioClip> Sound(BrawlixSoundManager::Clip BrawlixSoundManager::*effect) {
    return BrawlixSoundManager::Instance ? (*BrawlixSoundManager::Instance).*effect : nullptr;
}

// ---- The catalogue

namespace {

// The scene's one, without the error of a missing singleton: a lone fighter has no catalogue.
template <class Manager>
Ref<Manager> Find() {
    return Scene::FindComponent<Manager>(Inactive::Include);
}

}  // namespace

Ref<WeaponItem> PlayerWeapon(Type_Job job) {
    const Ref<WeaponManager> weapons = Find<WeaponManager>();
    return weapons ? weapons->getRandomWeaponUnlock(job) : nullptr;
}

Ref<WeaponItem> BotWeapon() {
    const Ref<WeaponManager> weapons = Find<WeaponManager>();
    return weapons ? weapons->getRandomAllWeapon() : nullptr;
}

Object& TakeWeaponModel(WeaponItem& weapon, const char* layer) { return weapon.getFreeWeapon(layer); }
void FreeWeaponModel(WeaponItem& weapon, Object& model) { weapon.freeWeapon(model); }
Object& TakeHatModel(ItemHat& hat, const char* layer) { return hat.getFreeHat(layer); }
void FreeHatModel(ItemHat& hat, Object& model) { hat.freeHat(model); }

Ref<ItemHat> SelectedHat() {
    const Ref<HatManager> hats = Find<HatManager>();
    return hats ? hats->GetHatSelected() : nullptr;
}

Ref<ItemHat> BotHat() {
    const Ref<HatManager> hats = Find<HatManager>();
    return hats ? hats->getRandomHat() : nullptr;
}

Ref<PetController> SelectedPet() {
    const Ref<PetManager> pets = Find<PetManager>();
    const Ref<PetItem> pet = pets ? pets->GetPetSelected() : nullptr;
    return pet ? Ref<PetController>(pet->getFreePet(Constant::layerDefault)) : nullptr;
}

Ref<PetController> BotPet() {
    const Ref<PetManager> pets = Find<PetManager>();
    const Ref<PetItem> pet = pets && !pets->ArrPets.empty() ? pets->getRandomPet() : nullptr;
    return pet ? Ref<PetController>(pet->getFreePet(Constant::layerDefault)) : nullptr;
}

void FreePet(PetController& pet) {
    if (pet.petItem) return pet.petItem->freePet(pet);
    pet.object.SetActive(false);
}

Ref<Texture> PlayerSkin() {
    const Ref<SkinTextureManager> skins = Find<SkinTextureManager>();
    return skins ? skins->getMainSkinTexture() : nullptr;
}

Ref<Texture> BotSkin() {
    const Ref<SkinTextureManager> skins = Find<SkinTextureManager>();
    return skins && !skins->ArrSkins.empty() ? skins->getRandomSkinTexture() : nullptr;
}

Ref<Object> DeathModel(Type_Job killer, const Ref<Texture>& skin) {
    const Ref<SkinDieManager> bodies = Find<SkinDieManager>();
    return bodies ? Ref<Object>(bodies->getCharacterDie(killer, skin)) : nullptr;
}

void FreeDeathModel(const Ref<Object>& model) {
    if (const Ref<SkinDieManager> bodies = Find<SkinDieManager>()) {
        bodies->freeObj(model);
    } else if (model) {
        model->SetActive(false);
    }
}

Ref<SkinCharacterCtrl> NewSkinModel(SkinCharacterCtrl& like) {
    return like.parentSkinPlayer
               ? Ref<SkinCharacterCtrl>(like.parentSkinPlayer->getFreeSkinCtrl(Constant::layerDefault))
               : nullptr;
}

void FreeSkinModel(SkinCharacterCtrl& model) { model.free(); }

// ---- The shop's preview

void PreviewHit(DemoCharacter& preview) { preview.Damage(); }

}  // namespace brawlix::arena
