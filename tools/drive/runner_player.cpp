/*
 * Plays the runner by itself: each frame it looks about a second ahead, simulates what taps would
 * do, and taps when its plan says so. Act drives it, once per frame. Watch first measures how the
 * moving blocks and saws travel, Observe copies the run's state into a Sim, and Plan tries sets of
 * taps by handing that Sim to Play, which calls Step for each simulated frame. Simulated heroes
 * are copies, but Step uses the real scene's colliders, so it shifts the moving blocks for a
 * moment and must put them back.
 */
#include "drive/runner_player.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_feed.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "game/runner/run/fire_ball.h"
#include "game/runner/run/game_play_script.h"
#include "game/runner/track/block_script.h"
#include "game/runner/track/track.h"

namespace runner {

namespace {

// Plans, paces and horizons are all counted in frames of this length, so kHorizon is one second.
constexpr float kFrame = 1.0f / 60;
constexpr int kHorizon = 60;
constexpr int kSettle = 60;  // more frames, for a hero who is still in the air
constexpr int kLateTaps = 30;
constexpr int kAfterLastTap = 15;
constexpr int kSettledFrames = 3;
constexpr int kRoomyWindow = 6;      // frames
constexpr float kLatestTurn = 0.9f;  // past a corner's middle, with room for two frames more
// Seconds a saw takes from one end of its path to the other.
constexpr float kSawPass = 4;
constexpr float kFallen = 60;
constexpr Vec2 kTapPlace{360, 300};  // low, and above a banner

BlockHandle BlockOf(const Collider& collider) {
    if (Ref<BlockScript> script = collider.object.GetInParents<BlockScript>()) return script->Block;
    if (Ref<BlockScript> script = collider.object.GetInChildren<BlockScript>()) return script->Block;
    return {};
}

// The point at distance s along the path, which must not be empty. With legs of 3 and 4, s = 5
// spends 3 on the first leg and lands halfway along the second. A leg of no length is not divided
// by, and a path of one point gives that point.
Vec3 PointAt(const std::vector<Vec3>& path, float s) {
    for (size_t i = 1; i < path.size(); ++i) {
        const float leg = Distance(path[i - 1], path[i]);
        if (s <= leg || i + 1 == path.size()) return leg == 0 ? path[i] : Lerp(path[i - 1], path[i], s / leg);
        s -= leg;
    }
    return path.front();
}

// The reverse of PointAt: how far along the path its nearest place to the point lies. Each leg is
// tried with t held between 0 and 1, so the answer stays within the path. Where two legs are
// equally near, the earlier one wins.
float Project(const std::vector<Vec3>& path, Vec3 point) {
    float best = 0, bestDistance = 1e9f, start = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec3 leg = path[i] - path[i - 1];
        const float length = Length(leg);
        const float t = length == 0 ? 0 : Clamp(Dot(point - path[i - 1], leg) / (length * length), 0, 1);
        const float distance = Distance(point, path[i - 1] + leg * t);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = start + t * length;
        }
        start += length;
    }
    return best;
}

struct Window {
    int middle = -1;  // none
    int length = 0;
};

// The longest run of true, and its middle.
Window Longest(const std::vector<bool>& fine) {
    int best = -1, bestLength = 0;
    for (size_t a = 0; a < fine.size();) {
        if (!fine[a]) {
            ++a;
            continue;
        }
        size_t b = a;
        while (b + 1 < fine.size() && fine[b + 1]) ++b;
        const int length = static_cast<int>(b - a + 1);
        // The >= lets the later of two equally long runs win. Without any true the middle stays
        // -1, which callers test for.
        if (length >= bestLength) {
            bestLength = length;
            // A run from 1 to 3 gives 2; a run of even length gives the earlier of its two
            // middles, so 3 to 4 gives 3.
            best = static_cast<int>(a + (b - a) / 2);
        }
        a = b + 1;
    }
    return {best, bestLength};
}

