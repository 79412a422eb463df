// Lays the track ahead of the hero and takes it away behind him: segments of pooled blocks with their coins, cacti,
// saws, moving platforms and fireball warnings. Everything is placed under this component's object.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/runner/pools/object_pool.h"
#include "game/runner/track/level_segment.h"

class Material;

namespace runner {

class Backgrounds;

class Track : public Component {
public:
    static constexpr Vec3 kStart{0, -kBlockTop, 0};

    // Set by the template.
    Ref<Backgrounds> backgrounds;
    Template FireBallWarningTemplate, BlockRailTemplate, StairsRailTemplate, CactusTemplate, SawTemplate, CoinTemplate;
    Ref<Material> InactiveTileMat, ActiveTileMat;

    int CoinsSegmentRate = 0;  // a coin on every so many segments; none with 0

    std::vector<std::shared_ptr<LevelSegment>> LevelSegments;  // the oldest first
    std::vector<BlockHandle> FallingBlocks;                    // those that have not dropped yet

    // The patterns and the pools. Once, before the first track.
    void Prepare();
    // How a segment is placed. By default, the rules trim early segments' ends and pick the platforms' pace.
    struct Laying {
        bool exact = false;  // as it stands
        float travel = 0;    // seconds a unit for the moving platforms, when set
    };

    // Takes the whole track away, and lays the opening of a fresh one.
    void Lay(bool tutorialMode);
    // Takes the whole track away, to lay another from the start.
    void Clear(bool tutorialMode);
    // Adds segments until the track holds this many blocks.
    void ExtendPath(int cpt, int min, int max);
    const PatternDef& SelectRandomPattern() const;
    void AddSegment(LevelSegment segment, const Laying& laying);
    void AddSegment(LevelSegment segment) { AddSegment(std::move(segment), {}); }
    void RemoveFirstSegment();
    // Takes the dangers off a segment, for a hero who is put back on it.
    void MakeSegmentEasy(LevelSegment& segment);
    void LightTurn(const LevelSegment& segment) const;

    bool IsTutorial() const { return tutorialMode_; }
    int SegmentsCount() const { return segmentsCount_; }
    int SegmentOffset() const { return segmentOffset_; }
    bool IsSegmentInBound(int index) const { return index >= 0 && index < static_cast<int>(LevelSegments.size()); }
    // By its number from the start of the track; null when it is not laid.
    LevelSegment* Segment(int number) const;
    const std::vector<PatternDef>& Patterns() const { return patterns_; }

private:
    struct Pools {
        ObjectPool FireBallWarningPool, BlockRailPool, CactusPool, StairsRailPool, SawPool, CoinPool;
    };

    Object* AllocateBlock(BlockType type, int bg);
    void Link(Object& placed, LevelSegment& segment, int index, const std::shared_ptr<LevelSegment>& owner);
    void SizeCollider(Object& placed, const LevelSegment& segment, int index, int rotation) const;
    void PlaceCoin(LevelSegment& segment, int index, float height, Vec3 at);
    void CreateSaw(LevelSegment& segment, std::vector<Vec3> sawPath);
    void ReleaseBlock(const BlockHandle& block);
    void ChangeBackground();

    std::vector<PatternDef> patterns_;
    std::optional<Pools> pools_;
    Ref<Object> entrance_;
    int segmentsCount_ = 0;
    int segmentOffset_ = 0;
    int lastFireBallSegment_ = 0;
    Vec3 cursor_ = kStart;
    bool levelGoingRight_ = true;
    bool tutorialMode_ = false;
};

}  // namespace runner
