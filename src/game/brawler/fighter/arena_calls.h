// What fighters, bots and their companions ask of the match, its camera, its HUD, its sounds and the catalogue. Each
// call does nothing, or gives nothing, while that part of the brawler is not there, as in tests of a lone fighter.
#pragma once

#include <vector>

#include "base/math.h"
#include "base/ref.h"
#include "game/brawler/sound_manager.h"
#include "game/brawler/type_job.h"

class AudioClip;
class AudioSource;
class Object;
class Texture;

namespace brawlix {

class BaseCharacter;
class DemoCharacter;
class EnemyCharacter;
class IconDirectBot;
class ItemHat;
class PetController;
class PetItem;
class SkinCharacterCtrl;
class WeaponItem;

namespace arena {

// ---- The match

// Playing, waiting for the player's revive, or decided while the bots fight on.
bool FightIsOn();
bool IsPlaying();
bool IsBonusLevel();
void PlayerKnockedOut();
void BotKnockedOut(EnemyCharacter& bot);
void KilledByPlayer();
void RatePlayerKills();
void RanksChanged();
std::vector<Ref<BaseCharacter>> LivingFighters();
Ref<BaseCharacter> Player();
// A rune where a crate burst, when the match allows one.
void MaybeDropRune(Vec3 position);
void DropCoins(Object& parent, Vec3 position, int count);
void ReturnToPool(Object& lent);

// ---- The camera

void CameraFollow(Vec3 playerPosition);
void CameraRunning(bool running);
void CameraFirst(const Object& mark);
void CameraTeleport(Vec3 delta, Action done);
void CameraWin(const Object& mark);
void CameraWiden(float amount, bool useTween);
void CameraShake();

// ---- The map: local positions in the arena

// A point to run to: in the corner kind's quarter, or anywhere for 0.
Vec3 MapPoint(int typeCorner, Vec3 from);
bool HasCentralObstacle();
// Whether the straight way between the two crosses the centre: 0 not, 1 along a row or a column, 2 diagonally.
int CrossesCentre(Vec3 from, Vec3 to);
// The two corners of the centre next to the point, and a point near a corner.
std::vector<Vec3> CornersNear(Vec3 point);
Vec3 PointNearCorner(Vec3 corner);

// ---- The HUD

void ShowRune(bool isSpeed, bool withProgress);
void RuneProgress(bool isSpeed, float share);
Ref<IconDirectBot> TakeBotArrow();
void PointArrow(IconDirectBot& arrow, float angle);
void FreeArrow(IconDirectBot& arrow);

// ---- Sounds

bool EffectsOn();
void PlayEffect(BrawlixSoundManager::Clip BrawlixSoundManager::*effect);
void PlayOneShot(const Ref<AudioClip>& clip);
Ref<AudioClip> Sound(BrawlixSoundManager::Clip BrawlixSoundManager::*effect);

// ---- The catalogue

Ref<WeaponItem> PlayerWeapon(Type_Job job);
Ref<WeaponItem> BotWeapon();
Object& TakeWeaponModel(WeaponItem& weapon, const char* layer);
void FreeWeaponModel(WeaponItem& weapon, Object& model);
Object& TakeHatModel(ItemHat& hat, const char* layer);
void FreeHatModel(ItemHat& hat, Object& model);
Ref<ItemHat> SelectedHat();
Ref<ItemHat> BotHat();
Ref<PetController> SelectedPet();
Ref<PetController> BotPet();
void FreePet(PetController& pet);
Ref<Texture> PlayerSkin();
Ref<Texture> BotSkin();
// Switched on and wearing the texture, or empty without the pools.
Ref<Object> DeathModel(Type_Job killer, const Ref<Texture>& skin);
void FreeDeathModel(const Ref<Object>& model);
Ref<SkinCharacterCtrl> NewSkinModel(SkinCharacterCtrl& like);
void FreeSkinModel(SkinCharacterCtrl& model);

// ---- The shop's preview

void PreviewHit(DemoCharacter& preview);

}  // namespace arena
}  // namespace brawlix