int MiddleOfLongest(const std::vector<bool>& fine) { return Longest(fine).middle; }

}  // namespace

SurvivalPlayer::SurvivalPlayer(GamePlayScript& run) : run_(run) {}

// Builds the paths of all moving blocks and saws anew from the track, then compares each one's
// place with that of the call before. The difference is taken as the pace per frame, so this must
// run exactly once a frame.
void SurvivalPlayer::Watch() {
    std::vector<Shuttle> movers, saws;
    for (const auto& segment : run_.track->LevelSegments) {
        const Vec3 along = Heading(segment->GoingRight);
        Vec3 cursor = segment->StartPosition;
        std::vector<std::pair<int, Vec3>> pending;
        std::vector<Vec3> path;
        int sawRun = 0;
        // Ends a run of neighbouring saw blocks. The first run belongs to Saws[0], the second to
        // Saws[1] and so on, so sawRun moves on even when that saw is null; otherwise later saws
        // would get the wrong path.
        auto closeSaw = [&] {
            if (path.empty()) return;
            if (sawRun < static_cast<int>(segment->Saws.size()) && segment->Saws[sawRun]) {
                Shuttle saw{.object = segment->Saws[sawRun], .path = path};
                for (size_t i = 1; i < path.size(); ++i) saw.length += Distance(path[i - 1], path[i]);
                // Distance per frame: a path of 12 takes 240 frames, so the pace is 0.05. The way
                // it goes is settled below, in observe.
                saw.pace = saw.length / (kSawPass * 60);
                saws.push_back(std::move(saw));
            }
            ++sawRun;
            path.clear();
        };
        for (int i = 0; i < segment->Count(); ++i) {
            const LevelBlock& block = segment->Blocks[i];
            if (block.HasSaw()) {
                if (path.empty()) path.push_back(cursor - along * 1.5f + Vec3(0, 3.5f, 0));
                // One point beyond each block. The cursor sinks with the steps, so on stairs the
                // path bends down with them.
                path.push_back(cursor + along * 1.5f + Vec3(0, block.Type == BlockType::sawStairs ? 2.4f : 3.5f, 0));
            } else {
                closeSaw();
            }
            if (block.isMoving() && block.AssociatedBlock) pending.emplace_back(i, cursor);
            if (block.StepsDown()) cursor.y -= kStepDown;
            // A moving block travels over the gap after it, so its path is known only where the
            // gap closes. With one at block 0 and blocks 1 and 2 empty, that is at i = 2, and the
            // offset is two blocks along, plus any steps down on the way.
            if (!pending.empty() && (i == segment->Count() - 1 || !segment->Blocks[i + 1].IsEmpty())) {
                const Vec3 offset = cursor - pending.back().second;
                for (const auto& [index, base] : pending) {
                    movers.push_back({.object = segment->Blocks[index].AssociatedBlock,
                                      .path = {base, base + offset},
                                      .length = Length(offset)});
                }
                pending.clear();
            }
            cursor += along * kBlockSize;
        }
        closeSaw();
    }
    // Matches each shuttle to itself one frame earlier by its object. A saw's speed is known, so
    // only its direction is read from the movement; a moving block gets both from it, and keeps
    // its former pace while it stands still.
    auto observe = [](std::vector<Shuttle>& now, const std::vector<Shuttle>& before, bool paceKnown) {
        for (Shuttle& shuttle : now) {
            shuttle.position = Project(shuttle.path, shuttle.object->LocalPosition());
            const auto old = std::ranges::find_if(
                before, [&](const Shuttle& each) { return each.object.Get() == shuttle.object.Get(); });
            // Seen for the first time, so there is no movement to measure yet and it keeps the
            // pace it was built with.
            if (old == before.end()) continue;
            const float moved = shuttle.position - old->position;
            if (paceKnown) {
                if (std::abs(moved) > 1e-5f) shuttle.pace = std::copysign(shuttle.pace, moved);
            } else {
                shuttle.pace = std::abs(moved) > 1e-5f ? moved : old->pace;
            }
        }
    };
    observe(movers, movers_, false);
    observe(saws, saws_, true);
    movers_ = std::move(movers);
    saws_ = std::move(saws);
}

