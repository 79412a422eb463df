/*
 * Checks when two visual effects end: a lightning bolt that runs one at a time, and an effect that
 * frees itself after its particles.
 */
#include "engine/render/line_renderer.h"
#include "game/creatures/effects/base_fx_game.h"
#include "game/creatures/effects/lightning.h"
#include "support/game_test.h"

namespace {

using Effects = GameTest;

TEST_F(Effects, OneBoltAtATimeReachesItsTargetAndHides) {
    Object& host = Object::CreateRoot("Bolt");
    auto& line = host.Add<LineRenderer>();
    auto& bolt = host.Add<Kelvor::Lightning>();
    bolt.particle = host.AddChild("Sparks").Add<ParticleSystem>();

    int ended = 0;
    // Three calls in a row yield one bolt. The zero target is ignored, the second runs, and the
    // third comes while it is under way and is dropped, so its callback does not count either.
    for (Vec3 target : {Vec3(), Vec3(5, 1, 0), Vec3(9, 9, 9)}) bolt.ShowLightning(target, kUp, [&] { ++ended; });
    ASSERT_TRUE(PlayUntil([&] { return line.IsEnabled(); }, 0.6));
    Play(3);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(line.points.back(), Vec3(5, 1, 0));
    EXPECT_FALSE(line.IsEnabled());
}

TEST_F(Effects, AnEffectIsFreedOnceItsParticlesHaveDied) {
    struct Effect : Quorvale::BaseFxGame {
        bool isFreed = false;
        void Free() override { isFreed = true; }
    };
    Object& host = Object::CreateRoot("Effect");
    auto& particles = host.Add<ParticleSystem>();
    auto& effect = host.Add<Effect>();
    Step(3);
    EXPECT_FALSE(effect.isFreed);
    // Stopping ends the emission, and the effect is freed after the last living particle is gone.
    particles.Stop();
    EXPECT_TRUE(PlayUntil([&] { return effect.isFreed; }));
}

}  // namespace
