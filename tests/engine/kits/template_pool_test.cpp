/*
 * Spawns and returns instances of two templates and checks that the pool lends them again clean,
 * keeps to the latest return asked for and drops what was destroyed. Both templates are declared
 * for PoolId::Item, the id that the fixture gives its pool, and Spawn picks them by name.
 */
#include "engine/kits/template_pool.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "support/engine_test.h"

namespace {

// Asks for its own return as soon as it appears.
class Spark : public Component {
    void AtEnable() override { TemplatePool::Get(PoolId::Item).Return(object, 0.5f); }
};

const PooledTemplate kPebble(PoolId::Item, "Pebble", [](Object& root) { root.SetLocalScale(2); });
const PooledTemplate kSpark(PoolId::Item, "Spark", [](Object& root) { root.Add<Spark>(); });

class TemplatePoolTest : public EngineTest {
protected:
    TemplatePool& pool = Object::CreateRoot("Pool").Add<TemplatePool>(PoolId::Item);
};

TEST_F(TemplatePoolTest, LendsAReturnedInstanceAgainAsIfNew) {
    Object& holder = Object::CreateRoot("Holder");
    Object& first = pool.Spawn("Pebble", {.parent = holder});
    EXPECT_NE(&pool.Spawn("Pebble"), &first);
    // Still running when the instance goes back after half a second; it must not shrink the
    // instance once that is lent again.
    TweenScale(first, 0, 1);
    Play(0.5);
    pool.Return(first);
    // If the second return stored the instance twice, two later spawns would get the same object.
    pool.Return(first);
    EXPECT_FALSE(first.IsActive());
    // The instance was spawned under holder and must outlive it.
    holder.Destroy();
    Step();

    EXPECT_NE(&pool.Spawn("Spark"), &first);
    EXPECT_EQ(&pool.Spawn("Pebble", {.position = Vec3(1, 2, 3)}), &first);
    EXPECT_NE(&pool.Spawn("Pebble"), &first);
    Play(1);
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(first.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(first.LocalScale(), Vec3(2));
    EXPECT_THROW(pool.Spawn("Boulder"), std::invalid_argument);
}

TEST_F(TemplatePoolTest, ALaterReturnReplacesThePendingOne) {
    Object& spark = pool.Spawn("Spark");
    Play(0.6);
    EXPECT_FALSE(spark.IsActive());

    pool.Spawn("Spark");
    // The spark's own request for 0.5 seconds is already pending, so this one must replace it.
    pool.Return(spark, 2);
    Play(1.9);
    EXPECT_TRUE(spark.IsActive());
    Play(0.2);
    EXPECT_FALSE(spark.IsActive());

    Object& pebble = pool.Spawn("Pebble");
    pool.Return(pebble, 1);
    // Returning at once must also drop the pending return, which would otherwise take the pebble
    // from its next borrower.
    pool.Return(pebble);
    pool.Spawn("Pebble");
    Play(2);
    EXPECT_TRUE(pebble.IsActive());
}

TEST_F(TemplatePoolTest, ForgetsInstancesThatWereDestroyed) {
    Object& pebble = pool.Spawn("Pebble");
    pool.Return(pebble);
    // One instance is destroyed while it lies in the pool, the next while its return is pending.
    pebble.Destroy();
    pool.Spawn("Spark").Destroy();
    Play(1);
    EXPECT_TRUE(pool.Spawn("Pebble").IsActive());
}

}  // namespace