Vec3 SurvivalPlayer::Predict(const Shuttle& shuttle, int ahead) const {
    // Also keeps the period from being 0 in the fmod below.
    if (shuttle.length <= 0) return shuttle.path.front();
    const float period = 2 * shuttle.length;
    // Folds there and back into one period. With length 10, position 9 and pace 0.5, 4 frames
    // ahead gives 11, past the end, so 20 - 11 = 9 on the way back. fmod keeps the sign, so -1
    // becomes 19 and then 1.
    float s = std::fmod(shuttle.position + shuttle.pace * static_cast<float>(ahead), period);
    if (s < 0) s += period;
    if (s > shuttle.length) s = period - s;
    return PointAt(shuttle.path, s);
}

SurvivalPlayer::Sim SurvivalPlayer::Observe() const {
    Sim sim;
    sim.hero = run_.Hero();
    sim.lastBlock = run_.LastBlock();
    sim.lastWalkedSegment = run_.LastWalkedSegment();
    sim.currentSegment = run_.CurrentSegment();
    sim.groundHeight = sim.lastBlock && sim.lastBlock->AssociatedBlock ? sim.hero.position.y : sim.hero.position.y;
    if (run_.fireBall->IsShown()) {
        sim.ball = run_.fireBall->Position();
        sim.ballTravel = run_.fireBall->Travel();
    }
    sim.dead = run_.IsHeroDead();
    sim.grounded = grounded_;
    return sim;
}

// On the corner's block, past its middle or nearly, and there for a few frames: a tap a little early still turns, and
// does not jump.
bool SurvivalPlayer::AutoTurn(const Sim& sim) const {
    // Index 0, because a corner is the first block of its segment.
    if (!sim.hero.CanTurn() || sim.hero.currentBlock.index != 0 || sim.grounded < kSettledFrames) return false;
    const Vec3 start = sim.hero.currentBlock.segment->StartPosition;
    return Dot(sim.hero.position - start, Heading(sim.hero.goingRight)) >= -0.25f;
}

