/*
 * Moves the boulder along the track as a chain of tweened hops. UpdateBoulder finds the block
 * beneath it, walks on to the next block fit to land on, asks Pace for the time factor and starts
 * a hop whose end calls UpdateBoulder again. StartAfter and DropIn enter the same chain after a
 * wait or a fall. BoulderTween holds the step in progress and is killed before another starts, so
 * that two chains don't drive the boulder at once. When no target is found, the chain stops until
 * it is called again.
 */
#include "game/runner/run/boulder_chase.h"

#include <optional>

#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "game/runner/track/block_script.h"
#include "game/runner/track/track.h"

namespace runner {

namespace {

constexpr float kProbe = 10;

// Other types, and blocks with a cactus, are passed over, which makes the hop longer by one block
// each.
bool IsTarget(const LevelBlock& block) {
    if (block.Cactus) return false;
    switch (block.Type) {
        case BlockType::turnBlock:
        case BlockType::block:
        case BlockType::spikes:
        case BlockType::slow: return true;
        default: return false;
    }
}

void LogPace(std::string_view from, float step, float gap) {
    Log::Info(Format("zivozu: change speed box {0}:{1} dis={2})", from, step, gap));
}

}  // namespace

bool BoulderChase::IsShown() const { return Boulder && Boulder->IsActiveSelf(); }

void BoulderChase::Hide() {
    // Killed first, since a hop that ran on would end in UpdateBoulder, which shows the boulder
    // again.
    BoulderTween.Kill();
    if (Boulder) Boulder->SetActive(false);
}

void BoulderChase::StartAfter(float seconds) {
    BoulderTween.Kill();
    BoulderTween = Tween::Sequence(this).AppendWait(seconds).AppendCall([this] { UpdateBoulder(); });
}

// The result is multiplied into the hop's duration, so a larger value makes the boulder slower:
// 3.6 when it is close, 3.3 when it is far behind. The limits for entering and leaving a state
// differ, which keeps the pace from flickering. From state 0 a gap of 7 gives 3.5 and state 2; a
// gap of 10 then still gives 3.5, though state 0 would have answered 3.4.
float BoulderChase::Pace(float gap) {
    // A boulder level with the hero or past him, or a finished run, gets the middle pace and
    // leaves the state as it was.
    if (gap <= 1 || (runIsOver && runIsOver())) return 3.4f;
    switch (flagSpeedBox) {
        case 0:
            if (gap <= 6) {
                flagSpeedBox = 1;
                LogPace("0->1", 3.6f, gap);
                return 3.6f;
            }
            if (gap <= 8) {
                flagSpeedBox = 2;
                LogPace("0->1", 3.5f, gap);
                return 3.5f;
            }
            if (gap < 30) return 3.4f;
            flagSpeedBox = 3;
            LogPace("0->2", 3.3f, gap);
            return 3.3f;
        case 1:
            if (gap < 8) return 3.6f;
            flagSpeedBox = 2;
            LogPace("1->0", 3.5f, gap);
            return 3.5f;
        case 2:
            if (gap <= 6) {
                flagSpeedBox = 1;
                LogPace("0->1", 3.6f, gap);
                return 3.6f;
            }
            if (gap < 11) return 3.5f;
            flagSpeedBox = 0;
            LogPace("1->0", 3.4f, gap);
            return 3.4f;
        default:
            if (gap >= 13.6f) return 3.3f;
            flagSpeedBox = 0;
            LogPace("2->0", 3.4f, gap);
            return 3.4f;
    }
}

void BoulderChase::UpdateBoulder() {
    if (!Boulder) return;
    Object& boulder = *Boulder;
    boulder.SetActive(true);
    const Object& node = track->object;
    const auto& segments = track->LevelSegments;
    if (segments.empty()) return;

    // The block beneath it.
    BlockHandle from;
    const Vec3 at = boulder.LocalPosition();
    // The ray starts 10 above the boulder and points down. The collider may sit below or above the
    // object with the BlockScript, so parents are searched first, then children.
    if (auto hit = Physics::Raycast({node.ToWorld(at + Vec3(0, kProbe, 0)), -kUp})) {
        if (Ref<BlockScript> script = hit->collider->object.GetInParents<BlockScript>()) from = script->Block;
        if (!from) {
            if (Ref<BlockScript> below = hit->collider->object.GetInChildren<BlockScript>()) from = below->Block;
        }
    }
    int segmentIndex = 0;
    int blockIndex = 0;
    if (from) {
        const auto found = std::ranges::find_if(segments, [&](const auto& each) { return each == from.segment; });
        if (found == segments.end()) return;
        segmentIndex = static_cast<int>(found - segments.begin());
        blockIndex = from.index;
    } else {
        // With no block beneath, the boulder is either before the track or past its end. Nearer to
        // the first start it may roll on; otherwise the chase stops.
        const float toFirst = Distance(at, segments.front()->StartPosition);
        const float toLast = Distance(at, segments.back()->EndPosition);
        if (toFirst >= toLast) return;
        blockIndex = -1;  // the first step lands on the first block
    }

    // The next block that it can rest on, and how many steps away.
    int j = 0;
    const LevelBlock* target = nullptr;
    while (!target) {
        ++j;
        ++blockIndex;
        // A loop rather than a test, so that empty segments are skipped. From block 5 of a segment
        // of 6, the next step lands on block 0 of the following one with j still 1.
        while (blockIndex >= segments[segmentIndex]->Count()) {
            blockIndex = 0;
            if (++segmentIndex >= static_cast<int>(segments.size())) return;  // out of track
        }
        const LevelBlock& block = segments[segmentIndex]->Blocks[blockIndex];
        if (IsTarget(block) && block.AssociatedBlock) target = &block;
    }

    const Vec3 hero = heroPosition ? heroPosition() : Vec3();
    // Progress along x and z added up, with height left out; it is negative once the boulder is
    // ahead. A hero at x 12, z 5 and a boulder at x 6, z 3 give 8.
    const float gap = (hero.x - at.x) + (hero.z - at.z);
    const float step = Pace(gap);

    // At a pace of 3.4 and a speed of 10, a hop over two blocks takes 0.68 seconds.
    const float duration = step * static_cast<float>(j) / playerSpeed;
    const float half = duration / 2;
    const Vec3 t = target->AssociatedBlock->LocalPosition();
    const float rest = t.y + 5;
    // The peak lies j above the midpoint of the two heights, so longer hops rise higher: from 5 to
    // 5 over two blocks it is 7.
    const float top = (at.y + rest) / 2 + (j == 1 ? 1.0f : static_cast<float>(j));

    BoulderTween.Kill();
    Tween hop = Tween::Sequence(this);
    hop.Insert(0, TweenLocalPosition(boulder, TweenAxis::X, t.x, duration).WithEase(Ease::Linear));
    hop.Insert(0, TweenLocalPosition(boulder, TweenAxis::Z, t.z, duration).WithEase(Ease::Linear));
    hop.Insert(0,
               TweenLocalPosition(boulder, TweenAxis::Y, top, half).WithEase(j == 1 ? Ease::InOutSine : Ease::OutQuad));
    hop.Insert(half,
               TweenLocalPosition(boulder, TweenAxis::Y, rest, half).WithEase(j == 1 ? Ease::InOutSine : Ease::InQuad));
    const bool alongZ = t.z - at.z > t.x - at.x;
    const Vec3 quarter = alongZ ? Vec3(90, 0, 0) : Vec3(0, 0, -90);
    // One quarter turn for each block covered, end to end. Three blocks in 0.9 seconds start their
    // turns at 0, 0.3 and 0.6.
    for (int k = 0; k < j; ++k) {
        hop.Insert(
            static_cast<float>(k) * duration / static_cast<float>(j),
            TweenTurnBy(boulder, quarter, duration / static_cast<float>(j), TweenSpace::World).WithEase(Ease::Linear));
    }
    hop.OnComplete([this] { UpdateBoulder(); });
    BoulderTween = hop;
}

// Needs Boulder to be set. The fall takes a second, from 30 above the start to 4 above it, while
// the random tilt straightens out. The landed call comes at 0.98, before the end of the fall
// starts the next hop.
void BoulderChase::DropIn(Vec3 segmentStart, Action landed) {
    BoulderTween.Kill();
    Object& boulder = *Boulder;
    boulder.SetLocalPosition(segmentStart + Vec3(0, 30, 0));
    boulder.SetLocalEuler({Random::Range(-20.0f, 20.0f), Random::Range(-20.0f, 20.0f), Random::Range(-20.0f, 20.0f)});
    boulder.SetActive(true);
    Tween drop = Tween::Sequence(this);
    drop.Append(TweenLocalPosition(boulder, TweenAxis::Y, segmentStart.y + 4, 1).WithEase(Ease::InQuad));
    drop.Insert(0, TweenLocalRotation(boulder, Quat(), 1));
    drop.InsertCall(0.98f, std::move(landed));
    drop.OnComplete([this] { UpdateBoulder(); });
    BoulderTween = drop;
}

}  // namespace runner
