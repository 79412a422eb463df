// Plays a clip, and any number of one-shots over it. Fields may be changed at any time, and are heard by the end of the
// frame. Switching the source or its object off stops everything that it plays.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

class AudioSource : public Component {
public:
    AudioSource() = default;
    // With the packaged clip of this path.
    explicit AudioSource(std::string_view clipPath);

    Ref<AudioClip> clip;  // changing it stops the one that is playing
    Ref<AudioGroup> group;
    float volume = 1;
    float pitch = 1;  // also the speed
    float pan = 0;    // -1 is left, 1 right
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

    // A source in the world is heard from its side of the listener: fully within `nearDistance`, and not at all from
    // `farDistance` on.
    bool inWorld = false;
    float nearDistance = 3;
    float farDistance = 30;

    // From the start, also when the clip is playing; but from where it was after Pause, and from the position last
    // set on a stopped source. Nothing happens without a clip, or while the source is off.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void PlayOneShot(const Ref<AudioClip>& shot, float volumeScale = 1);

    // These act on the one-shots too.
    void Pause();
    void Resume();
    void Stop();

    // Whether the clip or a one-shot is sounding or waiting out its delay; false while paused.
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }

    // Seconds into the clip.
    float Position() const;
    void SetPosition(float seconds);

    // For the frame loop.
    static void AdvanceAll();

private:
    struct Playing {
        Ref<AudioClip> clip;
        bool isOneShot = false;
        float volumeScale = 1;
        double position = 0;  // negative during a delay
        int64_t startFrame = 0;
        bool begun = false;
        AudioVoice voice;
    };

    void AtEnable() override;
    void AtDisable() override { Stop(); }

    bool CanPlay() const;
    const Playing* Main() const;
    void StopMain();
    void Add(Playing playing);
    void Advance();
    // False once it is over.
    bool Advance(Playing& playing);
    void SyncVoices();
    AudioVoice::Settings VoiceSettings() const;

    std::vector<Playing> playing_;
    float nextStart_ = 0;
    bool paused_ = false;
    bool listed_ = false;
};

// Where sounds in the world are heard from. Without one that is switched on, the main camera serves.
class AudioListener : public Component {
public:
    static Ref<Object> Ear();

private:
    void AtEnable() override;
};

// While switched on, these colour the sources on their object.
class LowPassFilter : public Component {
public:
    float cutoffHertz = 5000;
};

class HighPassFilter : public Component {
public:
    float cutoffHertz = 10;
};
