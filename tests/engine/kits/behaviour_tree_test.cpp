/*
 * Ticks a small tree to see which steps run, then checks that the builder refuses calls that do
 * not make one closed tree.
 */
#include "engine/kits/behaviour_tree.h"

#include <gtest/gtest.h>

namespace {

using enum BehaviourStatus;

TEST(BehaviourTree, EveryTickStartsOverAndStopsAtTheFirstStepThatDoesNotSucceed) {
    std::string ran;
    BehaviourStatus second = Running;
    const auto step = [&](char name) {
        return [&, name](BehaviourTime time) {
            EXPECT_EQ(time.deltaTime, 0.5f);
            ran += name;
            return name == 'b' ? second : Success;
        };
    };
    BehaviourTreeBuilder builder;
    builder.Sequence();
    builder.Sequence().Do(step('a')).Do(step('b')).End();
    builder.Sequence().Do(step('c')).End();
    const BehaviourTree tree = builder.End().Build();

    for (BehaviourStatus status : {Running, Failure, Success}) {
        second = status;
        EXPECT_EQ(tree.Tick({0.5f}), status);
    }
    // The ticks that end in Running and Failure each add "ab", and the one where b succeeds goes
    // on to c.
    EXPECT_EQ(ran, "abababc");
}

TEST(BehaviourTree, RefusesWhatIsNotOneWholeTree) {
    // In turn: a sequence still open at Build, an End with nothing open, an empty step outside a
    // sequence, and a second root.
    EXPECT_THROW(BehaviourTreeBuilder().Sequence().Build(), std::logic_error);
    EXPECT_THROW(BehaviourTreeBuilder().End(), std::logic_error);
    EXPECT_THROW(BehaviourTreeBuilder().Do({}), std::logic_error);
    EXPECT_THROW(BehaviourTreeBuilder().Sequence().End().Sequence(), std::logic_error);
}

}  // namespace
