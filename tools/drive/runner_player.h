// A player for scripts and tests. He sees the track and tries taps out on a copy of the hero before making them, but he
// acts only by tapping the screen, at most once a frame, at 60 frames a second.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/runner/hero/hero_motion.h"

class Object;

namespace runner {

class GamePlayScript;

class SurvivalPlayer {
public:
    explicit SurvivalPlayer(GamePlayScript& run);

    // Decides, and taps when it is time. Call once before each frame.
    void Act();
    // Taps on these frames (counted as Taps counts them) up to the last of them, and then thinks for itself again.
    void Replay(std::vector<int> taps) { replay_ = std::move(taps); }
    // Taps so many frames after the moment that he has chosen, as a person slow to react does. He sees nothing new
    // until the tap is made.
    void ReactLate(int frames) { lateFrames_ = frames; }

    // Lets go of the screen.
    void Finish();

    // The frames on which it tapped, counted from its first Act.
    const std::vector<int>& Taps() const { return taps_; }

private:
    // Something that moves to and fro along a line of points, at an even pace.
    struct Shuttle {
        Ref<Object> object;
        std::vector<Vec3> path;
        float length = 0;
        float position = 0;  // along the path
        float pace = 0;      // a frame, with its sign
    };

    struct Sim {
        HeroMotion hero;
        BlockHandle lastBlock;
        int lastWalkedSegment = 0;
        int currentSegment = 0;
        std::optional<Vec3> ball;
        Vec3 ballTravel;
        float groundHeight = 0;
        int grounded = 0;  // frames on the ground in a row
        bool dead = false;
        bool slow = false;      // he stood on slow ground, where the boulder catches up
        bool lateTurn = false;  // he turned so far past a corner's middle that a later tap would miss it
    };

    Sim Observe() const;
    void Watch();
    // Where the shuttle is so many frames from now.
    Vec3 Predict(const Shuttle& shuttle, int ahead) const;
    bool AutoTurn(const Sim& sim) const;
    void Step(Sim& sim, bool tap, int ahead) const;
    // Plays on from frame `from` ahead, with jumps on the frames given. Turns are tapped by themselves, and noted.
    Sim Play(Sim sim, int from, const std::vector<int>& jumps, int horizon, std::vector<int>* turns = nullptr) const;
    bool Fine(const Sim& sim, bool allowSlow) const { return !sim.dead && (allowSlow || (!sim.slow && !sim.lateTurn)); }
    // Frames ahead on which to tap; none when no plan keeps him alive.
    std::optional<std::vector<int>> Plan() const;
    std::optional<std::vector<int>> Plan(bool allowSlow) const;
    void Tap();

    GamePlayScript& run_;
    std::vector<Shuttle> movers_, saws_;
    std::vector<int> plan_;  // absolute frames
    std::vector<int> taps_;
    std::optional<std::vector<int>> replay_;
    int frame_ = 0;
    int grounded_ = 0;
    int quietUntil_ = 0;  // no better plan than wading through slow ground was found
    int lateFrames_ = 0;
    std::optional<int> lateTap_;  // the frame of a tap that he has chosen but not yet made
    bool pressed_ = false;
};

}  // namespace runner
