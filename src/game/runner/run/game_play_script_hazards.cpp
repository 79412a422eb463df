// What kills the hero, and what he picks up and passes on the way.
#include <cmath>

#include "base/log.h"
#include "base/random.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tween/transform_tweens.h"
#include "game/runner/hero/character_script.h"
#include "game/runner/run/boulder_chase.h"
#include "game/runner/run/fire_ball.h"
#include "game/runner/run/follow_camera.h"
#include "game/runner/run/game_play_script.h"
#include "game/runner/run/run_host.h"
#include "game/runner/track/backgrounds.h"
#include "game/runner/track/coin.h"
#include "game/runner/track/track.h"

namespace runner {

namespace {

constexpr float kSquashedEnd = 2;  // seconds from a squash to the end of the run
// Measured along x plus along z, with height left out.
constexpr float kFallingReach = 18;

}  // namespace

// Called by FollowGround for a living hero with a block under him, so the block is valid and its
// segment can be searched for saws and cacti.
void GamePlayScript::CheckHazards(const BlockHandle& block) {
    const Vec3 p = hero_.position;
    // Touching the ground is required, so a hero who jumps across the block passes unharmed.
    if (block->Type == BlockType::spikes && hero_.touchGround) {
        if (block->BG == kFireBG) {
            CatchFire();
            PlaySound("CatchFire");
        } else {
            block->RaiseSpikes();
            PlaySound("Spikes", 1, 1.2f);
        }
        KillPlayer(false);
    }
    if (boulder->IsShown()) {
        const Vec3 b = boulder->Boulder->LocalPosition();
        // The reach is a diamond on the ground: offsets of 2 and 2 add up to 4 and hit, 3 and 3
        // add up to 6 and miss. The height limit is much looser.
        if (std::abs(b.x - p.x) + std::abs(b.z - p.z) < 5 && std::abs(b.y - p.y) < 15) {
            PlaySound("Squashed");
            // On the ground he is flattened; in the air he is knocked off the track instead.
            KillPlayer(hero_.touchGround);
        }
    }
    for (const Ref<Object>& saw : block.segment->Saws) {
        // Within a distance of 1; the square of 1 is 1, so no root is needed.
        if (saw && LengthSquared(saw->LocalPosition() - p) < 1) {
            KillPlayer(false);
            PlaySound("Saw");
            host->UpdateMission("die_saw", 1);
        }
    }
    for (const Ref<Object>& cactus : block.segment->Cactus) {
        if (!cactus) continue;
        const Vec3 d = cactus->LocalPosition() - p;
        // The factor 4 under the root doubles the sideways offsets, so the zone is tall and
        // narrow: it reaches 1.25 sideways but 2.5 up and down.
        if (std::sqrt(4 * d.x * d.x + d.y * d.y + 4 * d.z * d.z) < 2.5f) {
            KillPlayer(false);
            PlaySound("Cactus");
            host->UpdateMission("die_cactus", 1);
        }
    }
    if (fireBall->IsShown()) {
        const Vec3 d = fireBall->Position() - p;
        if (std::abs(d.x) + std::abs(d.z) + std::abs(d.y) < 2) {
            KillPlayer(false);
            CatchFire();
            host->UpdateMission("die_fireball", 1);
            PlaySound("FireballHit");
        }
    }
}

// Death takes one of two ways to GameIsOver. A squashed hero lies still and a timer ends the run;
// otherwise no timer is set, and EachFrame keeps moving him until he has dropped below the screen.
void GamePlayScript::KillPlayer(bool squash) {
    Log::Info("zivozu: killPlayer");
    isDead_ = true;
    isSquashed_ = squash;
    // Ends a beginner's slowdown, so the death plays at normal speed.
    Time::SetScale(1);
    camera->Shake({.seconds = 0.2f, .strength = 0.4f, .vibrato = 20, .randomness = 90, .fadeOut = false});
    const Ref<CharacterScript> character = MainCharacter ? MainCharacter->Get<CharacterScript>() : nullptr;
    PlaySound("Scream", 0.2f, character ? character->VoicePitch : 1);
    if (squash) {
        pendingStep_.Kill();
        pendingStep_ = Tween::DelayedCall(this, kSquashedEnd, [this] { GameIsOver(); });
        // Up to 20 degrees to either side of his heading, so he does not lie the same way each
        // time.
        const float yaw = Random::Range(-20.0f, 20.0f) + HeadingYaw(hero_.goingRight);
        // A turn still under way would rotate him out of this yaw.
        turnTween_.Kill();
        if (MainCharacter) {
            Object& hero = *MainCharacter;
            hero.SetLocalEuler({0, yaw, 0});
            // Flattened under the stone.
            squashSeq_.Kill();
            squashSeq_ =
                TweenScale(hero, characterOriginalScale_ * Vec3(1.35f, 0.18f, 1.35f), 0.12f).WithEase(Ease::OutBack);
        }
        host->UpdateMission("die_squashed", 1);
        return;
    }
    // Knocked back: a hop the other way, off the track.
    hero_.goingRight = !hero_.goingRight;
    // The figure is turned after goingRight has changed, because FaceHeading reads the heading
    // from it.
    hero_.vSpeed = tuning.JumpSpeed;
    FaceHeading(1);
    if (const Ref<Object> model = MainCharacter ? MainCharacter->FindChild("Model") : Ref<Object>()) {
        // One and a half turns backwards on the inner model, which leaves it upside down until
        // StandHeroUp sets it straight.
        TweenTurnBy(*model, {-540, 0, 0}, 1.2f).WithEase(Ease::OutQuad);
    }
}

void GamePlayScript::CatchFire() {
    // Already burning means no second count for the mission, so callers need not check.
    if (!bodyFire_ || bodyFire_->IsActiveSelf()) return;
    bodyFire_->SetActive(true);
    host->UpdateMission("catchfire", 1);
}

void GamePlayScript::TriggerFireBall(const LevelSegment& segment) {
    fireBall->Launch(segment);
    PlaySound("FireBall", 0.35f, 0.9f);
}

void GamePlayScript::TriggerFallingBlocks(Vec3 localPosition) {
    // Returning true drops a block from the list. That happens as it starts to fall, so it falls
    // once, and also when its object is gone.
    std::erase_if(track->FallingBlocks, [&](const BlockHandle& block) {
        const Ref<Object> placed = block->AssociatedBlock;
        if (!placed) return true;
        const Vec3 at = placed->LocalPosition();
        // Offsets of 10 and 7 add up to 17 and set the block off; 10 and 8 make 18 and do not.
        if (std::abs(at.x - localPosition.x) + std::abs(at.z - localPosition.z) >= kFallingReach) return false;
        PlaySound("BlockFalls");
        camera->Shake({.seconds = 0.5f, .strength = 0.2f, .vibrato = 20, .randomness = 90, .fadeOut = true});
        TweenShake(*placed, {.seconds = 0.3f, .strength = 0.3f, .vibrato = 10, .randomness = 90, .fadeOut = true});
        // The delay equals the length of the shake, so the block trembles first and then drops.
        TweenMoveBy(*placed, {0, -100, 0}, 1.5f).WithEase(Ease::InQuad).WithDelay(0.3f);
        return true;
    });
}

void GamePlayScript::CollectCoins(LevelSegment& segment) {
    bool taken = false;
    // Coins are measured from a point 1.5 above the hero's feet.
    const Vec3 body = hero_.position + Vec3(0, 1.5f, 0);
    for (const Ref<Object>& coin : segment.Coins) {
        if (!coin) continue;
        const Vec3 d = coin->LocalPosition() - body;
        // 0.49 is 0.7 squared, which stretches the reach sideways: about 1.79 along the ground,
        // but 1.25 in height.
        if (std::sqrt(0.49f * d.x * d.x + d.y * d.y + 0.49f * d.z * d.z) >= 1.25f) continue;
        if (Ref<Coin> script = coin->Get<Coin>()) script->SetCollected(true);
        host->AddCoin();
        host->ReportAchievementSignal("pickCoin", 1);
        host->UpdateMission("coins_char", 1, host->SelectedCharacter());
        host->UpdateMission("coins", 1);
        PlaySound("Coin", 0.5f);
        taken = true;
    }
    // Emptied after the loop, since clearing the list inside would break the iteration. A coin
    // stays within reach for several frames and would otherwise be counted again.
    if (taken) segment.Coins.clear();
}

// Tallies what the hero has put behind him, once he leaves the segment. Neighbouring saw blocks
// count as one obstacle, and so do moving ones: saw, saw, plain, saw gives 2. Spikes, lava and
// cacti are counted block by block.
void GamePlayScript::CountPasses(const LevelSegment& segment) {
    int saws = 0, movers = 0, lava = 0, spikes = 0, cacti = 0;
    for (int i = 0; i < segment.Count(); ++i) {
        const LevelBlock& block = segment.Blocks[i];
        const bool previousSaw = i > 0 && segment.Blocks[i - 1].HasSaw();
        const bool previousMover = i > 0 && segment.Blocks[i - 1].isMoving();
        if (block.HasSaw() && !previousSaw) ++saws;
        if (block.isMoving() && !previousMover) ++movers;
        if (block.Type == BlockType::spikes) ++(block.BG == kFireBG ? lava : spikes);
        if (block.Cactus) ++cacti;
    }
    if (saws > 0) {
        host->ReportAchievementSignal("passSaws", saws);
        host->UpdateMission("over_saws", saws);
    }
    if (movers > 0) host->ReportAchievementSignal("passMovingPlatform", movers);
    if (lava > 0) host->UpdateMission("over_lava", lava);
    if (spikes > 0) host->UpdateMission("over_spikes", spikes);
    if (cacti > 0) host->UpdateMission("over_cactus", cacti);
    if (segment.HasFireBall) {
        host->ReportAchievementSignal("passFireballs", 1);
        host->UpdateMission("over_fireball", 1);
    }
}

void GamePlayScript::UnlockBackground(int background) {
    host->AddBG(background);
    // Reports the total now unlocked, so the background has to be added to the host first.
    host->ReportAchievementSignal("unlockedBGs", static_cast<int>(host->UnlockedBGs().size()), true);
    host->UpdateMission("section", 1, "setting_" + std::to_string(background));
}

}  // namespace runner