// Moves one simulated state on by one frame, where `ahead` counts frames from the present and
// tells Predict where things will be by then. The order matters: the hero moves first, then meets
// the ground, then the dangers there, then the sides of blocks.
void SurvivalPlayer::Step(Sim& sim, bool tap, int ahead) const {
    const HeroTuning& tuning = run_.tuning;
    if (sim.ball) *sim.ball += sim.ballTravel * kFrame;
    if (tap && !sim.dead) {
        if (sim.hero.CanTurn()) {
            sim.hero.Turn();
        } else {
            sim.hero.TryJump(tuning);
        }
    }
    sim.hero.Advance(tuning, kFrame, !sim.dead);
    // Comes before any moving block is shifted, so there is nothing to put back.
    if (sim.dead) return;

    // The movers where they will be, for the ray and the sides.
    std::vector<Vec3> kept;
    for (const Shuttle& mover : movers_) {
        // Same order as movers_, since the loop that puts them back goes by index.
        kept.push_back(mover.object->LocalPosition());
        mover.object->SetLocalPosition(Predict(mover, ahead));
    }
    const Object& node = run_.object;
    std::optional<Ground> ground;
    if (auto hit = Physics::Raycast({node.ToWorld(sim.hero.position + Vec3(0, HeroMotion::kProbeHeight, 0)), -kUp})) {
        const BlockHandle block = BlockOf(*hit->collider);
        if (block) {
            const Object& placed = block->AssociatedBlock ? *block->AssociatedBlock : hit->collider->object;
            // A falling block drops long before the hero comes, but the ray still finds it far below.
            const float drop = block->IsFalling() ? kFallen : 0;
            ground = Ground{.block = block,
                            .height = node.ToLocal(hit->point).y - drop,
                            .blockPosition = placed.LocalPosition() - Vec3(0, drop, 0)};
        }
    }
    sim.hero.Meet(ground);
    if (ground) {
        const LevelSegment& segment = *ground->block.segment;
        if (sim.lastBlock && sim.lastBlock.segment != ground->block.segment) sim.lastWalkedSegment = segment.Number;
        // Compared before currentSegment is updated, so the ball starts once, on the first step
        // into a new segment. It appears 15 beyond the segment's end and flies back towards the
        // hero.
        if (segment.Number > sim.currentSegment && segment.HasFireBall) {
            const Vec3 along = Heading(segment.GoingRight);
            sim.ball = segment.EndPosition + Vec3(0, 3.47f, 0) + along * 15.0f;
            sim.ballTravel = -along * run_.fireBall->FireBallSpeed;
        }
        sim.currentSegment = segment.Number;
        sim.lastBlock = ground->block;
        sim.hero.currentBlock = ground->block;
        // A falling block must not lower this height, or the test for a fall at the end of the
        // step would sink along with the hero.
        if (!ground->block->IsFalling()) sim.groundHeight = ground->height;
        const Vec3 p = sim.hero.position;
        const LevelBlock& block = *ground->block;
        if (block.Type == BlockType::spikes && sim.hero.touchGround) sim.dead = true;
        // Stays set for the rest of the simulation, unlike quickSand, which follows the block
        // underfoot.
        if (block.Type == BlockType::slow && sim.hero.touchGround) sim.slow = true;
        for (const Shuttle& saw : saws_) {
            const bool here = std::ranges::any_of(
                segment.Saws, [&](const Ref<Object>& each) { return each.Get() == saw.object.Get(); });
            // Only saws of the segment underfoot count, within a distance of 1.
            if (here && LengthSquared(Predict(saw, ahead) - p) < 1) sim.dead = true;
        }
        for (const Ref<Object>& cactus : segment.Cactus) {
            const Vec3 d = cactus->LocalPosition() - p;
            // Sideways distances count double, so the cactus reaches 1.25 to the sides and 2.5 up
            // and down.
            if (std::sqrt(4 * d.x * d.x + d.y * d.y + 4 * d.z * d.z) < 2.5f) sim.dead = true;
        }
        if (sim.ball) {
            const Vec3 d = *sim.ball - p;
            if (std::abs(d.x) + std::abs(d.y) + std::abs(d.z) < 2) sim.dead = true;
        }
        sim.hero.quickSand = block.Type == BlockType::slow && sim.hero.touchGround;
    }

    // The sides of higher blocks.
    const Track& track = *run_.track;
    // Turns the segment's running number into its index in LevelSegments.
    const int w = sim.lastWalkedSegment - track.SegmentOffset();
    auto collide = [&](const LevelSegment& segment, const LevelBlock& block) {
        if (!block.AssociatedBlock || block.IsFalling()) return;
        sim.hero.LatteralCollideOnBlock(segment, block, block.AssociatedBlock->LocalPosition());
    };
    if (w >= 1 && w < static_cast<int>(track.LevelSegments.size()) && !sim.dead) {
        const LevelSegment& segment = *track.LevelSegments[w];
        for (const LevelBlock& block : segment.Blocks) collide(segment, block);
        if (w + 1 < static_cast<int>(track.LevelSegments.size())) {
            const LevelSegment& next = *track.LevelSegments[w + 1];
            // The next segment's first block adjoins this one's end, so it can be run into from
            // here.
            if (!next.Blocks.empty()) collide(segment, next.Blocks[0]);
        }
    }
    // Each way out after the blocks were shifted must pass here, or the real scene would keep them
    // at their predicted places.
    for (size_t i = 0; i < movers_.size(); ++i) movers_[i].object->SetLocalPosition(kept[i]);

    if (sim.hero.position.y < sim.groundHeight - 3) sim.dead = true;
    sim.grounded = sim.hero.touchGround ? sim.grounded + 1 : 0;
}

