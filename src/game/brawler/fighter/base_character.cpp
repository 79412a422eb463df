/*
 * Runs a fighter from its reset in InitChar to its knock-out in BeDamage, after which a bot goes
 * back to the pool and the player waits for Revive. Drivers call setMove, stopMove and setAttack;
 * currState, IsAttacking and IsJumping decide which of these take effect, and EachPhysicsStep
 * turns the running state into velocity. Attacks and hole jumps advance through events of their
 * animation clips, which set and clear those flags. In setting up, setMainChar has to precede
 * SelectWeapon, which reads IsMainPlayer, while setBotChar has to follow it, since it sizes the
 * proximity volume by the weapon.
 */
#include "game/brawler/fighter/base_character.h"

#include "base/log.h"
#include "base/random.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/text/world_text.h"
#include "game/brawler/bots/enemy_character.h"
#include "game/brawler/fighter/animation_character.h"
#include "game/brawler/fighter/arena_calls.h"
#include "game/brawler/fighter/attack_range.h"
#include "game/brawler/fighter/character_weapon.h"
#include "game/brawler/fighter/dead_body_ctrl.h"
#include "game/brawler/fighter/main_character.h"
#include "game/brawler/fighter/pet_controller.h"
#include "game/brawler/items/hat_manager.h"
#include "game/brawler/items/skin_die_manager.h"
#include "game/brawler/items/skin_texture_manager.h"
#include "game/brawler/items/weapon_manager.h"

