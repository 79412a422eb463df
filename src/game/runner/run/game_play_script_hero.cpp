// The frame of a run: the tap, the hero's movement, the ground under him, and what he runs into.
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/display.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tween/transform_tweens.h"
#include "game/runner/run/boulder_chase.h"
#include "game/runner/run/fire_ball.h"
#include "game/runner/run/follow_camera.h"
#include "game/runner/run/game_play_script.h"
#include "game/runner/run/run_host.h"
#include "game/runner/track/backgrounds.h"
#include "game/runner/track/block_script.h"
#include "game/runner/track/track.h"

namespace runner {

namespace {

constexpr float kPauseBand = 0.85f;    // taps above this share of the screen are for the pause button
constexpr float kTutorialBand = 0.5f;  // in the tutorial, only the lower half counts
constexpr float kFallenOff = -0.15f;   // below the screen by this share of it, the hero is lost
// Counted in blocks, not segments, since segments differ in length.
constexpr int kBlocksKeptBehind = 26;
constexpr int kSegmentsInViewAhead = 3;

// The part of a character that its own little motions move, apart from the run's.
Ref<Object> ModelOf(const Ref<Object>& hero) { return hero ? hero->FindChild("Model") : Ref<Object>(); }

// The script may sit above or below the object that carries the collider, so both ways are
// searched. An empty handle means that the ray hit something other than the track.
BlockHandle BlockOf(const Collider& collider) {
    if (Ref<BlockScript> script = collider.object.GetInParents<BlockScript>()) return script->Block;
    if (Ref<BlockScript> script = collider.object.GetInChildren<BlockScript>()) return script->Block;
    return {};
}

}  // namespace

void GamePlayScript::EachFrame() {
    // Runs before the pause check, so the fog is kept up while the game is paused or over.
    backgrounds->Refresh(FogHeight());
    if (isPaused_) return;
    if (tutorialMode_ || leavingTutorialZone_) ComputeTutorialSlowDown();
    // Ahead of the gameOver_ check, so a ball in flight finishes its way after the run has ended.
    fireBall->Fly(Time::Delta());
    if (gameOver_) return;

    // Handled before the tutorial's wait is checked, because the tap is what ends that wait.
    if (WasTapped() && !isDead_) HandleTap();
    if (isTutorialPaused_) return;

    CheckTutorialPrompts();
    // Checked a second time because the prompts may just have stopped the run. The figure is still
    // set to the hero's position before the frame is left.
    if (isTutorialPaused_) {
        MainCharacter->SetLocalPosition(hero_.position);
        return;
    }
    const Vec3 before = hero_.position;
    if (!isSquashed_) {
        // A dead hero who was not squashed goes on moving, with the last argument telling Advance
        // that he is dead. That carries the knocked-back hop off the track.
        hero_.Advance(tuning, Time::Delta(), !isDead_);
        TrainSpeed();
    }
    if (!isDead_) {
        FollowGround();
        TriggerFallingBlocks(before);
    }
    CollideAndCollect();
    MainCharacter->SetLocalPosition(hero_.position);

    // Both a missed step and a knocked-back death end here, when the hero has sunk 15 percent of
    // the screen height below its lower edge.
    if (camera->ToViewport(hero_.position).y < kFallenOff) {
        camera->Shake({.seconds = 0.2f, .strength = 0.4f, .vibrato = 20, .randomness = 90, .fadeOut = false});
        GameIsOver();
        return;
    }
    camera->UpdateCameraPos(hero_.position, currentSegment_);
    UpdateAnimator();
}

// The stone of the blocks in view begins at their origin; the lowest of the hero's segment and of those that show ahead
// of him sets where the fog below the track begins, so that the steps down ahead keep their bricks.
float GamePlayScript::FogHeight() const {
    std::optional<float> lowest;
    for (int number = currentSegment_; number <= currentSegment_ + kSegmentsInViewAhead; ++number) {
        if (const LevelSegment* segment = track->Segment(number)) {
            lowest = std::min(lowest.value_or(segment->StartPosition.y), segment->StartPosition.y);
        }
    }
    // If none of these segments is there, the height of the track's start stands in.
    return lowest.value_or(Track::kStart.y);
}

// A key other than Escape (the back key) is a tap wherever the pointer rests: it presses no button, so only a
// finger or a click is kept out of the pause button's band and, in the tutorial, out of the upper half.
bool GamePlayScript::WasTapped() const {
    if (Input::AnyKeyPressed() && !Input::KeyPressed(Key::Escape)) return true;
    if (!Input::PointerPressed()) return false;
    const float y = Input::PointerPosition().y;
    const float height = static_cast<float>(Display::Height());
    // Heights count from the bottom: on a screen 1000 high, a press at 850 counts and one at 900
    // does not; in the tutorial the limit is 500.
    return y <= kPauseBand * height && (!tutorialMode_ || y <= kTutorialBand * height);
}

// One tap serves two moves. CanTurn decides which, and in the tutorial a tap that does not fit the
// current step is ignored.
void GamePlayScript::HandleTap() {
    const bool turns = hero_.CanTurn();
    if (tutorialMode_ && !(turns ? TutorialAllowsTurn() : TutorialAllowsJump())) return;
    if (turns) {
        Turn();
    } else {
        Jump();
    }
}

void GamePlayScript::Turn() {
    if (tutorialMode_) NoteTutorialTurn();
    TutorialResume();
    PlaySound("Turn", 0.9f, 1.2f);
    hero_.Turn();
    // Comes after the hero's own turn, because it aims the figure at the heading he has now.
    FaceHeading(0.15f);
    LevelSegment& segment = *hero_.currentBlock.segment;
    track->LightTurn(segment);
    if (const Ref<Object> model = ModelOf(MainCharacter)) {
        // A little hop into the new direction.
        TweenMoveBy(*model, {0, 0.3f, 0}, 0.08f).WithEase(Ease::OutQuad).Loops(2, LoopStyle::BackAndForth);
    }
    // Turns before he has walked past segment 0 earn nothing.
    if (lastWalkedSegment_ >= 1) {
        host->ReportAchievementSignal("turnCorner", 1);
        if (IsOnFire()) host->UpdateMission("turnsfire", 1);
        // The mark stays with the segment, so a corner taken again after a continue gives no
        // second point.
        if (!segment.PointCounted) {
            host->SetScore(host->Score() + 1);
            UpdateScores();
            segment.PointCounted = true;
        }
    }
}

void GamePlayScript::Jump() {
    if (tutorialMode_) NoteTutorialJump();
    TutorialResume();
    const bool grounded = hero_.touchGround;
    // Taken before the leap and just from the ground, so a double jump is measured from where the
    // first one began.
    if (grounded) jumpStartPos_ = hero_.position;
    switch (hero_.TryJump(tuning)) {
        case HeroMotion::Leap::Jump:
            Squash(0.9f, 1.1f, 0.15f);
            PlaySound("Jump", 0.35f, 0.8f);
            break;
        case HeroMotion::Leap::DoubleJump:
            Squash(0.9f, 1.1f, 0.15f);
            PlaySound("Jump", 0.35f, 1);
            if (const Ref<Object> model = ModelOf(MainCharacter)) {
                // A somersault marks the second jump.
                Tweens::Kill(*model);
                // Stopping the earlier tweens can leave the model in mid-hop or half turned, so it
                // is set straight before it spins.
                model->SetLocalPosition({});
                model->SetLocalRotation({});
                TweenTurnBy(*model, {360, 0, 0}, 0.45f).WithEase(Ease::OutQuad);
            }
            break;
        case HeroMotion::Leap::None: break;
    }
}

void GamePlayScript::FaceHeading(float seconds) {
    turnTween_.Kill();
    if (!MainCharacter) return;
    turnTween_ =
        TweenLocalRotation(*MainCharacter, Vec3(0, HeadingYaw(hero_.goingRight), 0), seconds).WithEase(Ease::OutQuad);
}

std::optional<Ground> GamePlayScript::ProbeGround(Vec3 feet) const {
    // The ray starts above the feet, so that ground level with them or slightly higher is still
    // hit. It is cast in world space, and the height found is turned back into the run's local
    // space, where the hero moves.
    const Vec3 from = object.ToWorld(feet + Vec3(0, HeroMotion::kProbeHeight, 0));
    const auto hit = Physics::Raycast({from, -kUp});
    if (!hit) return std::nullopt;
    const BlockHandle block = BlockOf(*hit->collider);
    if (!block) return std::nullopt;
    const Object& placed = block->AssociatedBlock ? *block->AssociatedBlock : hit->collider->object;
    return Ground{.block = block, .height = object.ToLocal(hit->point).y, .blockPosition = placed.LocalPosition()};
}

// Takes the hero from the ground under him to all that depends on it: landing, change of segment,
// upkeep of the track, hazards. Over a gap it stops after Meet, so lastBlock_ still holds the
// block he left.
void GamePlayScript::FollowGround() {
    const std::optional<Ground> ground = ProbeGround(hero_.position);
    const BlockHandle previous = hero_.currentBlock;
    const bool wasOnGround = hero_.touchGround;
    if (!ground) {
        hero_.Meet(ground);
        return;
    }
    const Vec3 takeOff = jumpStartPos_;
    // Meet answers true on a landing. The take-off point was copied above, and moving it here lets
    // the next leap or fall be measured from this spot.
    if (hero_.Meet(ground)) {
        Squash(1.15f, 0.85f, 0.15f);
        if (Distance(hero_.position, takeOff) > 10) host->UpdateMission("longjump", 1);
        jumpStartPos_ = hero_.position;
        if (ground->block->Type == BlockType::slow) {
            WadeInto(*ground->block);
        } else {
            PlaySound("Land", 0.2f);
        }
    }
    // Compared with lastBlock_, which survives a gap, so a segment reached by a jump is noticed
    // too. On a fresh track it is empty, and the first block counts as no change.
    if (lastBlock_ && lastBlock_.segment != ground->block.segment) {
        lastWalkedSegment_ = ground->block.segment->Number;
        // Set early for EnterSegment, which compares the new block with lastBlock_, still the old
        // one. Going from segment 4 to 5, lastWalkedSegment_ becomes 5 and the passes of 4 are
        // counted.
        hero_.currentBlock = ground->block;
        EnterSegment(*lastBlock_.segment);
    }
    // Covers walking into slow ground from the block before. Landing on it was dealt with above,
    // and wasOnGround keeps that case from counting twice.
    if (ground->block != lastBlock_ && ground->block->Type == BlockType::slow && wasOnGround && hero_.touchGround &&
        previous) {
        WadeInto(*ground->block);
    }
    hero_.currentBlock = ground->block;
    lastBlock_ = ground->block;

    // Upkeep: the track behind goes, the track ahead comes.
    int index = ground->block.segment->Number - track->SegmentOffset();
    int behind = 0;
    for (int k = 0; k < index; ++k) behind += track->LevelSegments[k]->Count();
    // Segments of 10, 9 and 8 blocks behind him add up to 27, so the first one goes and the path
    // grows. At most one is removed per frame.
    if (behind >= kBlocksKeptBehind) {
        track->RemoveFirstSegment();
        track->ExtendPath(50, 2, 5);
    }
    const int number = ground->block.segment->Number;
    // Must stand before currentSegment_ is updated: the comparison holds for the one frame in
    // which he enters a later segment, so the ball is launched once.
    if (number > currentSegment_ && ground->block.segment->HasFireBall) TriggerFireBall(*ground->block.segment);
    currentSegment_ = number;
    CheckHazards(ground->block);
    // Set anew on each frame with ground under him, and off while he is in the air above slow
    // ground.
    hero_.quickSand = ground->block->Type == BlockType::slow && hero_.touchGround;
}

void GamePlayScript::WadeInto(const LevelBlock& block) {
    const bool ice = block.BG == kSnowBG;
    PlaySound(ice ? "WalkIce" : "WalkSwamp", 0.3f);
    host->UpdateMission(ice ? "ice" : "quicksand", 1);
}

void GamePlayScript::EnterSegment(const LevelSegment& left) {
    // The background unlocked is the one he has just left behind, not the one he enters.
    if (hero_.currentBlock && lastBlock_->BG != hero_.currentBlock->BG) UnlockBackground(lastBlock_->BG);
    CountPasses(left);
}

void GamePlayScript::CollideAndCollect() {
    const int w = lastWalkedSegment_ - track->SegmentOffset();
    const int count = static_cast<int>(track->LevelSegments.size());
    // Nothing is done on the first segment kept or when the last walked one lies outside the list.
    if (w < 1 || w >= count) return;
    LevelSegment& segment = *track->LevelSegments[w];
    // A dead hero no longer bumps into blocks, though coins in his reach are still collected
    // below.
    if (!isDead_) {
        for (const LevelBlock& block : segment.Blocks) {
            if (block.AssociatedBlock) {
                hero_.LatteralCollideOnBlock(segment, block, block.AssociatedBlock->LocalPosition());
            }
        }
    }
    CollectCoins(segment);
    if (w + 1 < count) {
        LevelSegment& next = *track->LevelSegments[w + 1];
        // The next segment's first block adjoins this one, so he can run into its side before he
        // has set foot there.
        if (!next.Blocks.empty() && next.Blocks[0].AssociatedBlock && !isDead_) {
            hero_.LatteralCollideOnBlock(segment, next.Blocks[0], next.Blocks[0].AssociatedBlock->LocalPosition());
        }
        CollectCoins(next);
    }
}

void GamePlayScript::Squash(float xScale, float yScale, float squashDuration) {
    squashSeq_.Kill();
    if (!MainCharacter) return;
    Object& hero = *MainCharacter;
    const Vec3 original = characterOriginalScale_;
    // Starts from the original scale, as a squash cut short by the kill above may have left him
    // stretched or flattened.
    hero.SetLocalScale(original);
    Tween sequence = Tween::Sequence(this);
    sequence.Append(
        TweenScale(hero, Vec3(original.x * xScale, original.y * yScale, original.z * xScale), squashDuration)
            .WithEase(Ease::OutQuad));
    sequence.Append(TweenScale(hero, original, squashDuration).WithEase(Ease::OutBounce));
    squashSeq_ = sequence;
}

void GamePlayScript::UpdateAnimator() {
    if (!characterAnimator_) return;
    characterAnimator_->SetBool("TouchGround", hero_.touchGround);
    characterAnimator_->SetFloat("YVel", hero_.vSpeed);
    // The two deaths exclude each other for the animator: a squashed hero does not report IsDead.
    characterAnimator_->SetBool("IsDead", isDead_ && !isSquashed_);
    characterAnimator_->SetBool("IsSquashed", isSquashed_);
    characterAnimator_->SetFloat("RunSpeed", hero_.quickSand ? 2 : 1);
}

}  // namespace runner
