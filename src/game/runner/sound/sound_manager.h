// Plays the runner's effects by the path of their clip, each on a channel of its own under one listener, and its music
// on a channel with fades. Music comes from the packaged clips under "Sound/Music/", or else from a downloaded file
// "Content/Music/NAME.bundle" that holds a WAV.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/runner_platform/event_callback.h"

class AudioClip;
class AudioSource;
class LowPassFilter;

namespace runner {

struct MusicLoadingData {
    std::string musicResourceName;
    bool loop = true;
    float volume = 1;
    float fadeOut = 0;  // seconds
    float fadeIn = 0;
    bool forceRestart = false;
    Ref<AudioClip> audioClip;
};

// On the listener: reads a music file, and keeps the last one for a second request.
class MusicLoader : public Component {
public:
    // Calls back with the record, its clip filled, or with nothing when there is no such file.
    void LoadMusic(MusicLoadingData mData, EventCallback onMusicLoaded);

private:
    Routine LoadBundle(std::string url, MusicLoadingData mData, EventCallback onMusicLoaded);

    std::string previousLoadedMusicName_;
    Ref<AudioClip> previousLoadedMusic_;
};

class SoundManager {
public:
    static constexpr float MUSIC_MASTER_VOLUME = 0.7f;
    static constexpr float SFX_MASTER_VOLUME = 1.0f;
    static constexpr int MAXIMUM_FREQUENCY = 5000;  // hertz, the low-pass filter fully open

    static SoundManager& instance();

    // ---- Effects, heard only while the player's effects are on

    void PlaySound(const std::string& soundResourceName, float volume = 1, float pitch = 1, float pan = 0);
    // Not within `delay` seconds of its last start, nor while `limit` channels play.
    void PlaySoundOnce(const std::string& soundResourceName, float volume, float pitch, float pan, float delay,
                       int limit);
    // One sound at a time on each named channel: a new one cuts the last.
    void PlaySoundStop(const std::string& soundResourceName, const std::string& stopChannel, float volume = 1,
                       float pitch = 1, float pan = 0);
    // The seconds until the channel may be let go.
    float PlaySoundOnChannel(const std::string& soundResourceName, float volume, float pitch, float pan,
                             const Ref<AudioSource>& soundChannel, bool releaseAtEnd);

    // ---- Music. A request is ignored while another is being read.

    void PlayMusic(const std::string& musicResourceName, bool loop = true, float volume = 1, float fadeOut = 0,
                   float fadeIn = 0, bool forceRestart = false);
    void PreloadMusic(const std::string& musicResourceName);
    void OnMusicLoaded(const std::any& musicLoadData);
    void FadeMusicVolumeControl(float volume, float fadeTime);
    // 1 leaves the music open; below 0.99 a low-pass filter cuts it at that share of MAXIMUM_FREQUENCY.
    void FadeMusicLowPass(float limit, float fadeTime);

    float MusicVolumeControl() const { return musicVolumeControl_; }
    void SetMusicVolumeControl(float value);
    float MusicFadeControl() const { return musicFadeControl_; }
    void SetMusicFadeControl(float value);
    float MusicLowPass() const { return musicLowPass_; }
    void SetMusicLowPass(float value);
    // Hertz, and whether the filter is on.
    int LowPassCutOff() const { return static_cast<int>(musicLowPass_ * MAXIMUM_FREQUENCY); }
    bool LowPassEnabled() const { return musicLowPass_ < 0.99f; }

    // ---- Channels

    void ReleaseChannel(const Ref<AudioSource>& channel);
    void ReleaseMusic(const Ref<AudioSource>& audioS) { ReleaseAudioSource(audioS); }
    void ReleaseAudioSource(const Ref<AudioSource>& audioS);
    void DisableAudioSource(const Ref<AudioSource>& channel);

    void Initialize();
    // Lets go of the listener and every channel: the next sound starts afresh.
    void ResetForReboot();

    Ref<Object> Listener() const { return listener_; }
    const Ref<AudioSource>& MusicChannel() const { return musicChannel_; }

private:
    struct StopChannel {
        Ref<AudioSource> audioSource;
        Tween disableTween;
    };

    Ref<AudioSource> TakeChannel();
    void UpdateMusicVolume();
    void UpdateLowPassFilter();
    Tween FadeControl(float SoundManager::*control, float to, float seconds, void (SoundManager::*apply)());

    bool initialized_ = false;
    Ref<Object> listener_;
    Ref<MusicLoader> musicLoader_;
    Ref<AudioSource> musicChannel_;
    Ref<LowPassFilter> musicLowPassFilter_;
    float musicVolumeControl_ = 1, musicFadeControl_ = 1, musicLowPass_ = 1;
    std::map<std::string, Ref<AudioClip>> preloadedMusic_;
    std::string currentPlayingMusic_;
    Tween crossFadeTween_, volumeControlTweener_, musicLowPassTweener_;
    bool musicLoading_ = false;
    std::map<std::string, double> soundTimingCache_;
    std::map<std::string, StopChannel> stopChannels_;
};

}  // namespace runner
