/*
 * Runs particle systems through simulated time and checks their counts, their playing state and,
 * for the burst, a pixel. Emitter places a system 5 ahead of the camera, and the expected numbers
 * follow from rate, lifetime and speed.
 */
#include "engine/render/particle_system.h"

#include "stage.h"

namespace {

class ParticleTest : public Stage {
protected:
    static ParticleSystem& Emitter(ParticleSettings settings) {
        Object& object = Object::CreateRoot("Emitter");
        object.SetPosition({0, 0, 5});
        return object.Add<ParticleSystem>(std::move(settings));
    }
};

TEST_F(ParticleTest, ABurstPlaysWhereItWasMovedToAndEndsWithItsLastParticle) {
    ParticleSystem& system = Emitter({.duration = 0.1f,
                                      .burst = 3,
                                      .cone = 0,
                                      .speed = 6,
                                      .look = ParticleLook::Square,
                                      .size = 1,
                                      .colors = {kRed}});
    // The move comes after the system was enabled but before any time has passed, so the burst
    // must start at x = 4.
    system.object.Move({4, 0, 0});
    EXPECT_TRUE(system.IsPlaying());
    Play(0.5);
    system.object.Move({-8, 0, 0});
    EXPECT_EQ(system.ParticleCount(), 3);
    // Half a second at speed 6 carries the particles 3 up. They stay at x = 4 although the emitter
    // has gone to -4.
    EXPECT_THAT(At(4, 3), IsColor(kRed));
    Play(0.6);
    EXPECT_FALSE(system.IsPlaying());

    system.object.SetActive(false);
    system.object.SetActive(true);
    Step();
    EXPECT_EQ(system.ParticleCount(), 3);
}

TEST_F(ParticleTest, ALoopKeepsItsRateAndLimit) {
    ParticleSystem& system = Emitter({.playsOnEnable = false, .loops = true, .rate = 20, .lifetime = 2});
    Play(1);
    EXPECT_FALSE(system.IsPlaying());
    system.FastForward(10);
    // Particles level off at rate times lifetime: 20 * 2 = 40.
    EXPECT_NEAR(system.ParticleCount(), 40, 1);
    system.settings.limit = 25;
    // Three seconds outlast the lifetime of 2, so the surplus from before the limit has died.
    Play(3);
    EXPECT_NEAR(system.ParticleCount(), 25, 1);

    system.emitting = false;
    Play(2.1);
    EXPECT_EQ(system.ParticleCount(), 0);
    // A loop goes on playing with no particles while it is merely not emitting.
    EXPECT_TRUE(system.IsPlaying());
}

TEST_F(ParticleTest, StoppingTakesChildrenAlongAndLetsParticlesLiveOn) {
    ParticleSystem& parent = Emitter({.playsOnEnable = false});
    ParticleSystem& child = parent.object.AddChild("Child").Add<ParticleSystem>(
        ParticleSettings{.playsOnEnable = false, .loops = true, .rate = 30});
    parent.Play();
    Play(0.5);
    parent.Stop();
    Play(0.3);
    // Half a second at rate 30 gave 15; stopping adds none and removes none.
    EXPECT_NEAR(child.ParticleCount(), 15, 1);
    Play(1);
    EXPECT_FALSE(child.IsPlaying());
}

}  // namespace
