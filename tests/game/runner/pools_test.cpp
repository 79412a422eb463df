// The runner's two kinds of pools: one per packaged path for the whole process, and bounded pools of templates.

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/runner/pools/object_pool.h"
#include "game/runner/pools/pool_manager.h"
#include "support/engine_test.h"

namespace runner {
namespace {

// Registered during static initialisation, so both paths exist before a test runs. The scale of 2
// tells the template's scale from the default and from one set on an instance. The second path
// begins with the whole of the first, which would expose matching by prefix.
const TemplateRegistration kPebble("Test/Pool/Pebble", [](Object& root) { root.SetLocalScale(2); });
const TemplateRegistration kPebbles("Test/Pool/Pebbles", [](Object&) {});

// The manager lives as long as the process, so each test must empty it or its instances would
// reach the next one. This happens before the engine's own teardown, and with both arguments true
// it covers idle and lent instances.
class PoolTest : public EngineTest {
protected:
    void TearDown() override {
        PoolManager::Instance().DestroyAll(true, true);
        EngineTest::TearDown();
    }
};

TEST_F(PoolTest, TheManagerLendsTheOldestIdleInstanceFirst) {
    PoolManager& pools = PoolManager::Instance();
    const Ref<Object> parent = Object::CreateRoot("Parent");
    const Ref<Object> first = pools.Instantiate("Test/Pool/Pebble", {1, 2, 3});
    const Ref<Object> second = pools.Instantiate("Test/Pool/Pebble");
    // The parent and the scale are changed so that the checks below can see both being reset when
    // the instance is lent again.
    first->SetParent(parent);
    first->SetLocalScale(5);
    pools.Release(first);
    EXPECT_FALSE(first->IsActiveSelf());

    // Only the first instance is idle, as the second is still lent, so this call must reuse it.
    const Ref<Object> again = pools.Instantiate("Test/Pool/Pebble", {4, 5, 6});
    EXPECT_EQ(again.Get(), first.Get());
    EXPECT_EQ(again->name, "Pebble(pooled)");
    EXPECT_EQ(again->tag, "PooledResource");
    EXPECT_TRUE(again->IsActiveSelf());
    EXPECT_FALSE(again->Parent());
    EXPECT_EQ(again->LocalPosition(), Vec3(4, 5, 6));
    EXPECT_EQ(again->LocalScale(), Vec3(2));  // the template's

    // A stranger is destroyed, and so is one that came back twice.
    const Ref<Object> stranger = Object::CreateRoot("Stranger");
    pools.Release(stranger);
    // Destruction takes effect with the next frame; after that a Ref to the object tests as false.
    Step();
    EXPECT_FALSE(stranger);
    pools.Release(second);
    pools.Release(second);
    Step();
    EXPECT_FALSE(second);
}

TEST_F(PoolTest, PreWarmingFillsUpToTheAmountAndNoFurther) {
    PoolManager& pools = PoolManager::Instance();
    const Ref<Object> a = pools.Instantiate("Test/Pool/Pebble");
    const Ref<Object> b = pools.Instantiate("Test/Pool/Pebble");
    pools.Release(a);
    pools.Release(b);
    // Two instances are idle already, so asking for 5 calls for three more, and asking for 3
    // afterwards calls for none.
    pools.PreWarm("Test/Pool/Pebble", 5);
    pools.PreWarm("Test/Pool/Pebble", 3);
    std::vector<Ref<Object>> lent;
    for (int i = 0; i < 5; ++i) lent.push_back(pools.Instantiate("Test/Pool/Pebble"));
    Step();
    for (const Ref<Object>& each : lent) EXPECT_TRUE(each);
    // All five are out by now, and the manager still answers with a new pooled instance.
    EXPECT_EQ(pools.Instantiate("Test/Pool/Pebble")->name, "Pebble(pooled)");
}

TEST_F(PoolTest, ReleasingAllTakesBackOnlyActiveInstancesOfThatName) {
    PoolManager& pools = PoolManager::Instance();
    const Ref<Object> pebble = pools.Instantiate("Test/Pool/Pebble");
    const Ref<Object> idle = pools.Instantiate("Test/Pool/Pebble");
    const Ref<Object> pebbles = pools.Instantiate("Test/Pool/Pebbles");
    // Switched off by hand but never released: ReleaseAll passes over it, so it does not enter the
    // idle ones and the last line gets the other pebble back.
    idle->SetActive(false);
    pools.ReleaseAll("Test/Pool/Pebble");
    EXPECT_FALSE(pebble->IsActiveSelf());
    EXPECT_TRUE(pebbles->IsActiveSelf());
    EXPECT_EQ(pools.Instantiate("Test/Pool/Pebble").Get(), pebble.Get());
}

TEST_F(PoolTest, ForgettingThePoolsCanLeaveLentInstancesAlive) {
    PoolManager& pools = PoolManager::Instance();
    const Ref<Object> lent = pools.Instantiate("Test/Pool/Pebble");
    const Ref<Object> idle = pools.Instantiate("Test/Pool/Pebble");
    pools.Release(idle);
    // The second argument decides about lent instances: false leaves them alive, while the idle
    // ones are destroyed with their pools.
    pools.DestroyAll(true, false);
    Step();
    EXPECT_FALSE(idle);
    ASSERT_TRUE(lent);
    pools.Release(lent);  // into a new pool of the same name
    EXPECT_EQ(pools.Instantiate("Test/Pool/Pebble").Get(), lent.Get());
}

TEST_F(PoolTest, ABoundedPoolDestroysWhatItHasNoRoomFor) {
    // Starts with 15 idle instances and keeps at most 20. Taking 30 uses up those 15 and creates
    // 15 more; when all come back, 20 stay and 10 are destroyed.
    ObjectPool pool(Template::Load("Test/Pool/Pebble"), 15, 20);
    EXPECT_EQ(pool.IdleCount(), 15);
    std::vector<Ref<Object>> lent;
    for (int i = 0; i < 30; ++i) {
        Object& instance = pool.Instantiate();
        EXPECT_FALSE(instance.IsActiveSelf());  // the taker places it and switches it on
        lent.push_back(instance);
    }
    // Release is static and gets only the instance, so the pool is found from the instance itself.
    // That is why an object that came from no pool makes it throw, where the manager would destroy
    // it.
    for (const Ref<Object>& each : lent) ObjectPool::Release(*each);
    Step();
    EXPECT_EQ(pool.IdleCount(), 20);
    EXPECT_EQ(std::ranges::count_if(lent, [](const Ref<Object>& each) { return !each; }), 10);
}

TEST_F(PoolTest, AStrangerCannotBeReleasedToABoundedPool) {
    Object& stranger = Object::CreateRoot("Stranger");
    EXPECT_THROW(ObjectPool::Release(stranger), std::logic_error);
}

TEST_F(PoolTest, AnEmptySetOfPoolsStillGivesAnInstance) {
    // Zero instances are made ahead, so the first request has to create one. A set without any
    // templates has nothing to create from and is refused on construction.
    MultiObjectPool pools({Template::Load("Test/Pool/Pebble"), Template::Load("Test/Pool/Pebbles")}, 0, 5);
    Object& instance = pools.Instantiate({1, 0, 0}, {}, Object::CreateRoot("Parent"));
    EXPECT_EQ(instance.LocalPosition(), Vec3(1, 0, 0));
    EXPECT_TRUE(ObjectPool::IsPooled(instance));
    EXPECT_THROW(MultiObjectPool({}, 1, 1), std::invalid_argument);
}

}  // namespace
}  // namespace runner
