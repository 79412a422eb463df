// What stands behind a Tween handle: a stretch of time that can be moved to any position, with a delay, loops, and
// either a value to show or members to move along.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

class Timeline {
public:
    Timeline(Owner target, float seconds, Tween::Begin begin);

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int passes = 1;
    LoopStyle loopStyle = LoopStyle::Restart;
    bool unscaled = false;
    bool paused = false;
    bool isMember = false;
    float lastAppendedAt = 0;
    Action onUpdate;
    Action onComplete;

    const Owner& Target() const { return target_; }
    bool IsAlive() const { return !killed_ && target_.IsAlive(); }
    bool IsEndless() const { return passes < 0; }
    bool IsFinished() const { return finished_; }
    float PassSeconds() const { return passSeconds_; }
    double TotalSeconds() const;

    void Add(float atSeconds, std::shared_ptr<Timeline> member);
    void Lengthen(float seconds) { passSeconds_ += seconds; }

    void Advance(float seconds) { MoveTo(position_ + seconds); }
    void MoveTo(double position);
    void Rewind();
    void Kill() { killed_ = true; }

private:
    struct Member {
        float start;
        std::shared_ptr<Timeline> timeline;
    };

    bool RunsBackwards(int pass) const { return loopStyle == LoopStyle::BackAndForth && pass % 2 == 1; }
    void EnterPass(int pass);
    void Show(float fraction);
    void MoveMembers(float seconds);
    void RewindMembers();

    Owner target_;
    float passSeconds_;
    Tween::Begin begin_;
    Tween::Step step_;
    std::vector<Member> members_;  // by start

    double position_ = 0;  // seconds, the delay included
    int pass_ = 0;
    int rewinds_ = 0;  // tells a move that a callback has restarted the timeline under it
    bool shown_ = false;
    bool finished_ = false;
    bool killed_ = false;
};
