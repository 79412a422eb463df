/*
 * Sets up a run, starts it, freezes and ends it, and holds the speed, music and sound helpers that
 * the frame code calls. AtCreation wires the boulder, camera, fire ball and backgrounds to this
 * component, AtEnable reads the stored speed training, and AtStart lays the first track. From then
 * on gameOver_ is the main switch: StartPlay and Resume clear it so that the hero moves, and
 * GameIsOver sets it. A continue takes two calls, RestorePlayerOnTrack to put the hero back and
 * Resume to let him run. The run's speed is applied as a global time scale, so a change of speed_
 * takes effect through ApplySpeed.
 */
#include "game/runner/run/game_play_script.h"

#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/storage/settings.h"
#include "engine/tween/transform_tweens.h"
#include "game/runner/effects/model_effects.h"
#include "game/runner/hero/character_script.h"
#include "game/runner/run/boulder_chase.h"
#include "game/runner/run/fire_ball.h"
#include "game/runner/run/follow_camera.h"
#include "game/runner/run/run_host.h"
#include "game/runner/track/backgrounds.h"
#include "game/runner/track/track.h"

namespace runner {

namespace {

constexpr const char* kCountTimeKey = "rungame_training_count_time";
constexpr const char* kBeginSpeedKey = "rungame_training_begin_speed";
// Read as an int, while the two values above are floats.
constexpr const char* kFinishTimeKey = "rungame_training_finish_time";
constexpr float kDefaultBeginSpeed = 0.8f;
// In seconds of counted play: up to and including this total, a run starts at the beginner's
// speed.
constexpr int kDefaultFinishTime = 300;
constexpr const char* kDefaultBoulder = "Boulder_Default";
constexpr const char* kBodyFire = "BodyFire";

}  // namespace

// The start pose and scale are taken from the placeholder here, because SwapCharacter later
// destroys it and puts the loaded character in its place with these values.
void GamePlayScript::AtCreation() {
    playerStartPos_ = MainCharacter ? MainCharacter->LocalPosition() : Vec3();
    characterOriginalScale_ = MainCharacter ? MainCharacter->LocalScale() : Vec3(1);
    boulderStartPos_ = boulder && boulder->Boulder ? boulder->Boulder->LocalPosition() : Vec3();
    boulder->track = track;
    boulder->playerSpeed = tuning.PlayerSpeed;
    // The two callbacks read the hero's position and the end of the run at the moment the boulder
    // asks, so nothing has to be pushed to it frame by frame.
    boulder->heroPosition = [this] { return hero_.position; };
    boulder->runIsOver = [this] { return gameOver_; };
    camera->track = track;
    camera->aspect = host->ScreenFactor();
    fireBall->toViewport = [this](Vec3 local) { return camera->ToViewport(local); };
    backgrounds->SetCharacterBoost = [this](float boost) { SetBoostCharacterLight(boost); };
}

void GamePlayScript::AtEnable() {
    countTimePlay_ = Settings::GetFloat(kCountTimeKey, 0);
    beginSpeed_ = Settings::GetFloat(kBeginSpeedKey, kDefaultBeginSpeed);
    // Starts equal to the total, so the first save in TrainSpeed comes after two more counted
    // seconds.
    preCountTimePlay_ = countTimePlay_;
    // With true this swaps a character that is already loaded and does nothing before the first
    // one, which BuildLevel brings in.
    SwapCharacter(true);
    backgrounds->SetBGLight(backgrounds->CurrentBG, backgrounds->CurrentAmbience, true);
}

void GamePlayScript::AtStart() {
    track->CoinsSegmentRate = host->CoinsSegmentRate();
    track->Prepare();
    gameOver_ = true;
    Log::Info("zivozu: gameover1");
    // Needed for a first track that is a tutorial: gameStarted_ begins as true, but BuildLevel
    // refuses a change from normal to tutorial mode unless a rebuild is forced.
    ForceRebuild = true;
    BuildLevel(host->OpensWithTutorial());
    UpdateScores();
    for (const Ref<OutlineMesh>& outline : object.GetAllInChildren<OutlineMesh>(Inactive::Include))
        outline->Init(false);
}

void GamePlayScript::AtDestruction() {
    instanciatedCharacter_.clear();
    // The time scale is global and would otherwise outlive this component with a beginner's
    // slowdown still in it.
    Time::SetScale(1);
}

// The flame object itself is the state; there is no separate flag to keep in step with it.
bool GamePlayScript::IsOnFire() const { return bodyFire_ && bodyFire_->IsActiveSelf(); }

void GamePlayScript::BuildLevel(bool tutorialMode) {
    // A started run may be replaced, and an unused track stays. Asking for the tutorial from a
    // normal run does not pass here without ForceRebuild, even once that run has started.
    const bool allowed = ForceRebuild || (gameStarted_ && !(tutorialMode && !tutorialMode_));
    if (!allowed) return;
    ForceRebuild = false;
    tutorialMode_ = tutorialMode;
    leavingTutorialZone_ = false;
    SetTutorialStep(TutorialStep::Start);

    Backgrounds& bg = *backgrounds;
    if (!bg.ManualBGMode) {
        if (tutorialMode) {
            bg.CurrentBG = kFirstBG;
            bg.CurrentAmbience = 0;
        } else {
            std::vector<int> unlocked = host->UnlockedBGs();
            // The host's list may hold indexes outside the templates at hand. They are dropped
            // before the pick, since the chosen number is used as an index into BGTemplates.
            std::erase_if(unlocked, [&](int each) { return each < 0 || each >= bg.Count(); });
            if (unlocked.empty()) {
                // With nothing usable left, the first background is also recorded with the host,
                // not just used for this track.
                host->AddBG(kFirstBG);
                unlocked = {kFirstBG};
            }
            bg.CurrentBG = Random::Pick(unlocked);
            bg.CurrentAmbience = Random::Range(0, static_cast<int>(bg.BGTemplates[bg.CurrentBG].Ambiences.size()));
        }
    }
    // The order matters: the character is swapped first so that the reset poses the new figure and
    // animator, and the camera comes after the reset because it is built from the hero's fresh
    // position and segment.
    SwapCharacter(false);
    ResetRunState();
    track->Lay(tutorialMode);
    camera->BuildPose(hero_.position, currentSegment_);
    bg.SetBGLight(bg.CurrentBG, bg.CurrentAmbience, true);
}

// Puts both the numbers and the figures back to the start. Clearing gameStarted_ here is what
// makes the new track count as unused, so BuildLevel leaves it alone until StartPlay, unless
// forced.
void GamePlayScript::ResetRunState() {
    hero_ = HeroMotion{};
    hero_.position = playerStartPos_;
    lastBlock_ = {};
    jumpStartPos_ = playerStartPos_;
    currentSegment_ = 0;
    lastWalkedSegment_ = 0;
    isDead_ = isSquashed_ = hasContinued_ = gameStarted_ = false;
    if (bodyFire_) bodyFire_->SetActive(false);
    host->SetScore(0);
    turnTween_.Kill();
    // A squash leaves a delayed GameIsOver behind. If it survived the reset, it could end the next
    // run within its first two seconds.
    pendingStep_.Kill();
    boulder->Hide();
    fireBall->Hide();
    if (boulder->Boulder) {
        boulder->Boulder->SetLocalPosition(boulderStartPos_);
        boulder->Boulder->SetLocalRotation({});
    }
    if (MainCharacter) {
        MainCharacter->SetLocalPosition(playerStartPos_);
        MainCharacter->SetLocalRotation({});
    }
    StandHeroUp();
    if (characterAnimator_) {
        characterAnimator_->SetBool("Stand", true);  // until the run starts
        characterAnimator_->Play("Bramm_Stand");
    }
}

void GamePlayScript::StandHeroUp() {
    // The running tweens are stopped before the pose is set, as they would go on writing scale,
    // position and rotation over it.
    squashSeq_.Kill();
    if (!MainCharacter) return;
    MainCharacter->SetLocalScale(characterOriginalScale_);
    if (const Ref<Object> model = MainCharacter->FindChild("Model")) {
        Tweens::Kill(*model);
        model->SetLocalPosition({});
        model->SetLocalRotation({});
    }
}

// Loads the host's selected character with the boulder and flame that go with it. Called again
// with the same selection, it returns early and leaves all three as they are.
void GamePlayScript::SwapCharacter(bool refresh) {
    Log::Info("zivozu: swapChar");
    if (refresh && instanciatedCharacter_.empty()) return;
    const std::string selected = host->SelectedCharacter();
    if (selected == instanciatedCharacter_) return;
    Template model = Template::Find(selected);
    if (!model) {
        Log::Warning("No character named " + selected);
        // An unknown name keeps the character already in place; the first of kCharacterIds steps
        // in when there is none.
        if (!instanciatedCharacter_.empty()) return;
        model = Template::Load(kCharacterIds[0]);
    }
    // Holds the selected name even when the fallback was loaded, so the same unknown name is not
    // looked up again on the next call.
    instanciatedCharacter_ = selected;

    if (MainCharacter) MainCharacter->Destroy();
    MainCharacter = model.Instantiate({.parent = object, .name = "Hero"});
    MainCharacter->SetLocalPosition(playerStartPos_);
    MainCharacter->SetLocalRotation({});
    MainCharacter->SetLocalScale(characterOriginalScale_);
    characterAnimator_ = MainCharacter->GetInChildren<Animator>(Inactive::Include);

    const Ref<CharacterScript> character = MainCharacter->Get<CharacterScript>();
    // A character may bring its own boulder, so the stone is replaced along with him. It comes
    // back hidden at its start position.
    const Template boulderLook = character && character->AlternateBoulderTemplate ? character->AlternateBoulderTemplate
                                                                                  : Template::Load(kDefaultBoulder);
    if (boulder->Boulder) boulder->Boulder->Destroy();
    boulder->Boulder = boulderLook.Instantiate({.parent = object, .name = "Boulder"});
    boulder->Boulder->SetLocalPosition(boulderStartPos_);
    boulder->Boulder->SetLocalRotation({});
    boulder->Hide();

    // The flame hangs under the character so that it moves with him, which is why a new one is
    // made for a new character.
    bodyFire_ = Template::Load(kBodyFire).Instantiate({.parent = MainCharacter, .name = "BodyFire"});
    bodyFire_->SetLocalPosition({0, 0.5f, 0});
    bodyFire_->SetLocalScale(1);
    bodyFire_->SetActive(false);
    // The new figure has not received the boost yet, so the remembered value is handed to it.
    SetBoostCharacterLight(boostCharacterLight_);
}

void GamePlayScript::SetBoostCharacterLight(float boost) {
    // Remembered before the check, so that a boost set while there is no character still reaches
    // the next one.
    boostCharacterLight_ = boost;
    if (!MainCharacter) return;
    if (Ref<CharacterScript> character = MainCharacter->Get<CharacterScript>()) character->SetBoost(boost);
}

void GamePlayScript::StartPlay() {
    Log::Info("zivozu: start play");
    // Must come before ApplySpeed, which passes on whatever speed_ holds from the run before.
    calculaterSpeed();
    ApplySpeed();
    boulder->flagSpeedBox = 0;
    isPaused_ = false;
    isTutorialPaused_ = false;
    Tweens::RestartAll();
    boulder->StartAfter(1);
    gameStarted_ = true;
    gameOver_ = false;
    FadeMusicFrequency(true, 4);
    UpdateScores();
    camera->PlayPose();
    if (characterAnimator_) {
        characterAnimator_->SetBool("Stand", false);
        characterAnimator_->Play("Bramm_Run");
    }
}

void GamePlayScript::calculaterSpeed() {
    // With the default of 300, a total of 120 starts the run at beginSpeed_ and a total of 301
    // starts it at 1.
    if (countTimePlay_ <= static_cast<float>(Settings::GetInt(kFinishTimeKey, kDefaultFinishTime))) {
        speed_ = beginSpeed_;
        Log::Info(Format("zivozu: calculaterSpeed t={0}", countTimePlay_));
    } else {
        speed_ = 1;
    }
}

void GamePlayScript::ApplySpeed() {
    Time::SetScale(speed_);
    // The animator makes up for the slower clock: at a speed of 0.8 it gets 1.25, and the product
    // stays 1. speed_ must not be zero here or in TrainSpeed.
    if (characterAnimator_) characterAnimator_->speed = 1 / speed_;
}

void GamePlayScript::TrainSpeed() {
    // The division takes the slowdown out of the count: at a speed of 0.8 a frame of 0.016 seconds
    // adds 0.02.
    countTimePlay_ += Time::Delta() / speed_;
    // Saved after about two counted seconds at a time instead of on each frame, so at most that
    // last stretch is lost.
    if (countTimePlay_ - preCountTimePlay_ >= 2) {
        Settings::SetFloat(kCountTimeKey, countTimePlay_);
        preCountTimePlay_ = countTimePlay_;
    }
    if (speed_ >= 1) return;
    const int score = host->Score();
    float wanted = speed_;
    if (score >= 5 && score <= 25) {
        // Climbs in a straight line from beginSpeed_ at 5 points to 1 at 25. From 0.8, a score of
        // 15 gives 0.8 + 0.2 * 10 / 20 = 0.9. Below 5 the speed stays as it is.
        wanted = beginSpeed_ + (1 - beginSpeed_) * static_cast<float>(score - 5) / 20;
    } else if (score >= 26) {
        wanted = 1;
    }
    if (wanted != speed_) {
        speed_ = wanted;
        ApplySpeed();
    }
}

void GamePlayScript::Freeze() {
    // The clock is not stopped: the run halts because EachFrame returns while isPaused_ is set,
    // the animator stands at speed 0 and the tweens are paused. Unfreeze brings back the run's own
    // speed.
    Time::SetScale(1);
    if (characterAnimator_) characterAnimator_->speed = 0;
    Tweens::PauseAll();
}

void GamePlayScript::Unfreeze() {
    ApplySpeed();
    Tweens::PlayAll();
}

void GamePlayScript::PauseGameplay() {
    Log::Info("zivozu: GamePlayScript pauseGameplay");
    if (tutorialMode_ || isPaused_) return;
    FadeMusicFrequency(false, 0.5f);
    PlaySound("Pause", 0.5f);
    isPaused_ = true;
    Freeze();
}

void GamePlayScript::ResumeGameplay() {
    Log::Info("zivozu: resumegameplay");
    if (tutorialMode_ || !isPaused_) return;
    FadeMusicFrequency(true, 0.5f);
    isPaused_ = false;
    Unfreeze();
}

bool GamePlayScript::CanAutoPauseGame() const {
    return !tutorialMode_ && !isPaused_ && gameStarted_ && !isDead_ && !gameOver_;
}

void GamePlayScript::GameIsOver() {
    // The fall check and the delayed end of a squash both lead here; the flag lets the first one
    // through and stops the second.
    if (gameOver_) return;
    PlaySound("Continue", 0.3f);
    FadeMusicFrequency(false, 0.5f);
    if (tutorialMode_) {
        RetryTutorial();
    } else if (hasContinued_ || lastWalkedSegment_ <= 2) {
        host->EndGame();
    } else {
        host->PromptContinue();
    }
    gameOver_ = true;
    Log::Info("zivozu: gameover2");
}

// Puts the hero above a segment with his death undone. gameOver_ is left as it is, so after a
// finished run he hangs there until Resume clears it.
void GamePlayScript::RestorePlayerOnTrack(int restoreSegment) {
    Log::Info("zivozu: RestorePlayerOnTrack");
    FadeMusicFrequency(true, 4);
    boulder->flagSpeedBox = 0;
    if (tutorialMode_) host->ResumeTutorial();
    if (IsOnFire()) {
        // The signal is reported just when he was burning, so the flame is checked before it is
        // put out.
        bodyFire_->SetActive(false);
        host->ReportAchievementSignal("continueOnFire", 1);
    }
    if (restoreSegment < 0) restoreSegment = lastWalkedSegment_;
    // Segment numbers count from the start of the track while LevelSegments holds the part still
    // kept: number 12 with an offset of 10 is index 2. A segment that is no longer there is
    // replaced by the middle one.
    int index = restoreSegment - track->SegmentOffset();
    if (!track->IsSegmentInBound(index)) index = static_cast<int>(track->LevelSegments.size()) / 2;
    LevelSegment& segment = *track->LevelSegments.at(index);
    hero_.goingRight = segment.GoingRight;
    if (!tutorialMode_) {
        // The landing segment and the one after it are made easier, except in the tutorial.
        track->MakeSegmentEasy(segment);
        if (track->IsSegmentInBound(index + 1)) track->MakeSegmentEasy(*track->LevelSegments[index + 1]);
    }
    turnTween_.Kill();
    // A delayed end from the old death must not strike the revived hero.
    pendingStep_.Kill();
    Log::Info(Format("zivozu: RestorePlayerOnTrack p=({0},{1})", hero_.position.x, hero_.position.z));
    // He starts 3.5 above the segment with no vertical speed and both jump flags cleared, so he
    // drops onto the track once the run resumes.
    hero_.position = segment.StartPosition + Vec3(0, 3.5f, 0);
    hero_.touchGround = false;
    hero_.wasOut = false;
    hero_.vSpeed = 0;
    hero_.inJump = false;
    hero_.hasDoubleJumped = false;
    hero_.currentBlock = {};
    isDead_ = isSquashed_ = false;
    currentSegment_ = segment.Number;
    hasContinued_ = true;
    fireBall->Hide();
    if (MainCharacter) {
        MainCharacter->SetLocalPosition(hero_.position);
        MainCharacter->SetLocalEuler({0, HeadingYaw(hero_.goingRight), 0});
    }
    StandHeroUp();
    camera->PutBack(hero_.position, currentSegment_);
    if (characterAnimator_) {
        characterAnimator_->SetBool("IsSquashed", false);
        characterAnimator_->SetBool("TouchGround", false);
        characterAnimator_->SetBool("IsDead", false);
        characterAnimator_->SetFloat("YVel", 0);
        characterAnimator_->Play("Bramm_Respawn");
    }
}

void GamePlayScript::Resume() {
    Log::Info("zivozu: resume");
    gameOver_ = false;
    // KillPlayer set the time scale to 1, so the run's own speed has to be put back.
    ApplySpeed();
    const LevelSegment* segment = track->Segment(currentSegment_);
    if (segment) {
        boulder->DropIn(segment->StartPosition, [this] {
            if (tutorialMode_) return;
            camera->Shake({.seconds = 0.3f, .strength = 0.25f, .vibrato = 20, .randomness = 90});
            PlaySound("BoulderFalls");
        });
    }
    if (characterAnimator_) characterAnimator_->Play("Bramm_Run");
}

void GamePlayScript::ResetCharacterAnimation() {
    if (characterAnimator_ && characterAnimator_->GetBool("IsSquashed"))
        characterAnimator_->SetBool("IsSquashed", false);
}

void GamePlayScript::RefreeshBGLight() { backgrounds->RefreeshBGLight(); }

void GamePlayScript::FadeMusicFrequency(bool inGame, float duration) {
    // One fade at a time: an older one would pull the cutoff towards its own goal. At 0 hertz a
    // high-pass lets the whole music through, while the closed value takes out the low tones.
    musicFilterTween_.Kill();
    if (!MusicHighPass) return;
    musicFilterTween_ =
        TweenField(MusicHighPass, MusicHighPass->cutoffHertz, inGame ? 0.0f : kMusicCutOffOffTrack, duration);
}

void GamePlayScript::PlaySound(std::string_view soundName, float volume, float pitch) {
    // A sound is a child of SoundsRoot, found by name. A missing one is logged and skipped, so a
    // wrong name does not stop the game.
    const Ref<Object> child = SoundsRoot ? SoundsRoot->FindChild(soundName) : Ref<Object>();
    const Ref<AudioSource> source = child ? child->Get<AudioSource>() : Ref<AudioSource>();
    if (!source) {
        Log::Warning("Cannot find sound " + std::string(soundName));
        return;
    }
    source->volume = volume;
    source->pitch = pitch;
    // One source serves one name, so a sound that is still playing is cut off and starts again
    // with the new volume and pitch.
    source->Stop();
    source->Play();
}

void GamePlayScript::UpdateScores() { host->UpdateScores(); }

}  // namespace runner
