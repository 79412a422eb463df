/*
 * Builds a tree from the inside out: open sequences form a stack, and ending one folds it into a
 * single step, which joins the sequence around it or becomes the root.
 */
#include "engine/kits/behaviour_tree.h"

#include <stdexcept>

BehaviourTreeBuilder& BehaviourTreeBuilder::Sequence() {
    if (root_) throw std::logic_error("A behaviour tree has only one root");
    openSequences_.emplace_back();
    return *this;
}

BehaviourTreeBuilder& BehaviourTreeBuilder::Do(BehaviourStep step) {
    if (openSequences_.empty()) throw std::logic_error("A behaviour step needs an open sequence");
    openSequences_.back().push_back(std::move(step));
    return *this;
}

BehaviourTreeBuilder& BehaviourTreeBuilder::End() {
    if (openSequences_.empty()) throw std::logic_error("There is no sequence to end");
    // Keeps no place between ticks: while the second child is running, each tick calls the first
    // again. A sequence without children succeeds.
    BehaviourStep sequence = [children = std::move(openSequences_.back())](BehaviourTime time) {
        for (const BehaviourStep& child : children) {
            if (const BehaviourStatus status = child(time); status != BehaviourStatus::Success) return status;
        }
        return BehaviourStatus::Success;
    };
    // Must come before Do, which adds to the innermost open sequence.
    openSequences_.pop_back();
    if (!openSequences_.empty()) return Do(std::move(sequence));
    root_ = std::move(sequence);
    return *this;
}

BehaviourTree BehaviourTreeBuilder::Build() const {
    if (!root_) throw std::logic_error("The behaviour tree's root sequence has not been ended");
    return BehaviourTree(root_);
}