SurvivalPlayer::Sim SurvivalPlayer::Play(Sim sim, int from, const std::vector<int>& jumps, int horizon,
                                         std::vector<int>* turns) const {
    // Runs to the horizon, then up to kSettle frames more until the hero stands, since a jump near
    // the end is judged only by its landing.
    for (int k = from; k < horizon + kSettle; ++k) {
        if (k >= horizon && sim.hero.touchGround) break;
        // The listed frames are taps, whatever they do: Step makes a turn of one where the hero
        // can turn.
        const bool jump = std::ranges::find(jumps, k) != jumps.end();
        const bool turn = !jump && AutoTurn(sim);
        if (turn && turns) turns->push_back(k);
        if (turn && Dot(sim.hero.position - sim.hero.currentBlock.segment->StartPosition,
                        Heading(sim.hero.goingRight)) > kLatestTurn) {
            sim.lateTurn = true;
        }
        Step(sim, jump || turn, k);
        if (sim.dead) break;
    }
    // Still in the air after all the extra frames counts as a fall.
    if (!sim.hero.touchGround) sim.dead = true;
    return sim;
}

// Tries no tap, then one, two and three, and returns frames counted from now. An empty list means
// that doing nothing works; nullopt means that nothing tried does.
std::optional<std::vector<int>> SurvivalPlayer::Plan(bool allowSlow) const {
    const Sim now = Observe();
    if (Fine(Play(now, 0, {}, kHorizon), allowSlow)) return std::vector<int>{};

    std::vector<bool> single(kHorizon);
    // One full simulation for each frame the tap could come at, so the width of a run of good
    // frames shows how exact the tap must be.
    for (int f1 = 0; f1 < kHorizon; ++f1) single[f1] = Fine(Play(now, 0, {f1}, kHorizon), allowSlow);
    const Window one = Longest(single);
    // A jump that must be timed to a frame or two is worth a second tap that leaves more room.
    if (one.length >= kRoomyWindow) return std::vector<int>{one.middle};

    // Later taps may come after the horizon, which then moves on to see them land.
    auto reach = [](int last) { return std::max(kHorizon, last + kAfterLastTap); };
    auto pairs = [&](int f1, int step) {
        std::vector<bool> fine(kHorizon + kLateTaps);
        for (int f2 = f1 + 3; f2 < kHorizon + kLateTaps; f2 += step) {
            fine[f2] = Fine(Play(now, 0, {f1, f2}, reach(f2)), allowSlow);
        }
        return fine;
    };
    std::vector<bool> first(kHorizon);
    // Every other second tap is enough to learn whether any works. The gaps this leaves would
    // break up the runs, so the chosen pair is searched again with a step of 1 before its middle
    // is taken.
    for (int f1 = 0; f1 < kHorizon; ++f1) first[f1] = std::ranges::any_of(pairs(f1, 2), [](bool b) { return b; });
    const Window two = Longest(first);
    // The second tap must earn its place: a window of 2 frames for one tap loses to one of 8 for
    // the first of two.
    if (two.middle >= 0 && two.length > one.length) {
        if (int f2 = MiddleOfLongest(pairs(two.middle, 1)); f2 >= 0) return std::vector<int>{two.middle, f2};
    }
    if (one.middle >= 0) return std::vector<int>{one.middle};
    if (two.middle >= 0) {
        if (int f2 = MiddleOfLongest(pairs(two.middle, 1)); f2 >= 0) return std::vector<int>{two.middle, f2};
    }

    // Last resort, in steps of 3 frames to keep the number of simulations down; the first set that
    // works is taken, with no regard to its room.
    for (int f1 = 0; f1 < kHorizon; f1 += 3) {
        // A first tap that is fatal before the hero stands again is dropped here, which saves up
        // to 16 * 14 = 224 simulations.
        if (Play(now, 0, {f1}, f1 + 1).dead) continue;
        for (int f2 = f1 + 4; f2 < f1 + 50; f2 += 3) {
            for (int f3 = f2 + 4; f3 < f2 + 45; f3 += 3) {
                if (Fine(Play(now, 0, {f1, f2, f3}, reach(f3)), allowSlow)) return std::vector<int>{f1, f2, f3};
            }
        }
    }
    return std::nullopt;
}

