// The engine's time, in seconds. It advances only with frames, so a scripted run repeats exactly; for dates, use Clock.
#pragma once

#include <cstdint>

class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    // A frame that took longer counts as this long, except on the real clock.
    static constexpr float kLongestFrame = 0.1f;

    // Scaled time: what the game lives by. During a physics step, Delta is that step.
    static float Delta();
    static double Now();

    static float UnscaledDelta();
    static double UnscaledNow();

    // Since the first frame, neither scaled nor clamped.
    static double RealNow();
    static int64_t FrameNumber();

    static float Scale();
    static void SetScale(float scale);

    // How far time has run past the last physics step, as a fraction of a step.
    static float PhysicsLag();

    // While any Hold exists, scaled time stands still whatever the scale is.
    class Hold {
    public:
        Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();
    };
    static bool IsHeld();

private:
    friend class Frame;

    // For a game started again in the same process: time begins at nought, at the normal scale, as it did for the
    // first. Holds stay.
    static void Restart();
    static void BeginFrame(double realSeconds);
    // True while another physics step is due in this frame.
    static bool NextPhysicsStep();
};
