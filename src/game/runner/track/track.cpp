/*
 * Lays the track row by row from plain LevelSegments, with objects taken from pools and handed
 * back when a row leaves. Prepare must run first, since it makes the patterns and pools. Lay
 * clears the old track and puts down the opening rows, ExtendPath adds rows until the track holds
 * enough blocks, and AddSegment turns each row into objects. The cursor and the heading carry over
 * from one row to the next, so rows join up in the order they are added. BlockScript ties an
 * object to its block and decides at release whether it still belongs there.
 */
#include "game/runner/track/track.h"

#include <algorithm>

#include "base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "game/runner/track/backgrounds.h"
#include "game/runner/track/block_script.h"
#include "game/runner/track/coin.h"
#include "game/runner/track/patterns.h"

namespace runner {

namespace {

constexpr int kBackgroundEvery = 25;  // segments
constexpr float kSawHeight = 3.5f;
constexpr float kSawReach = 1.5f;
constexpr float kSawPass = 4;  // seconds
constexpr float kCactusHeight = 1.85f;
constexpr float kHighCactus = 3.5f;
constexpr float kWarningAside = 1.5f;  // from the middle of the corner's block, along each way

Quat Yaw(float degrees) { return FromEuler(0, degrees, 0); }

bool Boxed(BlockType type) {
    switch (type) {
        case BlockType::turnBlock:
        case BlockType::block:
        case BlockType::slow:
        case BlockType::sawBlock:
        case BlockType::movingBlock:
        case BlockType::stairs:
        case BlockType::sawStairs: return true;
        default: return false;
    }
}

// Stairs keep their ramp on a child; the others on the block itself.
Ref<BoxCollider> BoxOf(Object& placed, BlockType type) {
    if (type == BlockType::stairs || type == BlockType::sawStairs) {
        for (const Ref<Object>& child : placed.Children()) {
            if (Ref<BoxCollider> box = child->Get<BoxCollider>()) return box;
        }
        return {};
    }
    return placed.Get<BoxCollider>();
}

bool IsGapOrMover(const LevelSegment& segment, int index) {
    if (index < 0 || index >= segment.Count()) return false;
    const LevelBlock& block = segment.Blocks[index];
    return block.IsEmpty() || block.isMoving();
}

}  // namespace

void Track::Prepare() {
    patterns_ = MakePatterns();
    backgrounds->BuildPools();
    pools_.emplace(Pools{
        .FireBallWarningPool = ObjectPool(FireBallWarningTemplate, 10, 20),
        .BlockRailPool = ObjectPool(BlockRailTemplate, 10, 20),
        .CactusPool = ObjectPool(CactusTemplate, 5, 10),
        .StairsRailPool = ObjectPool(StairsRailTemplate, 10, 20),
        .SawPool = ObjectPool(SawTemplate, 10, 20),
        .CoinPool = ObjectPool(CoinTemplate, 2, 10),
    });
}

// Numbers keep counting when rows leave at the front: with three gone, row 5 stands at index 2.
// Gives null when the index is out of bounds.
LevelSegment* Track::Segment(int number) const {
    const int index = number - segmentOffset_;
    return IsSegmentInBound(index) ? LevelSegments[index].get() : nullptr;
}

void Track::Clear(bool tutorialMode) {
    tutorialMode_ = tutorialMode;
    while (!LevelSegments.empty()) RemoveFirstSegment();
    // Needed when the track was empty, as RemoveFirstSegment hides the entrance only if the loop
    // above ran.
    if (entrance_) entrance_->SetActive(false);
    entrance_ = backgrounds->BGTemplates.at(backgrounds->CurrentBG).Entrance;
    if (entrance_) entrance_->SetActive(true);

    FallingBlocks.clear();
    segmentsCount_ = 0;
    segmentOffset_ = 0;
    lastFireBallSegment_ = 0;
    cursor_ = kStart;
    levelGoingRight_ = true;
}

void Track::Lay(bool tutorialMode) {
    Clear(tutorialMode);
    if (tutorialMode) {
        const TutorialPatterns tutorial = MakeTutorialPatterns();
        auto pattern = [](const PatternDef& def) { return LevelSegment::GenerateNew(def, false, true); };
        AddSegment(LevelSegment::GenerateStraight(5));
        AddSegment(LevelSegment::GenerateStraight(4));
        AddSegment(pattern(tutorial.T1));
        AddSegment(pattern(tutorial.T2));
        AddSegment(pattern(tutorial.T3));
        AddSegment(pattern(tutorial.T4));
        AddSegment(LevelSegment::GenerateStraight(4));
        AddSegment(LevelSegment::GenerateStraight(4));
        AddSegment(pattern(tutorial.T5));
        AddSegment(pattern(tutorial.T6));
        AddSegment(LevelSegment::GenerateStraight(3));
        AddSegment(LevelSegment::GenerateStraight(5));
    } else {
        for (int length : {6, 4, 5, 4}) AddSegment(LevelSegment::GenerateStraight(length));
        AddSegment(LevelSegment::GenerateNew(3, 5, true, false));
    }
    // The tutorial's rows already hold 60 blocks, so nothing is added there; the normal opening
    // holds 22 to 24 and is filled up to at least 45.
    ExtendPath(45, 3, 5);
}

void Track::ExtendPath(int cpt, int min, int max) {
    int total = 0;
    for (const auto& segment : LevelSegments) total += segment->Count();
    while (total < cpt) {
        // The share of random rows falls from one half to 0.15 as the track grows: at 50 rows it
        // is 0.325, and from 100 on it stays.
        const float p = 0.5f - 0.35f * Clamp01(static_cast<float>(segmentsCount_) / 100);
        const bool cactus = backgrounds->CurrentBG == kDesertBG;
        LevelSegment segment = Random::Value() < p ? LevelSegment::GenerateNew(min, max, false, cactus)
                                                   : LevelSegment::GenerateNew(SelectRandomPattern(), cactus, false);
        total += segment.Count();
        AddSegment(std::move(segment));
        // Tested after the row is in, so the first change comes at 25 rows. The straight row then
        // makes the count 26, and the new land opens without hazards.
        if (segmentsCount_ % kBackgroundEvery == 0) {
            if (!backgrounds->ManualBGMode) ChangeBackground();
            AddSegment(LevelSegment::GenerateStraight(3));
            total += 3;
        }
    }
}

void Track::ChangeBackground() {
    Backgrounds& bg = *backgrounds;
    const int before = bg.CurrentBG;
    // With a single land the loop below would never find another one and never end.
    if (bg.Count() < 2) return;
    do {
        bg.CurrentBG = Random::Range(0, bg.Count());
        bg.CurrentAmbience = Random::Range(0, static_cast<int>(bg.BGTemplates[bg.CurrentBG].Ambiences.size()));
    } while (bg.CurrentBG == before);
    bg.FadeBGLight(bg.CurrentBG, bg.CurrentAmbience);
}

const PatternDef& Track::SelectRandomPattern() const {
    const int eligible = static_cast<int>(std::ranges::count_if(
        patterns_, [&](const PatternDef& pattern) { return pattern.AppearAt <= segmentsCount_; }));
    if (eligible == 0) return Random::Pick(patterns_);
    // Counts down over the eligible patterns only, so each is equally likely: k = 2 passes two and
    // returns the third.
    int k = Random::Range(0, eligible);
    for (const PatternDef& pattern : patterns_) {
        if (pattern.AppearAt > segmentsCount_) continue;
        if (k-- == 0) return pattern;
    }
    return patterns_.back();
}

// Gives null for gaps, so callers must test it. Saw, falling and moving kinds share the pools of
// plain blocks and stairs; a negative bg means the current land.
Object* Track::AllocateBlock(BlockType type, int bg) {
    if (bg < 0) bg = backgrounds->CurrentBG;
    BGPool& pool = backgrounds->BGPools.at(bg);
    Object* placed = nullptr;
    switch (type) {
        case BlockType::turnBlock:
            placed = &pool.TurnBlockPool.Instantiate();
            // A pooled corner may still wear the lit material from LightTurn, so it is put out
            // here.
            if (Ref<Object> quad = placed->FindDescendant("Quad"); quad && InactiveTileMat) {
                if (Ref<MeshRenderer> renderer = quad->Get<MeshRenderer>()) renderer->SetMaterial(InactiveTileMat);
            }
            break;
        case BlockType::stairs:
        case BlockType::sawStairs:
        case BlockType::fallingStairs: placed = &pool.StairsPool.Instantiate(); break;
        case BlockType::spikes: placed = &pool.SpikePool.Instantiate(); break;
        case BlockType::slow: placed = &pool.SlowPool.Instantiate(); break;
        case BlockType::block:
        case BlockType::sawBlock:
        case BlockType::fallingBlock:
        case BlockType::movingBlock: placed = &pool.BlockPool.Instanciate(); break;
        default: return nullptr;
    }
    placed->SetParent(object, Keep::LocalPose);
    return placed;
}

void Track::LightTurn(const LevelSegment& segment) const {
    if (segment.Blocks.empty() || !segment.Blocks[0].AssociatedBlock || !ActiveTileMat) return;
    if (Ref<Object> quad = segment.Blocks[0].AssociatedBlock->FindDescendant("Quad")) {
        if (Ref<MeshRenderer> renderer = quad->Get<MeshRenderer>()) renderer->SetMaterial(ActiveTileMat);
    }
}

void Track::Link(Object& placed, LevelSegment& segment, int index, const std::shared_ptr<LevelSegment>& owner) {
    // Ties both ways. MakeSegmentEasy links before it activates the object, so inactive ones must
    // be searched. The script shares ownership, which keeps the row's data alive after the row has
    // left the track.
    if (Ref<BlockScript> script = placed.GetInChildren<BlockScript>(Inactive::Include)) {
        script->Block = {owner, index};
    }
    segment.Blocks[index].AssociatedBlock = placed;
}

void Track::SizeCollider(Object& placed, const LevelSegment& segment, int index, int rotation) const {
    const LevelBlock& block = segment.Blocks[index];
    if (!Boxed(block.Type)) return;
    const Ref<BoxCollider> box = BoxOf(placed, block.Type);
    if (!box) return;
    Vec3 size = box->Size();
    Vec3 center = box->Center();
    if (block.Type == BlockType::turnBlock) {
        // Keeps the box 1.6 along the way and 2 across it, whatever the block's turn: an odd
        // number of quarter turns swaps x and z.
        const bool narrowX = segment.GoingRight == (rotation % 2 == 1);
        size.x = narrowX ? 1.6f : 2.0f;
        size.z = narrowX ? 2.0f : 1.6f;
        center.x = center.z = 0;
    } else {
        const float base = block.IsStairs() ? 3.85f : 1.65f;
        // The direction of travel in the block's own frame.
        Vec3 d = Inverse(Yaw(static_cast<float>(rotation) * 90)) * Heading(segment.GoingRight);
        // Rounding removes the small errors of the rotation, so d is exactly 1 or -1 on one axis
        // and the box grows on that one alone.
        d = {std::round(d.x), 0, std::round(d.z)};
        // Set afresh rather than added to, because a pooled box still has the size of its last
        // use.
        size.x = size.z = base;
        center.x = center.z = 0;
        // Moves one side out by 0.4 and leaves the other: for a plain block, 1.65 becomes 2.05 and
        // the centre shifts 0.2, so the edges lie at -0.825 and 1.225.
        auto grow = [&](float sign) {
            size.x += 0.4f * std::abs(d.x);
            size.z += 0.4f * std::abs(d.z);
            center.x += sign * 0.2f * d.x;
            center.z += sign * 0.2f * d.z;
        };
        if (IsGapOrMover(segment, index + 1) || block.isMoving()) grow(1);
        if (IsGapOrMover(segment, index - 1) || block.isMoving()) grow(-1);
    }
    box->SetSize(size);
    box->SetCenter(center);
}

void Track::PlaceCoin(LevelSegment& segment, int, float height, Vec3 at) {
    Object& coin = pools_->CoinPool.Instantiate();
    coin.SetParent(object, Keep::LocalPose);
    coin.SetLocalPosition(at + Vec3(0, height, 0));
    coin.SetLocalRotation({});
    // A coin from the pool may have been taken before; this restores its size and ends a leap
    // still running.
    if (Ref<Coin> script = coin.Get<Coin>()) script->SetCollected(false);
    coin.SetActive(true);
    segment.Coins.push_back(coin);
    // RemoveFirstSegment gives back what is in Elements, so a pooled decoration other than a saw
    // must be listed there as well.
    segment.Elements.push_back(coin);
}

void Track::AddSegment(LevelSegment built, const Laying& laying) {
    const int before = segmentsCount_;
    ++segmentsCount_;
    if (built.HasFireBall) {
        // Two rows in sequence never both have a fireball: after one in row 10, row 11 loses its
        // own and row 12 may keep it.
        if (before - lastFireBallSegment_ <= 1) {
            built.HasFireBall = false;
        } else {
            lastFireBallSegment_ = before;
        }
    }
    auto owner = std::make_shared<LevelSegment>(std::move(built));
    LevelSegment& segment = *owner;
    LevelSegments.push_back(owner);
    segment.Number = segmentOffset_ + static_cast<int>(LevelSegments.size()) - 1;
    segment.StartPosition = cursor_;
    segment.GoingRight = levelGoingRight_;

    // Early segments often lose a hazard at their end.
    auto resetEnd = [&](LevelBlock& block) {
        const bool stairs = Random::Value() <= 0.3f && !segment.HasFireBall && !tutorialMode_;
        block.Type = stairs ? BlockType::stairs : BlockType::block;
        block.Cactus = false;
    };
    if (!laying.exact) {
        // The draw is 0 to 99: at the 30th row 69 draws in 100 reset the end, and from the 99th on
        // none does.
        if (!segment.Blocks.empty() && Random::Range(0, 100) > segmentsCount_) resetEnd(segment.Blocks.back());
        if (segment.Count() >= 2) resetEnd(segment.Blocks[1]);
    }
    // Comes last, as in a row of one block the reset hits this block too. FindCoinPlacement below
    // depends on a safe first block.
    if (!segment.Blocks.empty()) segment.Blocks[0].Type = BlockType::turnBlock;

    std::optional<LevelSegment::CoinPlace> coin;
    if (!tutorialMode_ && segmentsCount_ >= 1 && CoinsSegmentRate > 0 && segmentsCount_ % CoinsSegmentRate == 0) {
        coin = segment.FindCoinPlacement();
    }

    float travel = 0.5f;  // seconds a unit, for the moving platforms
    if (segmentsCount_ >= 201 && Random::Value() > 0.5f) travel = 0.15f;
    if (segmentsCount_ >= 101 && Random::Value() > 0.5f) travel = 0.25f;
    if (laying.travel > 0) travel = laying.travel;

    const Vec3 along = Heading(levelGoingRight_);
    std::vector<Vec3> sawPath;
    std::vector<int> movers;
    for (int i = 0; i < segment.Count(); ++i) {
        LevelBlock& block = segment.Blocks[i];
        block.BG = backgrounds->CurrentBG;

        if (coin && coin->index == i) {
            PlaceCoin(segment, i, coin->height, cursor_);
        } else if (block.Cactus) {
            // The high cactus stands only where a leap over two blocks has a take-off and a
            // landing.
            const bool high = segment.CanBeDoubleJumped(i) && block.Type == BlockType::block && Random::Value() < 0.7f;
            Object& cactus = pools_->CactusPool.Instantiate();
            cactus.SetParent(object, Keep::LocalPose);
            cactus.SetLocalPosition(cursor_ + Vec3(0, high ? kHighCactus : kCactusHeight, 0));
            cactus.SetLocalRotation(Yaw(static_cast<float>(Random::Range(0, 4) * 90)));
            cactus.SetActive(true);
            segment.Elements.push_back(cactus);
            segment.Cactus.push_back(cactus);
        }

        const bool nextEmpty = i + 1 < segment.Count() && segment.Blocks[i + 1].IsEmpty();
        const bool prevEmpty = i > 0 && segment.Blocks[i - 1].IsEmpty();
        // Must come before the block is allocated and the cursor drops, as both go by the type. A
        // saw or a fall on such stairs goes with it.
        if (block.IsStairs() && nextEmpty && prevEmpty) block.Type = BlockType::block;

        int rotation = 0;
        if (Object* placed = AllocateBlock(block.Type, -1)) {
            placed->SetLocalPosition(cursor_);
            switch (block.Type) {
                case BlockType::stairs:
                case BlockType::spikes:
                case BlockType::sawStairs:
                case BlockType::fallingStairs: rotation = levelGoingRight_ ? 3 : 0; break;
                case BlockType::slow: rotation = 0; break;
                default: rotation = Random::Range(0, 3); break;
            }
            placed->SetLocalRotation(Yaw(static_cast<float>(rotation) * 90));
            placed->SetActive(true);
            Link(*placed, segment, i, owner);
            SizeCollider(*placed, segment, i, rotation);
        }

        if (block.HasSaw()) {
            ObjectPool& rails = block.Type == BlockType::sawBlock ? pools_->BlockRailPool : pools_->StairsRailPool;
            Object& rail = rails.Instantiate();
            rail.SetParent(object, Keep::LocalPose);
            rail.SetLocalPosition(cursor_);
            rail.SetLocalRotation(Yaw(levelGoingRight_ ? 90 : 180));
            rail.SetActive(true);
            segment.Elements.push_back(rail);
            // Neighbouring saw blocks share one path. For two flat ones it runs from 1.5 before
            // the first block's middle to 1.5 past the second's, 3.4 + 3 = 6.4 long.
            if (sawPath.empty()) sawPath.push_back(cursor_ - along * kSawReach + Vec3(0, kSawHeight, 0));
            // The cursor has not dropped yet, so the step is taken off here by hand.
            const float drop = block.Type == BlockType::sawStairs ? kStepDown : 0;
            sawPath.push_back(cursor_ + along * kSawReach + Vec3(0, kSawHeight - drop, 0));
        } else if (!sawPath.empty()) {
            CreateSaw(segment, std::exchange(sawPath, {}));
        }

        if (block.isMoving() && block.AssociatedBlock) movers.push_back(i);
        if (block.StepsDown()) cursor_.y -= kStepDown;
        // A platform's run lasts while gaps follow, and ends at the last of them. In movingBlock,
        // movingBlock, empty, empty the first has no gap after it, so its offset is 0 and it
        // becomes plain; the second travels two blocks, 6.8.
        if (!movers.empty() && (i == segment.Count() - 1 || !segment.Blocks[i + 1].IsEmpty())) {
            // Taken after the step down, so that a gap that steps down leads the platform lower
            // too.
            const Vec3 offset = cursor_ - segment.Blocks[movers.back()].AssociatedBlock->LocalPosition();
            for (int mover : movers) {
                LevelBlock& moving = segment.Blocks[mover];
                if (Length(offset) < 0.001f) {
                    moving.Type = BlockType::block;
                } else {
                    // The time grows with the way, so the speed is the same for any gap: 6.8 at
                    // 0.5 takes 3.4 seconds.
                    TweenMoveBy(*moving.AssociatedBlock, offset, Length(offset) * travel)
                        .WithEase(Ease::Linear)
                        .Loops(Tween::kForever, LoopStyle::BackAndForth);
                }
            }
            movers.clear();
        }

        cursor_ += along * kBlockSize;
        if (block.IsFalling() && block.AssociatedBlock) FallingBlocks.push_back({owner, i});
    }
    if (!sawPath.empty()) CreateSaw(segment, std::move(sawPath));
    segment.EndPosition = cursor_;
    if (segment.HasFireBall) {
        Object& warning = pools_->FireBallWarningPool.Instantiate();
        warning.SetParent(object, Keep::LocalPose);
        // On the corner where the hero turns, at the outer corner of its block: off his way in and his way on, and to
        // his side as the camera sees him, so that the sign never stands on his head.
        warning.SetLocalPosition(cursor_ + (along - Heading(!levelGoingRight_)) * kWarningAside);
        warning.SetLocalRotation(Yaw(levelGoingRight_ ? 90 : 180));
        warning.SetActive(true);
        segment.Elements.push_back(warning);
    }
    levelGoingRight_ = !levelGoingRight_;
}

void Track::CreateSaw(LevelSegment& segment, std::vector<Vec3> sawPath) {
    Object& saw = pools_->SawPool.Instantiate();
    saw.SetParent(object, Keep::LocalPose);
    saw.SetLocalPosition(sawPath.front());
    saw.SetLocalRotation(Yaw(segment.GoingRight ? 0 : 90));
    saw.SetActive(true);
    TweenPath(saw, std::move(sawPath), kSawPass, TweenSpace::Local)
        .WithEase(Ease::Linear)
        .Loops(Tween::kForever, LoopStyle::BackAndForth);
    const Vec3 spin = segment.GoingRight ? Vec3(-360, 0, 0) : Vec3(0, 0, -360);
    // One turn lasts as long as one pass, so the saw rolls back as it travels back.
    TweenTurnBy(saw, spin, kSawPass, TweenSpace::World)
        .WithEase(Ease::Linear)
        .Loops(Tween::kForever, LoopStyle::BackAndForth);
    // Kept apart from Elements, because its endless tweens must be stopped before it is released.
    segment.Saws.push_back(saw);
}

void Track::ReleaseBlock(const BlockHandle& block) {
    const Ref<Object> placed = block->AssociatedBlock;
    if (!placed) return;
    const Ref<BlockScript> script = placed->GetInChildren<BlockScript>(Inactive::Include);
    if (!script || script->Block != block) return;  // handed on to another block since
    // Otherwise a platform's endless tween would go on moving the object after the pool has handed
    // it out again.
    Tweens::Kill(*placed);
    ObjectPool::Release(*placed);
}

void Track::RemoveFirstSegment() {
    if (entrance_) entrance_->SetActive(false);
    entrance_ = {};
    if (LevelSegments.empty()) return;
    const std::shared_ptr<LevelSegment> first = LevelSegments.front();
    for (int i = 0; i < first->Count(); ++i) ReleaseBlock({first, i});
    for (const Ref<Object>& element : first->Elements) {
        if (element && ObjectPool::IsPooled(*element)) ObjectPool::Release(*element);
    }
    first->Elements.clear();
    for (const Ref<Object>& saw : first->Saws) {
        if (!saw) continue;
        Tweens::Kill(*saw);
        if (ObjectPool::IsPooled(*saw)) ObjectPool::Release(*saw);
    }
    first->Saws.clear();
    // Handles left here would keep the removed row alive and point at blocks that are back in the
    // pool.
    std::erase_if(FallingBlocks, [&](const BlockHandle& block) { return block.segment == first; });
    LevelSegments.erase(LevelSegments.begin());
    // Keeps Segment in step: the row now at the front has this number.
    ++segmentOffset_;
}

void Track::MakeSegmentEasy(LevelSegment& segment) {
    const auto found = std::ranges::find_if(LevelSegments, [&](const auto& each) { return each.get() == &segment; });
    if (found == LevelSegments.end()) return;
    const std::shared_ptr<LevelSegment> owner = *found;
    // Retraces the cursor as AddSegment moved it, so replacements stand where the blocks were
    // laid.
    Vec3 cursor = segment.StartPosition;
    for (int i = 0; i < segment.Count(); ++i) {
        LevelBlock& block = segment.Blocks[i];
        const BlockHandle handle{owner, i};
        std::erase(FallingBlocks, handle);
        switch (block.Type) {
            case BlockType::turnBlock:
            case BlockType::block:
            case BlockType::stairs:
            case BlockType::sawBlock:
            case BlockType::sawStairs: break;
            default: {
                // Before Link, which overwrites the reference to the old object; a gap has none
                // and is passed over.
                ReleaseBlock(handle);
                const bool stepDown = block.Type == BlockType::emptyStairs || block.Type == BlockType::fallingStairs;
                // A kind that stepped down still does, so the blocks after it and the next row
                // keep their heights.
                block.Type = stepDown ? BlockType::stairs : BlockType::block;
                // The land of the row itself, since the current one may have changed since it was
                // laid.
                if (Object* placed = AllocateBlock(block.Type, block.BG)) {
                    placed->SetLocalPosition(cursor);
                    placed->SetLocalRotation(Yaw(segment.GoingRight ? -90 : 0));
                    Link(*placed, segment, i, owner);
                    placed->SetActive(true);
                }
            }
        }
        if (block.StepsDown()) cursor.y -= kStepDown;
        cursor += Heading(segment.GoingRight) * kBlockSize;
    }
    for (const Ref<Object>& saw : segment.Saws) {
        if (!saw) continue;
        Tweens::Kill(*saw);
        if (ObjectPool::IsPooled(*saw)) ObjectPool::Release(*saw);
    }
    segment.Saws.clear();
    for (const Ref<Object>& cactus : segment.Cactus) {
        // Off the list first, or RemoveFirstSegment would release the cactus a second time.
        std::erase_if(segment.Elements, [&](const Ref<Object>& element) { return element.Get() == cactus.Get(); });
        if (cactus && ObjectPool::IsPooled(*cactus)) ObjectPool::Release(*cactus);
    }
    segment.Cactus.clear();
    // The flag alone makes IsSafelyWalkable refuse the block, so it has to go with the cactus.
    for (LevelBlock& block : segment.Blocks) block.Cactus = false;
    segment.HasFireBall = false;
}

}  // namespace runner
