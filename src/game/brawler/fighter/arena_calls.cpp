/*
 * Stands between the fighters and the rest of the brawler: each call finds the match, camera, HUD,
 * sounds or a catalogue manager at the moment it is made, and passes the request on. Nothing found
 * is kept between calls, so parts may come and go with their scenes. Where a part is absent, most
 * calls drop the request or return an empty value, while a few, such as the list of living
 * fighters and the map point, work out a substitute so that a lone fighter can still act.
 */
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
#include "game/brawler/match/camera_ctrl.h"
#include "game/brawler/match/game_base.h"
#include "game/brawler/match/game_map.h"
#include "game/brawler/match/gameplay_ctrl.h"
#include "game/brawler/match/pooling_object.h"
#include "game/brawler/pickups/item_pickups.h"
#include "game/brawler/screens/hud/layout_play.h"
#include "game/brawler/screens/hud/parent_bot_direct.h"
#include "game/brawler/screens/main_screen_ctrl.h"
#include "game/brawler/screens/shop/demo_character.h"

namespace brawlix::arena {

// ---- The match

bool FightIsOn() {
    if (!GameBase::Instance) return true;  // a lone fighter, as in a test
    const GAME_STATE state = GameBase::Instance->mStateGame;
    // Any other state, such as one before the start, stops the fight.
    return state == GS_PLAYING || state == GS_WAIT_REVIVE || state == GS_GAMEOVER;
}

bool IsPlaying() { return GameBase::IsPlaying(); }

bool IsBonusLevel() { return GameplayCtrl::Instance && GameplayCtrl::Instance->currTypeMap == TYPE_MAP::BONUS; }

void PlayerKnockedOut() {
    if (GameplayCtrl::Instance) GameplayCtrl::Instance->mainBeDamage();
}

void BotKnockedOut(EnemyCharacter& bot) {
    if (GameplayCtrl::Instance) GameplayCtrl::Instance->botBeDamage(bot);
}

void KilledByPlayer() {
    if (GameplayCtrl::Instance) GameplayCtrl::Instance->addBotBeKillByMain();
}

void RatePlayerKills() {
    if (GameplayCtrl::Instance) GameplayCtrl::Instance->checkTypeKill();
}

void RanksChanged() {
    if (GameplayCtrl::Instance) GameplayCtrl::Instance->checkLeaderBoard(false);
}

// The match keeps its own list. Without one, the scene is searched, the dead are dropped and the
// player is moved behind the bots, which keep their order among themselves.
std::vector<Ref<BaseCharacter>> LivingFighters() {
    if (GameplayCtrl::Instance) return GameplayCtrl::Instance->getListBaseChar();
    std::vector<Ref<BaseCharacter>> living = Scene::FindComponents<BaseCharacter>();
    std::erase_if(living, [](const Ref<BaseCharacter>& fighter) { return fighter->IsDead(); });
    std::stable_partition(living.begin(), living.end(),
                          [](const Ref<BaseCharacter>& fighter) { return !fighter->IsMainPlayer; });
    return living;
}

Ref<BaseCharacter> Player() {
    if (GameplayCtrl::Instance) return GameplayCtrl::Instance->GetPlayer();
    // Inactive objects are searched too, so a player that is switched off is still found.
    for (const Ref<BaseCharacter>& fighter : Scene::FindComponents<BaseCharacter>(Inactive::Include)) {
        if (fighter->IsMainPlayer) return fighter;
    }
    return {};
}

void MaybeDropRune(Vec3 position) {
    // The match is asked first whether a rune may appear; only a yes creates one.
    if (GameplayCtrl::Instance && GameplayCtrl::Instance->isRandCreateItem()) {
        GameplayCtrl::Instance->createItemGame(position);
    }
}

void DropCoins(Object&, Vec3 position, int count) {
    if (!GameplayCtrl::Instance || !GameplayCtrl::Instance->templateCoin) return;
    // Spreads the coins around a circle in whole degrees. The division is between integers: 4
    // coins go to 0, 90, 180 and 270, while 7 are 51 apart and end at 306. A count of 0 never
    // reaches the division, as the loop does not run.
    for (int coin = 0; coin < count; ++coin) ItemCoin::Drop(position, static_cast<float>(360 / count * coin));
}

void ReturnToPool(Object& lent) { PoolingObject::FreeObject(lent); }

// ---- The camera

namespace {

// Runs the call on the scene's camera, or drops it when there is none. The lambdas below may
// capture by reference because the call is finished before this returns.
template <class Call>
void OnCamera(Call call) {
    if (const Ref<CameraCtrl> camera = Scene::FindComponent<CameraCtrl>()) call(*camera);
}

}  // namespace

void CameraFollow(Vec3 playerPosition) {
    OnCamera([&](CameraCtrl& camera) { camera.followMain(playerPosition); });
}
void CameraRunning(bool running) {
    OnCamera([&](CameraCtrl& camera) { camera.IsMove = running; });
}
void CameraFirst(const Object& mark) {
    OnCamera([&](CameraCtrl& camera) { camera.setMoveFirst(mark); });
}
// Does not use OnCamera, because the callback must not be lost: without a camera it runs at once,
// so that whatever waits for the end of the move still goes on. With one, the camera takes it
// over.
void CameraTeleport(Vec3 delta, Action done) {
    const Ref<CameraCtrl> camera = Scene::FindComponent<CameraCtrl>();
    if (!camera) {
        if (done) done();
        return;
    }
    camera->setMoveTele(delta, std::move(done));
}
void CameraWin(const Object& mark) {
    OnCamera([&](CameraCtrl& camera) { camera.setMoveWin(mark); });
}
void CameraWiden(float amount, bool useTween) {
    OnCamera([&](CameraCtrl& camera) { camera.increaseOffset(amount, useTween); });
}
void CameraShake() {
    OnCamera([](CameraCtrl& camera) { camera.ShakeCamera(); });
}

// ---- The map

namespace {

// Null until both the match and its map exist. The pointer is meant for use within one call, since
// the map belongs to the match.
GameMap* Map() {
    return GameplayCtrl::Instance && GameplayCtrl::Instance->mMapGame ? &*GameplayCtrl::Instance->mMapGame : nullptr;
}

}  // namespace

Vec3 MapPoint(int typeCorner, Vec3 from) {
    if (GameMap* map = Map()) return map->getRandPosInMap(typeCorner, from);
    constexpr float kWander = 8;
    // Without a map the corner kind is ignored and the point lies within 8 of the start on both
    // axes, at height 0: from (3, 2, -1), x falls between -5 and 11 and z between -9 and 7.
    return {from.x + Random::Range(-kWander, kWander), 0, from.z + Random::Range(-kWander, kWander)};
}
bool HasCentralObstacle() { return Map() && Map()->isObstacleCenter; }
int CrossesCentre(Vec3 from, Vec3 to) {
    GameMap* map = Map();
    if (!map) return 0;
    // Folds the map's answer into a number, so that callers need not know its enum. Every relation
    // that does not involve the centre gives 0, as does a missing map.
    switch (map->checkComparePos(from, to)) {
        case CORNER_DIRECT::ROW_CENTER:
        case CORNER_DIRECT::COLUMN_CENTER: return 1;
        case CORNER_DIRECT::CROSS_CENTER: return 2;
        default: return 0;
    }
}
// Holds two points or none, so check for empty before taking one.
std::vector<Vec3> CornersNear(Vec3 point) {
    GameMap* map = Map();
    if (!map) return {};
    const std::array<Vec3, 2> next = map->getNextCorner(point);
    return {next.begin(), next.end()};
}
Vec3 PointNearCorner(Vec3 corner) { return GameMap::getRandPosNearCorner(corner); }

// ---- The HUD

void ShowRune(bool isSpeed, bool withProgress) {
    if (LayoutPlay* hud = MainScreenCtrl::Hud()) hud->ShowUseItem(isSpeed, withProgress);
}
void RuneProgress(bool isSpeed, float share) {
    if (LayoutPlay* hud = MainScreenCtrl::Hud()) hud->UpdateProgressItem(isSpeed, share);
}
Ref<IconDirectBot> TakeBotArrow() {
    LayoutPlay* hud = MainScreenCtrl::Hud();
    // The HUD can exist without its arrow holder, so both are checked. The arrow is lent: give it
    // back through FreeArrow.
    if (!hud || !hud->ParentBotDirect) return {};
    return hud->ParentBotDirect->getDirectFree(TypeDirect::Bot);
}
void PointArrow(IconDirectBot& arrow, float angle) { arrow.setDirection(angle); }
void FreeArrow(IconDirectBot& arrow) { arrow.free(); }

// ---- Sounds

bool EffectsOn() { return EffectsAreOn(); }
// The qualifier names the function of the outer namespace; without it, this function would itself
// be a candidate for the call.
void PlayEffect(BrawlixSoundManager::Clip BrawlixSoundManager::*effect) { brawlix::PlayEffect(effect); }
void PlayOneShot(const Ref<AudioClip>& clip) {
    if (BrawlixSoundManager::Instance) BrawlixSoundManager::Instance->playSoundFxOneTimes(clip);
}
Ref<AudioClip> Sound(BrawlixSoundManager::Clip BrawlixSoundManager::*effect) {
    // The argument is a pointer to a member, which selects one clip field of the manager; null
    // without a manager.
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
    // The lookups below share this pattern: find the manager, and give null when the scene has
    // none.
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
    // Null for two reasons, no manager or no pet selected, and the next line treats both alike.
    const Ref<PetItem> pet = pets ? pets->GetPetSelected() : nullptr;
    return pet ? Ref<PetController>(pet->getFreePet(Constant::layerDefault)) : nullptr;
}

Ref<PetController> BotPet() {
    const Ref<PetManager> pets = Find<PetManager>();
    // The list is checked first, so that a random pet is never drawn from an empty one. BotSkin
    // does the same with skins.
    const Ref<PetItem> pet = pets && !pets->ArrPets.empty() ? pets->getRandomPet() : nullptr;
    return pet ? Ref<PetController>(pet->getFreePet(Constant::layerDefault)) : nullptr;
}

void FreePet(PetController& pet) {
    // A pet that came from a catalogue item goes back to it for reuse. One without an item has
    // nowhere to return to and is only switched off.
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

// The killer's job goes along with the skin, so the body can depend on both. Give it back through
// FreeDeathModel.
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
    // Takes the new model from the same parent as the given one; a model without a parent gives
    // null.
    return like.parentSkinPlayer
               ? Ref<SkinCharacterCtrl>(like.parentSkinPlayer->getFreeSkinCtrl(Constant::layerDefault))
               : nullptr;
}

void FreeSkinModel(SkinCharacterCtrl& model) { model.free(); }

// ---- The shop's preview

void PreviewHit(DemoCharacter& preview) { preview.Damage(); }

}  // namespace brawlix::arena
