// Decision logic as a tree that is ticked once a frame:
//
//     tree = BehaviourTreeBuilder().Sequence().Do(look).Do(walk).End().Build();
//     if (tree.Tick({Time::Delta()}) != BehaviourStatus::Running) ChooseAnew();
#pragma once

#include <functional>
#include <vector>

enum class BehaviourStatus { Success, Failure, Running };

struct BehaviourTime {
    float deltaTime = 0;
};

using BehaviourStep = std::function<BehaviourStatus(BehaviourTime)>;

class BehaviourTree {
public:
    BehaviourTree() = default;
    explicit BehaviourTree(BehaviourStep root) : root_(std::move(root)) {}

    // A tree that was never built succeeds.
    BehaviourStatus Tick(BehaviourTime time) const { return root_ ? root_(time) : BehaviourStatus::Success; }

private:
    BehaviourStep root_;
};

// Calls that do not make one whole tree throw std::logic_error.
class BehaviourTreeBuilder {
public:
    // Opens a sequence. Every tick runs its children from the first, and stops with the status of the first one that
    // does not succeed.
    BehaviourTreeBuilder& Sequence();
    BehaviourTreeBuilder& Do(BehaviourStep step);
    BehaviourTreeBuilder& End();

    BehaviourTree Build() const;

private:
    std::vector<std::vector<BehaviourStep>> openSequences_;
    BehaviourStep root_;
};
