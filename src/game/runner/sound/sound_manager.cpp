/*
 * Plays effects and one current music track on channels parented to a single listener. An effect
 * goes from PlaySound to a pooled channel, which a delayed call gives back after the clip's end,
 * while PlaySoundStop keeps a lasting channel for each name. PlayMusic lets the old channel go and
 * looks for the new clip among the preloaded, the packaged and then the downloaded ones, and
 * OnMusicLoaded starts it. musicLoading_ stays set along that path and blocks further requests, so
 * a new way out of it must clear the flag.
 */
#include "game/runner/sound/sound_manager.h"

#include "base/log.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/net/http.h"
#include "engine/scene/object.h"
#include "engine/scene/per_run.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "game/runner/pools/pool_manager.h"
#include "game/runner/sound/sounds_manager.h"
#include "game/runner_platform/callback_invoker.h"
#include "game/runner_platform/storage/file_manager.h"
#include "game/runner_platform/storage/user_settings.h"
#include "game/runner_platform/utils/data_utils.h"

namespace runner {
namespace {

constexpr auto kListener = "Sound/SoundListener";
constexpr auto kChannel = "Sound/SoundChannel";
constexpr auto kMusicFolder = "Sound/Music/";

// Read at every request, so a changed setting counts from the next effect on.
bool EffectsOn() { return UserSettings::CurrentSettings().SfxActive; }

// The listener needs no parts from its template, since Initialize adds the MusicLoader itself.
void BuildListener(Object& /*root*/) {}

// Every channel carries a low-pass filter, switched off until the music asks for it.
void BuildChannel(Object& root) {
    auto& source = root.Add<AudioSource>();
    source.group = SoundsManager::Effects();
    root.Add<LowPassFilter>().SetEnabled(false);
}

// These registrations tie the two names to their builders, which is how Instantiate and the pool
// can make the objects by name.
const TemplateRegistration kListenerTemplate(kListener, BuildListener);
const TemplateRegistration kChannelTemplate(kChannel, BuildChannel);

}  // namespace

// ---- The music files

void MusicLoader::LoadMusic(MusicLoadingData mData, EventCallback onMusicLoaded) {
    // A repeat of the last name is answered at once, before LoadMusic returns, with the clip
    // already held and no second read.
    if (mData.musicResourceName == previousLoadedMusicName_) {
        mData.audioClip = previousLoadedMusic_;
        return onMusicLoaded(std::move(mData));
    }
    // The file name is lowercased: "Ridge" is looked up as "Content/Music/ridge" plus the bundle
    // extension.
    const std::string bundle = ZentavoUtils::AssetBundlePath(
        Concat("Content/Music/", ToLower(mData.musicResourceName), ZentavoUtils::kBundleExtension));
    const std::optional<std::string> url =
        FileManager::GetFilePath(bundle) ? FileManager::GetFileUrl(bundle) : std::nullopt;
    // An empty any tells OnMusicLoaded that there is no file. Its any_cast then yields null and it
    // clears musicLoading_.
    if (!url) return onMusicLoaded(std::any());
    Start(LoadBundle(*url, std::move(mData), std::move(onMusicLoaded)));
}

// A file that does not read as a clip still calls back, with no clip, so that music requests are heard again.
Routine MusicLoader::LoadBundle(std::string url, MusicLoadingData mData, EventCallback onMusicLoaded) {
    const HttpResponse response = co_await Http::Send({.url = url, .allowFiles = true});
    mData.audioClip = response.Succeeded() ? AudioClip::FromWav(mData.musicResourceName, response.body) : nullptr;
    if (!mData.audioClip) Log::Warning("Music file unreadable : " + url);
    // Name and clip are remembered before the record is moved into the callback, since mData must
    // not be read after that.
    previousLoadedMusicName_ = mData.musicResourceName;
    previousLoadedMusic_ = mData.audioClip;
    CallbackInvoker::Instance->InvokeCallback(std::move(onMusicLoaded), std::move(mData));
}

// ---- The manager

// Its channels and their timings belong to one run of the game.
SoundManager& SoundManager::instance() { return PerRun<SoundManager>::Get(); }

void SoundManager::Initialize() {
    // The listener is tested as well as the flag, so that it is built again if it has gone while
    // the flag is still set.
    if (initialized_ && listener_) return;
    Object& listener = Instantiate(kListener);
    listener.SurviveSceneLoads();
    listener_ = &listener;
    musicLoader_ = &listener.Add<MusicLoader>();
    initialized_ = true;
}

// Channels are pooled: one goes back when its sound has ended.
Ref<AudioSource> SoundManager::TakeChannel() {
    // Needs Initialize to have run, since the channel is hung under the listener. That parenting
    // is also what lets PlaySoundOnce count channels by the listener's children.
    const Ref<Object> channel = PoolManager::Instance().Instantiate(kChannel);
    if (!channel) return nullptr;
    channel->SetParent(listener_, Keep::LocalPose);
    return channel->Get<AudioSource>();
}

void SoundManager::PlaySound(const std::string& soundResourceName, float volume, float pitch, float pan) {
    if (!EffectsOn()) return;
    Initialize();
    if (const Ref<AudioSource> channel = TakeChannel()) {
        PlaySoundOnChannel(soundResourceName, volume, pitch, pan, channel, true);
    }
}

void SoundManager::PlaySoundOnce(const std::string& soundResourceName, float volume, float pitch, float pan,
                                 float delay, int limit) {
    const double now = Time::Now();
    const auto last = soundTimingCache_.find(soundResourceName);
    // Counts all children of the listener, so the music channel and the named channels of
    // PlaySoundStop use up the limit too.
    const int playing = listener_ ? listener_->ChildCount() : 0;
    // With a delay of 0.1, a sound started at 2.00 is refused at 2.05 and may start again at 2.20.
    // A refused request leaves the stored time alone, so repeated requests do not push the next
    // start further away.
    if (last != soundTimingCache_.end() && (now - last->second <= delay || playing >= limit)) return;
    soundTimingCache_[soundResourceName] = now;
    PlaySound(soundResourceName, volume, pitch, pan);
}

void SoundManager::PlaySoundStop(const std::string& soundResourceName, const std::string& stopChannel, float volume,
                                 float pitch, float pan) {
    if (!EffectsOn()) return;
    Initialize();
    StopChannel& channel = stopChannels_[stopChannel];
    // A named channel is made once, outside the pool, and stays in the map. That is why it is
    // disabled after its sound and not released.
    if (!channel.audioSource) {
        Object& made = Instantiate(kChannel);
        made.name = "Channel_" + stopChannel;
        made.SetParent(listener_, Keep::LocalPose);
        channel.audioSource = made.Get<AudioSource>();
    }
    // The timer of the previous sound must go first, or it would switch the channel off in the
    // middle of the new one.
    channel.disableTween.Kill();
    AudioSource& source = *channel.audioSource;
    source.Stop();
    source.SetPosition(0);
    source.SetEnabled(true);
    source.object.SetActive(true);
    const float delay = PlaySoundOnChannel(soundResourceName, volume, pitch, pan, channel.audioSource, false);
    if (delay > 0) {
        channel.disableTween = Tween::DelayedCall(channel.audioSource, delay, [this, source = channel.audioSource] {
                                   DisableAudioSource(source);
                               }).Unscaled();
    } else {
        // A missing clip returns 0, and a negative pitch can give a negative time. In both cases
        // the channel is switched off at once.
        DisableAudioSource(channel.audioSource);
    }
}

float SoundManager::PlaySoundOnChannel(const std::string& soundResourceName, float volume, float pitch, float pan,
                                       const Ref<AudioSource>& soundChannel, bool releaseAtEnd) {
    if (!soundChannel) return 0;
    const Ref<AudioClip> clip = Resources::Find<AudioClip>(soundResourceName);
    if (!clip) {
        Log::Warning("SoundFX missing : " + soundResourceName);
        // A pooled channel goes back even when nothing was played, otherwise each missing clip
        // would use one up.
        if (releaseAtEnd) ReleaseAudioSource(soundChannel);
        return 0;
    }
    AudioSource& source = *soundChannel;
    source.Stop();
    source.SetPosition(0);
    source.SetEnabled(true);
    source.object.SetActive(true);
    source.clip = clip;
    source.volume = SFX_MASTER_VOLUME * volume;
    source.pan = pan;
    source.pitch = pitch;
    // Set every time, because a pooled channel may have carried looping music before.
    source.loop = false;
    source.Play();
    // Pitch changes the playing time, and a quarter second is added as a margin. A 2 second clip
    // at pitch 2 gives 2 / 2 + 0.25 = 1.25 seconds.
    const float delay = clip->Length() / pitch + 0.25f;
    if (releaseAtEnd) {
        if (delay > 0) {
            // The call runs on unscaled time, so a slowed or paused game does not hold the channel
            // back. It captures the channel by value, as the caller's reference may be gone by
            // then.
            Tween::DelayedCall(soundChannel, delay, [this, soundChannel] {
                ReleaseAudioSource(soundChannel);
            }).Unscaled();
        } else {
            ReleaseAudioSource(soundChannel);
        }
    }
    return delay;
}

void SoundManager::ReleaseChannel(const Ref<AudioSource>& channel) {
    if (!channel) return;
    channel->Stop();
    channel->clip = nullptr;
    PoolManager::Instance().Release(&channel->object);
    // Switching the filter off keeps a low-pass left on by the music from muffling the channel's
    // next sound.
    if (const Ref<LowPassFilter> filter = channel->object.Get<LowPassFilter>()) filter->SetEnabled(false);
}

void SoundManager::ReleaseAudioSource(const Ref<AudioSource>& audioS) {
    // A failure is logged and goes no further. PlayMusic releases the old channel with
    // musicLoading_ already set, so an escaping exception would leave the flag on and block later
    // music.
    try {
        ReleaseChannel(audioS);
    } catch (const std::exception& error) {
        Log::Error(Concat("Releasing a sound channel: ", error.what()));
    }
}

void SoundManager::DisableAudioSource(const Ref<AudioSource>& channel) {
    if (!channel) return;
    channel->SetEnabled(false);
    channel->object.SetActive(false);
}

// ---- Music

void SoundManager::PlayMusic(const std::string& musicResourceName, bool loop, float volume, float fadeOut, float fadeIn,
                             bool forceRestart) {
    // forceRestart overrides only the check for the same name. While a load is under way, even a
    // forced request is dropped.
    if (musicLoading_ || (musicResourceName == currentPlayingMusic_ && !forceRestart)) return;
    musicLoading_ = true;
    currentPlayingMusic_ = musicResourceName;
    Initialize();
    if (musicChannel_ && musicChannel_->IsPlaying()) {
        if (fadeOut > 0) {
            // The fade holds its own reference and starting volume, because musicChannel_ is
            // cleared below. From 0.7, a quarter of the way through, the volume is (1 - 0.25) *
            // 0.7 = 0.525.
            const Ref<AudioSource> fading = musicChannel_;
            const float from = fading->volume;
            Tween(fading, fadeOut, [fading, from] {
                return [fading, from](float t) { fading->volume = (1 - t) * from; };
            }).OnComplete([this, fading] { ReleaseMusic(fading); });
        } else {
            ReleaseMusic(musicChannel_);
        }
    } else if (musicChannel_) {
        ReleaseMusic(musicChannel_);
    }
    // Once cleared, volume and filter updates pass the outgoing channel by, and only its own fade
    // still changes it.
    musicChannel_ = nullptr;
    musicLowPassFilter_ = nullptr;
    volumeControlTweener_.Kill();
    musicLowPassTweener_.Kill();
    // An empty name is the way to stop the music: the old track has been released or is fading
    // out, and nothing replaces it.
    if (musicResourceName.empty()) {
        musicLoading_ = false;
        return;
    }
    MusicLoadingData data{musicResourceName, loop, volume, fadeOut, fadeIn, forceRestart, nullptr};
    if (const auto preloaded = preloadedMusic_.find(musicResourceName); preloaded != preloadedMusic_.end()) {
        data.audioClip = preloaded->second;
        return OnMusicLoaded(std::move(data));
    }
    data.audioClip = Resources::Find<AudioClip>(kMusicFolder + musicResourceName);
    if (data.audioClip) return OnMusicLoaded(std::move(data));
    musicLoader_->LoadMusic(std::move(data), [this](const std::any& loaded) { OnMusicLoaded(loaded); });
}

void SoundManager::PreloadMusic(const std::string& musicResourceName) {
    // The check keeps it to one lookup per name. PlayMusic takes the held clip before it tries any
    // other source.
    if (!preloadedMusic_.contains(musicResourceName)) {
        preloadedMusic_[musicResourceName] = Resources::Find<AudioClip>(kMusicFolder + musicResourceName);
    }
}

void SoundManager::OnMusicLoaded(const std::any& musicLoadData) {
    const MusicLoadingData* data = std::any_cast<MusicLoadingData>(&musicLoadData);
    // The listener can have gone while a file was being read, for instance through ResetForReboot,
    // and then there is nowhere to hang a channel.
    if (!data || !listener_) {
        musicLoading_ = false;
        return;
    }
    musicChannel_ = TakeChannel();
    musicLowPassFilter_ = musicChannel_->object.Get<LowPassFilter>();
    musicChannel_->group = SoundsManager::MusicGroup();
    musicChannel_->clip = data->audioClip;
    // An earlier fade-in would otherwise go on writing musicFadeControl_ against the value set
    // here.
    crossFadeTween_.Kill();
    if (data->fadeIn > 0) {
        // Starts from silence before Play is called, so that the first moment is not heard at full
        // volume.
        SetMusicFadeControl(0);
        crossFadeTween_ =
            FadeControl(&SoundManager::musicFadeControl_, data->volume, data->fadeIn, &SoundManager::UpdateMusicVolume);
    } else {
        SetMusicFadeControl(data->volume);
    }
    musicChannel_->pan = 0;
    musicChannel_->pitch = 1;
    musicChannel_->loop = data->loop;
    SetMusicLowPass(1);
    SetMusicVolumeControl(1);
    musicChannel_->Play();
    musicLoading_ = false;
}

void SoundManager::UpdateMusicVolume() {
    if (!musicChannel_) return;
    // With both controls at 0.5 the volume is 0.5 * (0.7 * 0.5) = 0.175. With music switched off
    // the channel keeps playing at volume 0, so it is not restarted when the setting returns.
    musicChannel_->volume = UserSettings::CurrentSettings().MusicActive
                                ? musicVolumeControl_ * (MUSIC_MASTER_VOLUME * musicFadeControl_)
                                : 0;
}

void SoundManager::SetMusicVolumeControl(float value) {
    musicVolumeControl_ = value;
    UpdateMusicVolume();
}

void SoundManager::SetMusicFadeControl(float value) {
    musicFadeControl_ = value;
    UpdateMusicVolume();
}

void SoundManager::UpdateLowPassFilter() {
    if (!musicLowPassFilter_) return;
    musicLowPassFilter_->cutoffHertz = static_cast<float>(LowPassCutOff());
    musicLowPassFilter_->SetEnabled(LowPassEnabled());
}

void SoundManager::SetMusicLowPass(float value) {
    musicLowPass_ = value;
    UpdateLowPassFilter();
}

// Shared by the fades of the three music controls: it moves the chosen member from its present
// value to the target and calls apply after each step, since changing the member alone alters
// nothing audible. A low-pass going from 1 to 0.5 stands at 0.75 halfway, a cutoff of 3750 hertz.
// Initialize comes first because the tween is tied to the listener.
Tween SoundManager::FadeControl(float SoundManager::*control, float to, float seconds, void (SoundManager::*apply)()) {
    Initialize();
    return Tween(listener_, seconds, [this, control, to, apply] {
        const float from = this->*control;
        return [this, control, from, to, apply](float t) {
            this->*control = LerpUnclamped(from, to, t);
            (this->*apply)();
        };
    });
}

void SoundManager::FadeMusicVolumeControl(float volume, float fadeTime) {
    volumeControlTweener_.Kill();
    volumeControlTweener_ =
        FadeControl(&SoundManager::musicVolumeControl_, volume, fadeTime, &SoundManager::UpdateMusicVolume);
}

void SoundManager::FadeMusicLowPass(float limit, float fadeTime) {
    musicLowPassTweener_.Kill();
    musicLowPassTweener_ =
        FadeControl(&SoundManager::musicLowPass_, limit, fadeTime, &SoundManager::UpdateLowPassFilter);
}

void SoundManager::ResetForReboot() {
    // The music channel is released before the listener above it is destroyed and the references
    // are cleared. A null channel is accepted.
    ReleaseMusic(musicChannel_);
    currentPlayingMusic_.clear();
    musicLoading_ = false;
    musicLowPass_ = 1;
    musicFadeControl_ = 1;
    if (listener_) listener_->Destroy();
    for (auto& [name, channel] : stopChannels_) {
        if (channel.audioSource) channel.audioSource->object.Destroy();
    }
    stopChannels_.clear();
    preloadedMusic_.clear();
    soundTimingCache_.clear();
    initialized_ = false;
    listener_ = nullptr;
    musicLoader_ = nullptr;
    musicChannel_ = nullptr;
    musicLowPassFilter_ = nullptr;
}

}  // namespace runner
