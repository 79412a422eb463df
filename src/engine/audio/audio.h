// Sound as a whole. What is playing, and how far it has got, follows the engine's unscaled time and never the device:
// the game behaves the same with speakers, without any, and in a scripted run.
#pragma once

#include <vector>

#include "base/event.h"
#include "base/math.h"

class AudioClip;

enum class AudioOutput {
    None,
    Speakers,  // where there are none, a warning is logged and the game plays on in silence
    Loopback,  // for Audio::Listen
};

class Audio {
public:
    static constexpr int kLoopbackRate = 44100;

    // Nothing is heard before this. The device closes with the engine.
    static void Open(AudioOutput output);
    // Holds every sound, for while the app is paused and no frames run.
    static void SetSuspended(bool suspended);

    static float MasterVolume();
    static void SetMasterVolume(float volume);

    // While any Mute exists, nothing is heard whatever the master volume is.
    class Mute {
    public:
        Mute();
        Mute(const Mute&) = delete;
        Mute& operator=(const Mute&) = delete;
        ~Mute();
    };
    static float OutputGain();

    // Needs no source, and so outlives whatever asked for it, such as a button that closes its popup.
    static void PlayOneShot(const Ref<AudioClip>& clip, float volume = 1);

    // Raised as a clip starts, with the gain at which it is heard: 0 when anything mutes it.
    static inline Event<const AudioClip&, float> started;

    // Mixes the next stretch of what the loopback device plays: left in x, right in y.
    static std::vector<Vec2> Listen(float seconds);
};
