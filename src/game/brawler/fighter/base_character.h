// A fighter: its state, movement, attacks, jumps through holes, growth, runes, equipment and knock-out. One driver on
// the same object steers it, a MainCharacter or an EnemyCharacter. At yaw y it runs along (cos y, -sin y) in (x, z).
#pragma once

#include <string>

#include "base/color.h"
#include "base/math.h"
#include "engine/scene/component.h"
#include "game/brawler/constant.h"

class AudioSource;
class MeshRenderer;
class PhysicsBody;
class Texture;

namespace ui {
class WorldText;
}

namespace brawlix {

class AnimationCharacter;
class AttackRange;
class CharacterWeapon;
class DeadBodyCtrl;
class EnemyCharacter;
class ItemHat;
class MainCharacter;
class NearRange;
class PetController;
class SkinCharacterCtrl;
class SkinPlayer;
class WeaponItem;

enum class Char_State { Idle, Run, Die };

class BaseCharacter : public Component {
public:
    // For BeDamage: the body falls the way that it faces.
    static constexpr float kNoKnock = 1000;

    // Set by the template.
    Ref<Object> posCamFirst, posCamFollow, posCamWin, posCrown;
    Ref<Object> transfChar;  // the body that turns
    Ref<Object> transfSkin, transfHat, transfPet;
    Ref<Object> shieldProtect, mFxSpeedUp;
    Ref<MeshRenderer> renderChar;
    Ref<ui::WorldText> txtName;
    Ref<AudioSource> mAudioSource;
    Ref<AnimationCharacter> mAnimCtrl;
    Ref<CharacterWeapon> mWeaponCtrl;
    Ref<AttackRange> mRangeAttackCtrl;
    Ref<NearRange> mNearRangeCtrl;

    int IdCharacter = 0;
    Char_State currState = Char_State::Idle;
    float SpeedMove = Constant::SpeedCharOrigin;
    float currPointGrow = Constant::pointOriginChar;
    bool IsMainPlayer = false;
    bool IsProtecting = false;
    bool IsProtectingJumpHole = false;
    bool IsAttacking = false;
    bool IsActionAttackRunning = false;
    bool IsJumping = false;

    Ref<MainCharacter> mMainPlayer;
    Ref<EnemyCharacter> mBotAI;
    Ref<Texture> TextureRenderOrigin;
    Ref<WeaponItem> currWeaponItem;
    Ref<SkinCharacterCtrl> currSkinCtrl;
    Ref<ItemHat> currHatItem;
    Ref<Object> objHat;
    Ref<PetController> currPetCtrl;

    // The fighter whose own body this collider is; empty for anything else.
    static Ref<BaseCharacter> Of(const Collider& collider);

    // ---- Setting up

    void InitChar();
    void setMainChar(MainCharacter& driver);
    void setBotChar(EnemyCharacter& bot, bool isEnableCheckNear);
    // The player draws among the owned weapons of this job, or of any; a bot among all weapons.
    void SelectWeapon(Type_Job type = Type_Job::None);
    void StartPlay();
    void setTutorial();
    // Back to the pool, without its driver.
    void FreeObject();

    bool IsDead() const { return currState == Char_State::Die; }
    // None when unarmed.
    Type_Job Job() const;
    std::string getName() const;
    void changeName(std::string name);
    void hideName();
    int getScoreInRank() const;
    bool checkInCamView() const;

    // ---- Moving

    // The angle a for which it faces (sin a, cos a).
    float GetCurrAngle() const;
    void SetCurrAngle(float x, float y, float z);
    void setAngle(float yaw);
    void setMove(float yaw);
    void stopMove();
    void setLockConstraints(bool locked);

    void jumpInHole(Vec3 destination);
    // The events of the jump's and the run's clips.
    void setJumping(bool jumping);
    void endJumpIn();
    void PlaySoundLanding();

    // ---- Fighting

    void setAttack();
    // The events of an attack's clip, in their order.
    void startAttack();
    void DamageInRange();
    void finishActionAttack();
    void finishAttack();

    // The points that the killer wins: 0 when the fighter cannot be hurt.
    float BeDamage(Type_Job typeKiller, float angleKiller = kNoKnock);
    void CreateDeadBodyV2(Type_Job typeKiller, float angleKiller);
    void Revive();
    void onWin();

    // ---- Growth and runes

    // Takes effect at the end of the frame, together with all other points won in it.
    void GrowUp(float pointGrow, bool isItem = false);
    void OpenShieldProtectFirst();
    void handleItemSpeed();
    void handleItemProtect();
    void endItemSpeed();
    void endItemProtect();
    void setLevelBonus();

    // ---- Equipment

    // No texture shows the body plain.
    void changeTexture(const Ref<Texture>& texture);
    void setItemHat(const Ref<ItemHat>& hat);
    void clearHat();
    void setItemPet(const Ref<PetController>& pet);
    void clearPet();
    void setItemSkin(SkinPlayer& skin);
    void clearSkin();

private:
    void AtCreation() override;
    void EachPhysicsStep() override;
    void AfterFrame() override;

    float Yaw() const;
    void StepForward();
    void Halt();
    void HushFootsteps();
    void Attack();
    void SwitchSensing(bool on);
    void KeepNameLegible();
    void TintReach(Color fill, Color rim);
    void jumpOutHole();
    void PlaceDeadBody(Object& body, float angleKiller);

    Routine Grow(bool isItem);
    void SwellTo(Vec3 scale, float points);
    Routine CloseFirstShield();
    void SwitchShield(bool on);
    void SpeedUp();
    void RunRuneTimers();
    Routine ShowSkinNextFrame();

    static inline int _idxChar = -1;

    Ref<PhysicsBody> mPhysicBody;
    Ref<Object> deadBody;
    Ref<DeadBodyCtrl> deadBodyCtrl;
    float targetAngle = 0;
    Vec3 currVectMove;  // the velocity of the latest step
    Vec3 _destTeleport;

    float speedMultiplier = Constant::speedAnimRunOrigin;
    int countGrouwUpDisableZoomCamera = 0;
    float totalPointGrowUp = 0;  // won, and not yet grown by
    bool isHandleGrowUp = false;
    float durationItemSpeed = 0, durationItemShield = 0;
};

}  // namespace brawlix
