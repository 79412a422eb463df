// One run after another down the zig-zag track: lays the track, takes the player's taps, moves the hero, and decides
// when he dies and what follows. The screens start, pause and continue it; it answers through its RunHost.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/runner/hero/hero_motion.h"

class Animator;
class HighPassFilter;

namespace runner {

class Backgrounds;
class BoulderChase;
class FireBall;
class FollowCamera;
class RunHost;
class TimeWarpScript;
class Track;

class GamePlayScript : public Component {
public:
    // Set by the template.
    std::shared_ptr<RunHost> host;
    HeroTuning tuning;
    Ref<Track> track;
    Ref<Backgrounds> backgrounds;
    Ref<FollowCamera> camera;
    Ref<BoulderChase> boulder;
    Ref<FireBall> fireBall;
    Ref<Object> MainCharacter;  // a placeholder that gives the start pose, until a character is loaded
    Ref<Object> SoundsRoot;
    std::vector<Ref<TimeWarpScript>> TimeWarps;
    Ref<HighPassFilter> MusicHighPass;  // optional: the music's filter

    // Hertz: the music's high-pass while no run goes on. During a run it is open.
    static constexpr float kMusicCutOffOffTrack = 600;

    bool ForceRebuild = false;

    // Lays a fresh track, unless the one that is there is still unused and ForceRebuild is off.
    void BuildLevel(bool tutorialMode);
    void StartPlay();

    // These do nothing in the tutorial.
    void PauseGameplay();
    void ResumeGameplay();
    bool CanAutoPauseGame() const;

    // A continue: puts the hero on the segment of this number, or with -1 on the last one he walked. He waits there
    // until Resume.
    void RestorePlayerOnTrack(int restoreSegment = -1);
    void Resume();

    void ResetCharacterAnimation();
    void RefreeshBGLight();
    // Opens the music's filter for a run, or closes it to kMusicCutOffOffTrack, over `duration` seconds.
    void FadeMusicFrequency(bool inGame, float duration);

    const HeroMotion& Hero() const { return hero_; }
    Object* HeroObject() const { return MainCharacter.Get(); }
    bool IsTutorial() const { return tutorialMode_; }
    bool IsPaused() const { return isPaused_; }
    bool HasStarted() const { return gameStarted_; }
    bool IsOnFire() const;
    float TimeScale() const { return speed_; }
    bool IsHeroDead() const { return isDead_; }
    bool IsOver() const { return gameOver_; }
    bool IsWaitingForTap() const { return isTutorialPaused_; }
    // Segments are numbered from the start of the track.
    int CurrentSegment() const { return currentSegment_; }
    int LastWalkedSegment() const { return lastWalkedSegment_; }
    // The block last stood on, also while the hero is over a gap.
    const BlockHandle& LastBlock() const { return lastBlock_; }

private:
    enum class TutorialStep {
        Start,
        TapToTurn,
        AfterTurn,
        TapToJump,
        AfterJump,
        TapToDblJump_1,
        AfterDblJump_1,
        TapToDblJump_2,
        AfterDblJump_2,
        FinalPart,
        TutorialComplete,
    };

    void AtCreation() override;
    void AtEnable() override;
    void AtStart() override;
    void EachFrame() override;
    void AtDestruction() override;

    // game_play_script.cpp
    void ResetRunState();
    // Undoes what a death did to the hero's figure: thrown over backwards, flattened, mid-hop.
    void StandHeroUp();
    void SwapCharacter(bool refresh);
    void GameIsOver();
    void calculaterSpeed();
    void TrainSpeed();
    void ApplySpeed();
    void Freeze();
    void Unfreeze();
    void PlaySound(std::string_view soundName, float volume = 1, float pitch = 1);
    void UpdateScores();
    void SetBoostCharacterLight(float boost);

    // game_play_script_hero.cpp
    float FogHeight() const;
    bool WasTapped() const;
    void HandleTap();
    void Turn();
    void Jump();
    void FollowGround();
    std::optional<Ground> ProbeGround(Vec3 feet) const;
    void WadeInto(const LevelBlock& block);
    void EnterSegment(const LevelSegment& segment);
    void CollideAndCollect();
    void FaceHeading(float seconds);
    void Squash(float xScale, float yScale, float squashDuration);
    void UpdateAnimator();

    // game_play_script_hazards.cpp
    void CheckHazards(const BlockHandle& block);
    void KillPlayer(bool squash);
    void CatchFire();
    void TriggerFallingBlocks(Vec3 localPosition);
    void CollectCoins(LevelSegment& segment);
    void CountPasses(const LevelSegment& segment);
    void UnlockBackground(int background);
    void TriggerFireBall(const LevelSegment& segment);

    // game_play_script_tutorial.cpp
    void SetTutorialStep(TutorialStep step);
    void ComputeTutorialSlowDown();
    void CheckTutorialPrompts();
    bool TutorialAllowsTurn() const;
    bool TutorialAllowsJump() const;
    void NoteTutorialTurn();
    void NoteTutorialJump();
    void TutorialPause();
    void TutorialResume();
    void RetryTutorial();
    void RevivePlayerTuto(int restoreSegment, TutorialStep tutoStep, float resumeDelay);

    HeroMotion hero_;
    BlockHandle lastBlock_;  // unlike the hero's own, it is remembered across a gap
    Vec3 jumpStartPos_;
    int currentSegment_ = 0;
    int lastWalkedSegment_ = 0;

    std::string instanciatedCharacter_;
    Ref<Animator> characterAnimator_;
    Ref<Object> bodyFire_;
    Vec3 playerStartPos_;
    Vec3 boulderStartPos_;
    float boostCharacterLight_ = 1.5f;
    Vec3 characterOriginalScale_{1};

    bool gameStarted_ = true;
    bool gameOver_ = true;
    bool isPaused_ = false;
    bool isDead_ = false;
    bool isSquashed_ = false;
    bool hasContinued_ = false;

    bool tutorialMode_ = false;
    bool isTutorialPaused_ = false;
    TutorialStep tutorialStep_ = TutorialStep::Start;
    // The tutorial ends on the corner block of its last turn, which its slow zone still covers: the zone keeps
    // slowing the run there until the hero has left it, and then the run's own speed takes over.
    bool leavingTutorialZone_ = false;

    // A beginner's runs start slowed down.
    float speed_ = 1;
    float beginSpeed_ = 1;
    float countTimePlay_ = 0;
    float preCountTimePlay_ = 0;

    Tween turnTween_, squashSeq_, musicFilterTween_;
    Tween pendingStep_;  // the end after a squash, or the tutorial's retry
};

}  // namespace runner