std::optional<std::vector<int>> SurvivalPlayer::Plan() const {
    // A way around slow blocks is preferred, and one through them is sought only when there is
    // none.
    if (auto plan = Plan(false)) return plan;
    return Plan(true);
}

void SurvivalPlayer::Tap() {
    // With a delay, the first call only sets the date: at frame 100 with 3 late frames that is
    // 103, when Act calls again and the press goes through. Clearing lateTap_ then lets the next
    // tap be delayed as well.
    if (lateFrames_ > 0 && !lateTap_) {
        lateTap_ = frame_ + lateFrames_;
        return;
    }
    lateTap_.reset();
    InputFeed::Press(kTapPlace);
    pressed_ = true;
    taps_.push_back(frame_);
}

void SurvivalPlayer::Finish() {
    // Clears the mark as it reads it, so a second call releases nothing.
    if (std::exchange(pressed_, false)) InputFeed::Release();
}

void SurvivalPlayer::Act() {
    // Lets go of the last frame's press before anything else, so a tap lasts one frame and a new
    // one can begin at once.
    if (pressed_) {
        InputFeed::Release();
        pressed_ = false;
    }
    // Needed even on frames that only replay or wait, because a skipped call would make the next
    // measured movement cover two frames.
    Watch();
    grounded_ = run_.Hero().touchGround ? grounded_ + 1 : 0;
    const int frame = frame_;
    // Once the last replayed frame is past, planning takes over. The test for empty must come
    // first, as max needs at least one element.
    if (replay_ && !replay_->empty() && frame <= std::ranges::max(*replay_)) {
        if (std::ranges::find(*replay_, frame) != replay_->end()) Tap();
        ++frame_;
        return;
    }
    // While a delayed tap is due, no new plan is made.
    if (lateTap_) {
        if (*lateTap_ == frame) Tap();
        ++frame_;
        return;
    }
    if (!run_.IsOver() && !run_.IsHeroDead()) {
        const Sim now = Observe();
        std::vector<int> ahead;
        // plan_ holds the run's own frame numbers, while Play counts from now: a tap at 130 is 10
        // ahead at frame 120.
        for (int at : plan_) ahead.push_back(at - frame);
        // An existing plan is checked with slow blocks allowed. Otherwise one that had to accept
        // them would be thrown away and sought again on each frame.
        const bool replan =
            frame >= quietUntil_ &&
            (plan_.empty() ? !Fine(Play(now, 0, {}, kHorizon), false)
                           : !Fine(Play(now, 0, ahead, std::max(kHorizon, ahead.back() + kAfterLastTap)), true));
        if (replan) {
            plan_.clear();
            if (auto plan = Plan()) {
                for (int at : *plan) plan_.push_back(frame + at);
                // Doing nothing may be the best plan and still fail the stricter check above, so
                // without this pause the whole search would run every frame.
                if (plan->empty()) quietUntil_ = frame + 10;
            } else {
                quietUntil_ = frame + 20;  // nothing helps; look again a little later
            }
        }
        // Looking at the front is enough, since a plan's frames are in rising order and each is
        // removed when used.
        if (!plan_.empty() && plan_.front() == frame) {
            plan_.erase(plan_.begin());
            Tap();
        } else if (AutoTurn(now)) {
            Tap();
        }
    }
    ++frame_;
}

}  // namespace runner
