// The sound device's side of playing, for the engine's own use.
#pragma once

#include <memory>

class AudioClip;
struct AudioChannel;

// A clip sounding on the device; it stops when the voice is dropped. With no device, or none of its channels free, a
// voice is silent.
class AudioVoice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        float pan = 0;
        float lowPassHertz = 0;  // 0: no filter
        float highPassHertz = 0;
        bool loop = false;

        bool operator==(const Settings&) const = default;
    };

    AudioVoice();
    AudioVoice(AudioClip& clip, float fromSeconds, const Settings& settings);
    AudioVoice(AudioVoice&&) noexcept;
    AudioVoice& operator=(AudioVoice&&) noexcept;
    ~AudioVoice();

    bool WasStarted() const { return started_; }
    void Apply(const Settings& settings);
    // Gives the voice up but lets the device, which lags behind the game, play it to its end.
    void LetRingOut();

private:
    std::weak_ptr<AudioChannel> channel_;
    bool started_ = false;
};