namespace brawlix {
namespace {

// Full freezing keeps a standing fighter from being pushed about by others that run into it.
constexpr Freeze kLocked = Freeze::All;
// Height and rotation stay frozen even on the run, so collisions cannot lift or topple the
// fighter; its heading is turned on transfChar instead.
constexpr Freeze kFree = Freeze::PositionY | Freeze::Rotation;
// Held back from what the killer wins; BeDamage does not take it from the victim's own
// currPointGrow.
constexpr float kPointsLostAtDeath = 10;
constexpr float kFootstepVolume = 0.25f;
// The player's reach is white; a bot's is red, a threat to keep out of.
constexpr Color kOwnReach{1, 1, 1, 0.3f}, kOwnReachRim{1, 1, 1, 0.85f};
constexpr Color kThreatReach{1, 0.42f, 0.36f, 0.26f}, kThreatReachRim{1, 0.32f, 0.28f, 0.8f};

// The shares of the screen's height that a name label's em keeps between, some 22 and 43 px on a phone held sideways:
// the camera backs off as the player grows, and the names of small bots would shrink out of reading, while a giant
// bot's name, close to the camera, would cover the fight.
constexpr float kLegibleNameShare = 0.03f, kLargestNameShare = 0.06f;

// fmod keeps the sign of its input, hence the second step: 725 becomes 5, and -30 stays -30 and
// then becomes 330.
float Wrap360(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

Ref<BaseCharacter> BaseCharacter::Of(const Collider& collider) { return collider.object.Get<BaseCharacter>(); }

void BaseCharacter::AtCreation() {
    mPhysicBody = object.Get<PhysicsBody>();
    // Numbers start at 0, as the shared counter starts at -1. InitChar leaves the number alone, so
    // a pooled fighter keeps it through each reuse.
    IdCharacter = ++_idxChar;
    countGrouwUpDisableZoomCamera = 15;
    if (mRangeAttackCtrl) mRangeAttackCtrl->Init(*this);
    if (mNearRangeCtrl) mNearRangeCtrl->Init(*this);
    if (mAnimCtrl) mAnimCtrl->Init(*this);
    if (mWeaponCtrl) mWeaponCtrl->Init(*this);
}

// ---- Setting up

void BaseCharacter::InitChar() {
    // Everything a previous use may have left is put back here, because fighters are pooled.
    // Equipment references are only dropped; models are handed back by clearHat, clearSkin and
    // clearPet.
    speedMultiplier = Constant::speedAnimRunOrigin;
    mAnimCtrl->setSpeedRun(speedMultiplier);
    countGrouwUpDisableZoomCamera = 20;
    totalPointGrowUp = 0;
    isHandleGrowUp = false;
    currPointGrow = Constant::pointOriginChar;
    object.SetLocalScale(1);
    mBotAI = {};
    mMainPlayer = {};
    currSkinCtrl = {};
    currPetCtrl = {};
    currWeaponItem = {};
    deadBody = {};
    deadBodyCtrl = {};
    currHatItem = {};
    objHat = {};
    currState = Char_State::Idle;
    IsMainPlayer = IsProtecting = IsProtectingJumpHole = IsAttacking = IsActionAttackRunning = IsJumping = false;
    durationItemSpeed = durationItemShield = 0;
    SpeedMove = Constant::SpeedCharOrigin;
    if (mFxSpeedUp) mFxSpeedUp->SetActive(false);
    if (shieldProtect) shieldProtect->SetActive(false);
    _destTeleport = {};
    // Sensing stays off until StartPlay, so a fighter that is still being set up neither senses
    // nor shows its reach.
    SwitchSensing(false);
    // Each fighter starts in a bot's colours; setMainChar repaints the player's.
    TintReach(kThreatReach, kThreatReachRim);
    hideName();
    mAnimCtrl->PlayAnim(Character_Anim::Idle);
    setLockConstraints(true);
}

void BaseCharacter::TintReach(Color fill, Color rim) {
    const Ref<MeshRenderer> reach = mRangeAttackCtrl ? mRangeAttackCtrl->object.Get<MeshRenderer>() : nullptr;
    // The first material is the fill and the second the rim; a mesh with fewer than two is left as
    // it is.
    if (!reach || reach->materials.size() < 2) return;
    reach->materials[0]->color = fill;
    reach->materials[1]->color = rim;
}

void BaseCharacter::setMainChar(MainCharacter& driver) {
    IsMainPlayer = true;
    TintReach(kOwnReach, kOwnReachRim);
    if (mNearRangeCtrl) mNearRangeCtrl->setEnable(false);
    mMainPlayer = driver;
    if (mAudioSource) {
        // Only loaded here and left silent: PlaySoundLanding starts it for each footstep.
        mAudioSource->clip = arena::Sound(&BrawlixSoundManager::effMainWalk);
        mAudioSource->Pause();
    }
}

void BaseCharacter::setBotChar(EnemyCharacter& bot, bool isEnableCheckNear) {
    mBotAI = bot;
    // An unarmed bot has no reach to measure, so its proximity volume is left untouched.
    // SelectWeapon therefore has to run before this.
    if (!currWeaponItem || !mNearRangeCtrl) return;
    mNearRangeCtrl->setEnable(isEnableCheckNear);
    // A Bomberman's sensing volume is switched off and never shaped by its job, so it gets a fixed
    // radius; for other jobs, near means within the weapon's own reach.
    mNearRangeCtrl->setRadiusCollider(Job() == Type_Job::Bomberman ? 3 : mRangeAttackCtrl->getRange());
}

void BaseCharacter::SelectWeapon(Type_Job type) {
    // The requested job matters for the player only; a bot's draw ignores it.
    currWeaponItem = IsMainPlayer ? arena::PlayerWeapon(type) : arena::BotWeapon();
    if (!currWeaponItem) {
        // It stays unarmed: it can run about and be knocked out, but never swings.
        Log::Error(fmt::format("no weapon of the job {}", static_cast<int>(type)));
        return;
    }
    mWeaponCtrl->setWeapon(*currWeaponItem);
    // Job() and not the argument, since the weapon drawn may be of another job, as when None was
    // asked for.
    mRangeAttackCtrl->setRangeByWeapon(Job());
}

void BaseCharacter::StartPlay() {
    OpenShieldProtectFirst();
    if (!currWeaponItem) return;
    if (txtName) txtName->object.SetActive(true);
    // A Bomberman throws instead of swinging, so its sensing volume stays off here and after
    // jumps.
    if (Job() != Type_Job::Bomberman) SwitchSensing(true);
}

void BaseCharacter::setTutorial() { SwitchSensing(false); }

void BaseCharacter::FreeObject() {
    clearHat();
    mWeaponCtrl->clearWeapon();
    // The driver is told to let go before the references are cleared and the object returns to the
    // pool; after that there would be no way to reach it.
    if (const Ref<EnemyCharacter> bot = mBotAI) {
        bot->ClearBot();
    } else if (const Ref<MainCharacter> driver = mMainPlayer) {
        driver->RemoveNow();
    }
    mBotAI = {};
    mMainPlayer = {};
    arena::ReturnToPool(object);
}

Type_Job BaseCharacter::Job() const { return currWeaponItem ? currWeaponItem->typeWeapon : Type_Job::None; }

std::string BaseCharacter::getName() const {
    if (IsMainPlayer) return "You";
    return txtName ? txtName->GetText() : "";
}

void BaseCharacter::changeName(std::string name) {
    if (txtName) txtName->SetText(std::move(name));
}

void BaseCharacter::hideName() {
    if (txtName) txtName->object.SetActive(false);
}

// Growth since the start, with the fraction cut off: 12.7 points above pointOriginChar rank as 12.
int BaseCharacter::getScoreInRank() const { return static_cast<int>(currPointGrow - Constant::pointOriginChar); }

bool BaseCharacter::checkInCamView() const {
    if (renderChar && renderChar->IsSeen()) return true;
    // The reach extends beyond the body, so a fighter just off the screen still counts as in view
    // while its drawn reach shows.
    const Ref<MeshRenderer> reach = mRangeAttackCtrl ? mRangeAttackCtrl->object.Get<MeshRenderer>() : nullptr;
    return reach && reach->IsRunning() && reach->IsSeen();
}

void BaseCharacter::AfterFrame() { KeepNameLegible(); }

void BaseCharacter::KeepNameLegible() {
    if (!txtName || !txtName->object.IsActiveSelf()) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    Object& label = txtName->object;
    const Vec3 at = label.Position();
    const Vec3 up = camera->object.Rotation() * Vec3(0, 1, 0);
    const float lineHeight = txtName->Style().size * object.LocalScale().y;
    // The line's height is laid along the camera's up direction, so the camera's tilt does not
    // shorten it, and both ends are projected to get its share of the screen.
    const Vec3 bottom = camera->WorldToViewport(at), top = camera->WorldToViewport(at + up * lineHeight);
    // Behind the camera the projection means nothing, so the label keeps its last scale.
    if (bottom.z <= 0) return;
    const float share = top.y - bottom.y;
    // A share of 0 would divide by zero below, and a negative one would swap the bounds of the
    // clamp. With a share of 0.015 the bounds are 2 and 4 and the label doubles; with 0.12 they
    // are 0.25 and 0.5 and it halves; with 0.04 it stays at 1.
    if (share <= 0) return;
    // Measured at the label's own scale of 1, which the fighter's size scales.
    label.SetLocalScale(std::clamp(1.0f, kLegibleNameShare / share, kLargestNameShare / share));
}

// This object is sensed with, drawn and checked by checkEnemyInRange, so switching it off also
// hides the reach and makes swings miss.
void BaseCharacter::SwitchSensing(bool on) {
    if (mRangeAttackCtrl) mRangeAttackCtrl->object.SetActive(on);
}

// ---- Moving

float BaseCharacter::Yaw() const { return Wrap360(transfChar->LocalEuler().y); }

// The 90 turns a running yaw into a facing angle: at yaw y the fighter runs along (cos y, -sin y),
// which equals (sin(y + 90), cos(y + 90)).
float BaseCharacter::GetCurrAngle() const { return transfChar->LocalEuler().y + 90; }

void BaseCharacter::SetCurrAngle(float x, float y, float z) { transfChar->SetLocalEuler({x, y, z}); }

void BaseCharacter::setAngle(float yaw) {
    const Vec3 euler = transfChar->LocalEuler();
    transfChar->SetLocalEuler({euler.x, yaw, euler.z});
}

void BaseCharacter::setMove(float yaw) {
    // During a swing or a jump the order is dropped, not stored, so the driver has to give it
    // again afterwards.
    if (IsDead() || IsAttacking || IsJumping) return;
    setLockConstraints(false);
    currState = Char_State::Run;
    mAnimCtrl->PlayAnim(Character_Anim::Run);
    // Brings a negative heading into the range that Yaw() reports, so that StepForward can compare
    // the two: -90 becomes 270.
    if (yaw < 0) yaw += 360;
    targetAngle = yaw;
    setAngle(yaw);
}

void BaseCharacter::stopMove() {
    if (IsDead()) return;
    HushFootsteps();
    // Locked before the velocity is cleared, so the fighter stands fast until the next setMove
    // frees it.
    setLockConstraints(true);
    Halt();
    currState = Char_State::Idle;
    // In the air the jump clip has to play on, since its events complete the jump; setJumping then
    // finds the idle state and picks the idle clip.
    if (!IsJumping) mAnimCtrl->PlayAnim(Character_Anim::Idle);
}

void BaseCharacter::setLockConstraints(bool locked) {
    if (mPhysicBody) mPhysicBody->SetConstraints(locked ? kLocked : kFree);
}

void BaseCharacter::Halt() {
    if (!mPhysicBody) return;
    mPhysicBody->SetVelocity({});
    mPhysicBody->SetAngularVelocity({});
}

void BaseCharacter::HushFootsteps() {
    if (!IsMainPlayer || !mAudioSource) return;
    mAudioSource->loop = false;
    mAudioSource->Pause();
}

void BaseCharacter::EachPhysicsStep() {
    if (arena::FightIsOn()) RunRuneTimers();
    if (IsMainPlayer && arena::IsPlaying()) arena::CameraFollow(object.Position());
    if (currState == Char_State::Run && !IsAttacking && !IsJumping) {
        StepForward();
    } else if (IsMainPlayer && currState != Char_State::Run) {
        // A swing or a jump on the run leaves the camera as far back as it was.
        arena::CameraRunning(false);
    }
}

void BaseCharacter::StepForward() {
    const float yaw = Yaw();
    float turn = std::abs(targetAngle - yaw);
    if (turn > 180) turn -= 180;
    // Full speed when the body already faces targetAngle, less the further it is turned away: 90
    // degrees off gives 0.2 + 0.8 * 0.5 = 0.6.
    const float factor = 0.2f + 0.8f * (1 - turn / 180);
    const float speed = SpeedMove * Time::Delta() * factor;
    // Negated to match the direction in which yaw turns: at yaw 90 the velocity points along -z.
    const float radians = -yaw * kDegreesToRadians;
    currVectMove = Vec3(std::cos(radians) * speed, 0, std::sin(radians) * speed);
    if (mPhysicBody) mPhysicBody->SetVelocity(currVectMove);
    if (IsMainPlayer && (currVectMove.x != 0 || currVectMove.z != 0)) arena::CameraRunning(true);
}

void BaseCharacter::jumpInHole(Vec3 destination) {
    // IsProtectingJumpHole is set at once, but IsJumping only by a clip event, so testing both
    // stops a second hole from replacing the destination in between.
    if (IsJumping || IsProtectingJumpHole) return;
    _destTeleport = destination;
    // From here until setJumping(false) the fighter cannot be hurt either, as BeDamage tests this
    // flag.
    IsProtectingJumpHole = true;
    Halt();
    mAnimCtrl->PlayAnim(Character_Anim::Jump);
    // Off for the whole passage, so nothing is sensed or hit on the way; setJumping(false)
    // switches it back on.
    SwitchSensing(false);
    if (currPetCtrl) currPetCtrl->JumpInByPlayer();
}

void BaseCharacter::setJumping(bool jumping) {
    if (jumping) {
        IsJumping = true;
        arena::PlayEffect(&BrawlixSoundManager::effMainJump);
        return;
    }
    IsJumping = IsProtectingJumpHole = false;
    // currState outlives the jump: a fighter that went in running comes out running, unless
    // stopMove was called meanwhile.
    mAnimCtrl->PlayAnim(currState == Char_State::Run ? Character_Anim::Run : Character_Anim::Idle);
    if (Job() != Type_Job::Bomberman) SwitchSensing(true);
    if (mBotAI) mBotAI->JumpDone();
}

void BaseCharacter::endJumpIn() {
    // The fighter keeps its own height, whatever the destination's: from (2, 0, 3) to (10, 5, 3)
    // the delta is (8, 0, 0). It has to be taken before the move, or it would be zero.
    _destTeleport.y = object.Position().y;
    const Vec3 delta = _destTeleport - object.Position();
    // Placed before it lands, so that its pet comes out beside it and not where it went in.
    object.SetPosition(_destTeleport);
    if (IsMainPlayer) {
        // The player comes out only when the camera calls back; a bot has no camera to wait for
        // and comes out at once.
        arena::CameraTeleport(delta, Bind(this, &BaseCharacter::jumpOutHole));
    } else {
        jumpOutHole();
    }
}

void BaseCharacter::jumpOutHole() {
    arena::PlayEffect(&BrawlixSoundManager::effMainLanding);
    Halt();
    mAnimCtrl->PlayAnim(Character_Anim::Landing);
    if (currPetCtrl) currPetCtrl->JumpOutByPlayer();
}

void BaseCharacter::PlaySoundLanding() {
    if (!IsMainPlayer || !mAudioSource || !arena::EffectsOn()) return;
    // This is the footstep of the run clip; a slightly different pitch each time keeps the steps
    // from sounding mechanical.
    mAudioSource->pitch = Random::Range(0.85f, 0.95f);
    mAudioSource->volume = kFootstepVolume;
    mAudioSource->Play();
}

// ---- Fighting

void BaseCharacter::setAttack() {
    // currState is left alone, so a fighter that was running resumes in StepForward once
    // IsAttacking is cleared.
    if (IsDead() || IsJumping) return;
    Halt();
    HushFootsteps();
    Attack();
}

void BaseCharacter::Attack() {
    if (IsDead() || !currWeaponItem) return;
    if (Job() == Type_Job::Bomberman) mWeaponCtrl->reAddBomb();
    mAnimCtrl->PlayAnim(AttackAnimOf(Job()));
}

// The two flags end at different events: finishActionAttack clears the second and starts the
// player's attack delay, while IsAttacking goes on holding back movement until finishAttack.
void BaseCharacter::startAttack() { IsAttacking = IsActionAttackRunning = true; }

void BaseCharacter::DamageInRange() {
    // The clip's event can still arrive after a knock-out, and a dead fighter must not hit.
    if (IsDead()) return;
    if (currWeaponItem && currWeaponItem->soundEffAttack && arena::EffectsOn()) {
        if (IsMainPlayer) {
            arena::PlayOneShot(currWeaponItem->soundEffAttack);
        } else if (mAudioSource) {
            mAudioSource->PlayOneShot(currWeaponItem->soundEffAttack);
        }
    }
    if (Job() == Type_Job::Bomberman) {
        mWeaponCtrl->throwBomb();
        // A thrower may move again as soon as the bomb has left; other jobs wait for finishAttack.
        IsAttacking = false;
    } else {
        mWeaponCtrl->runFxWhenAtk();
        mRangeAttackCtrl->checkEnemyInRange();
    }
    if (IsMainPlayer) arena::CameraShake();
}

void BaseCharacter::finishActionAttack() {
    IsActionAttackRunning = false;
    if (mMainPlayer) mMainPlayer->delayAttack();
}

void BaseCharacter::finishAttack() {
    IsAttacking = false;
    if (mBotAI) mBotAI->AtkDone();
}

float BaseCharacter::BeDamage(Type_Job typeKiller, float angleKiller) {
    // A zero tells the caller that nothing happened. The test for the dead also keeps two hits in
    // the same moment from both being rewarded.
    if (IsDead() || IsProtecting || IsProtectingJumpHole) return 0;
    // Kept for the pet, which is told where its owner fell after the object has been switched off.
    const Vec3 position = object.Position();
    object.SetActive(false);
    currState = Char_State::Die;
    if (const Ref<Object> body = arena::DeathModel(typeKiller, TextureRenderOrigin)) {
        deadBody = body;
        PlaceDeadBody(*body, angleKiller);
    }
    // Runes still running are ended here, so that their effects do not carry over into a revival
    // or the pool.
    if (durationItemSpeed > 0) endItemSpeed();
    if (durationItemShield > 0) endItemProtect();
    if (Job() == Type_Job::Bomberman) mWeaponCtrl->reAddBomb();
    if (IsMainPlayer) {
        // The player's object stays out of the pool, keeping its weapon and points for Revive.
        arena::PlayerKnockedOut();
        // Through the sound manager: the fighter's own source went quiet with its object.
        if (arena::EffectsOn()) arena::PlayOneShot(arena::Sound(&BrawlixSoundManager::effMainDie));
    } else if (const Ref<EnemyCharacter> bot = mBotAI) {
        if (currPetCtrl) currPetCtrl->setPlayerDie(position);
        arena::BotKnockedOut(*bot);
        FreeObject();
    }
    // A victim with 60 points yields 50. For a bot this is read after FreeObject, so nothing on
    // that path may reset currPointGrow first, as InitChar would.
    return currPointGrow - kPointsLostAtDeath;
}

void BaseCharacter::PlaceDeadBody(Object& body, float angleKiller) {
    body.SetActive(true);
    // The parent comes before the scale, because the copied local scale only gives the same size
    // under the same parent.
    body.SetParent(object.Parent());
    body.SetPosition(object.Position());
    body.SetLocalScale(object.LocalScale());
    const Vec3 euler = transfChar->Euler();
    // An angle above 360, such as kNoKnock's 1000, means no direction, and the body keeps the
    // fighter's own facing. Otherwise it is turned to face against the blow: a killer facing 90
    // gives 270.
    const float yaw = angleKiller > 360 ? GetCurrAngle() : angleKiller + 180;
    body.SetEuler({euler.x, yaw, euler.z});
}

void BaseCharacter::CreateDeadBodyV2(Type_Job typeKiller, float angleKiller) {
    const Ref<SkinDieManager> bodies = SkinDieManager::Instance();
    // Without a skin there is no model to match a body to, so nothing is placed.
    if (!bodies || !currSkinCtrl) return;
    DeadBodyCtrl& body = bodies->getDeadBody(typeKiller, *currSkinCtrl, true);
    deadBodyCtrl = body;
    PlaceDeadBody(body.object, angleKiller);
}

void BaseCharacter::Revive() {
    if (deadBody) arena::FreeDeathModel(deadBody);
    deadBody = {};
    object.SetActive(true);
    // A knock-out in the middle of a swing does not close the damage volume, so it is closed here
    // before it can hit anyone on the return.
    mRangeAttackCtrl->resetDamageRange();
    // Has to precede stopMove below, which does nothing for a dead fighter.
    currState = Char_State::Idle;
    IsAttacking = IsActionAttackRunning = IsJumping = false;
    if (mMainPlayer) mMainPlayer->resetDelayAtk();
    // Points won but not yet grown by are dropped; currPointGrow and the size are kept.
    totalPointGrowUp = 0;
    isHandleGrowUp = false;
    mAnimCtrl->PlayAnim(Character_Anim::Idle);
    OpenShieldProtectFirst();
    mAnimCtrl->setSpeedRun(speedMultiplier);
    stopMove();
}

void BaseCharacter::onWin() {
    currState = Char_State::Idle;
    // Hides the reach and stops further hits while the victory clip plays.
    SwitchSensing(false);
    mAnimCtrl->PlayAnim(Character_Anim::Victory);
    // The wait lets the victory clip get going before the camera moves in.
    After(0.51f, [this] {
        if (posCamWin) arena::CameraWin(*posCamWin);
    });
}

// ---- Equipment

void BaseCharacter::changeTexture(const Ref<Texture>& texture) {
    if (renderChar) renderChar->SharedMaterial().texture = texture;
    // An empty texture changes only what is drawn. The last real one is remembered, because
    // BeDamage dresses the death model in it.
    if (texture) TextureRenderOrigin = texture;
}

void BaseCharacter::setItemHat(const Ref<ItemHat>& hat) {
    // Asking for the hat already worn changes nothing, which saves handing its model back and
    // taking it again.
    if (!hat || hat == currHatItem) return;
    clearHat();
    Object& model = arena::TakeHatModel(*hat, Constant::layerPlayer);
    model.SetParent(transfHat, Keep::LocalPose);
    model.SetLocalPosition({});
    model.SetLocalRotation({});
    model.SetLocalScale(1);
    currHatItem = hat;
    objHat = model;
}

void BaseCharacter::clearHat() {
    // The item goes along with the model, so both are needed to hand it back; with both cleared
    // afterwards, a second call does nothing.
    if (currHatItem && objHat) arena::FreeHatModel(*currHatItem, *objHat);
    currHatItem = {};
    objHat = {};
}

void BaseCharacter::setItemPet(const Ref<PetController>& pet) {
    // Without the test for the same pet, the line below would free the very pet that is being set.
    if (!pet || pet == currPetCtrl) return;
    if (currPetCtrl) currPetCtrl->freePet();
    currPetCtrl = pet;
    pet->InitPet(object, *transfPet, false);
}

void BaseCharacter::clearPet() {
    if (currPetCtrl) currPetCtrl->freePet();
    currPetCtrl = {};
}

void BaseCharacter::setItemSkin(SkinPlayer& skin) {
    // The old model goes back before a new one is taken, so the fighter never holds two.
    clearSkin();
    SkinCharacterCtrl& model = skin.getFreeSkinCtrl(Constant::layerPlayer);
    model.object.SetParent(transfSkin, Keep::LocalPose);
    model.object.SetLocalPosition({});
    model.object.SetLocalRotation(Quat());
    model.object.SetLocalScale(1);
    currSkinCtrl = model;
    // Both animators start together in the next frame.
    model.object.SetActive(false);
    mAnimCtrl->object.SetActive(false);
    Start(ShowSkinNextFrame());
}

void BaseCharacter::clearSkin() {
    if (currSkinCtrl) arena::FreeSkinModel(*currSkinCtrl);
    currSkinCtrl = {};
}

Routine BaseCharacter::ShowSkinNextFrame() {
    co_await NextFrame();
    // The skin may have been cleared during the frame of waiting.
    if (currSkinCtrl) currSkinCtrl->object.SetActive(true);
    mAnimCtrl->object.SetActive(true);
    // Speed and clip are set once the animator's object is on again, so that the body starts at
    // its current pace and in step with the skin.
    mAnimCtrl->setSpeedRun(speedMultiplier);
    mAnimCtrl->PlayAnim(Character_Anim::Idle);
}

}  // namespace brawlix
