/*
 * Keeps the time of each playing sound itself and makes the device follow. Play and its relatives
 * only add entries to `playing_` and list the source in `sounding`; at the end of the frame,
 * AdvanceAll moves the positions on, drops what is over, and then starts or updates voices through
 * SyncVoices. Since the position is kept here and not read from the device, sounds pass, loop and
 * end in the same way without one.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"

namespace {

// A sound straight to one side is still heard a little in the other ear.
constexpr float kWidestWorldPan = 0.8f;

std::vector<Ref<AudioSource>> sounding;
std::vector<Ref<AudioListener>> listeners;

const FrameTask kAdvanceSounds(FramePhase::End, AudioSource::AdvanceAll);

template <class Filter>
float CutoffOn(const Object& object) {
    // The floor of 1 Hz keeps a filter that is switched on apart from 0, which means no filter.
    const Ref<Filter> filter = object.Get<Filter>();
    return filter && filter->IsEnabled() ? std::max(filter->cutoffHertz, 1.0f) : 0;
}

}  // namespace

AudioSource::AudioSource(std::string_view clipPath) : clip(Resources::Load<AudioClip>(clipPath)) {}

void AudioSource::AtEnable() {
    if (playOnEnable) Play();
}

// Not IsRunning: a creation hook on the same object comes before this source's enable hook.
bool AudioSource::CanPlay() const { return IsEnabled() && object.IsActive(); }

// An entry whose clip is no longer the source's own does not count, even before Advance has
// removed it.
const AudioSource::Playing* AudioSource::Main() const {
    const auto found = std::find_if(playing_.begin(), playing_.end(),
                                    [&](const Playing& each) { return !each.isOneShot && each.clip == clip; });
    return found == playing_.end() ? nullptr : &*found;
}

void AudioSource::StopMain() {
    std::erase_if(playing_, [](const Playing& each) { return !each.isOneShot; });
}

void AudioSource::PlayDelayed(float seconds) {
    if (!CanPlay()) return;
    // Play on a paused clip picks it up again; with a delay, it starts over instead.
    if (paused_ && Main() && seconds <= 0) return Resume();
    paused_ = false;
    StopMain();
    // The position set on a stopped source serves one start, and is used up even when a delay
    // makes it begin at 0.
    const float start = std::exchange(nextStart_, 0);
    if (clip) Add({.clip = clip, .position = seconds > 0 ? -seconds : start});
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& shot, float volumeScale) {
    if (shot && CanPlay()) Add({.clip = shot, .isOneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Add(Playing playing) {
    playing.startFrame = Time::FrameNumber();
    playing_.push_back(std::move(playing));
    // `listed_` keeps a source from entering the list twice, which would advance it twice a frame.
    if (!std::exchange(listed_, true)) sounding.push_back(this);
}

void AudioSource::Pause() {
    paused_ = !playing_.empty();
    // Dropping the voices silences them at once. The entries keep their positions, from which
    // SyncVoices starts new voices after Resume.
    for (Playing& playing : playing_) playing.voice = {};
}

void AudioSource::Resume() { paused_ = false; }

void AudioSource::Stop() {
    playing_.clear();
    paused_ = false;
    nextStart_ = 0;
}

bool AudioSource::IsPlaying() const {
    auto isOneShot = [](const Playing& each) { return each.isOneShot; };
    return !paused_ && (Main() || std::any_of(playing_.begin(), playing_.end(), isOneShot));
}

float AudioSource::Position() const { return Main() ? float(std::max(0.0, Main()->position)) : nextStart_; }

void AudioSource::SetPosition(float seconds) {
    seconds = Clamp(seconds, 0, clip ? clip->Length() : 0);
    if (!Main()) {
        nextStart_ = seconds;
        return;
    }
    StopMain();
    // Marked as begun, so that a jump within the clip does not raise `started` again.
    Add({.clip = clip, .position = seconds, .begun = true});
}

void AudioSource::AdvanceAll() {
    // Goes over a copy, since those who hear `started` may play other sources and so grow the
    // list.
    for (const Ref<AudioSource>& source : std::vector(sounding)) {
        if (source) source->Advance();
    }
    std::erase_if(sounding, [](const Ref<AudioSource>& source) {
        return !source || !(source->listed_ = !source->playing_.empty());
    });
}

void AudioSource::Advance() {
    std::erase_if(playing_, [&](const Playing& each) { return !each.clip || (!each.isOneShot && each.clip != clip); });
    if (playing_.empty()) paused_ = false;
    if (paused_) return;
    // Backwards, so that erasing an entry does not shift those still to come.
    for (size_t i = playing_.size(); i-- > 0;) {
        if (!Advance(playing_[i])) playing_.erase(playing_.begin() + i);
    }
    SyncVoices();
}

bool AudioSource::Advance(Playing& playing) {
    // The voice of a new sound starts only now, at the end of the frame that asked for it.
    if (playing.startFrame == Time::FrameNumber()) return true;
    if (playing.position < 0) {
        // Stops at 0 exactly: a delay with 0.01 seconds left in a frame of 0.016 still begins at
        // the clip's start.
        playing.position = std::min(0.0, playing.position + Time::UnscaledDelta());
        return true;
    }
    // Has no voice yet, for instance when paused in the frame that asked for it, so its time must
    // not run.
    if (!playing.begun) return true;

    const float length = playing.clip->Length();
    playing.position += Time::UnscaledDelta() * std::max(pitch, 0.0f);
    if (playing.position < length) return true;
    if (loop && !playing.isOneShot && length > 0) {
        // At 2.1 seconds, a looping clip of 2 seconds goes on from 0.1.
        playing.position = std::fmod(playing.position, length);
        return true;
    }
    playing.voice.LetRingOut();
    return false;
}

void AudioSource::SyncVoices() {
    const AudioVoice::Settings common = VoiceSettings();
    std::vector<std::pair<Ref<AudioClip>, float>> begun;
    for (Playing& playing : playing_) {
        if (playing.position < 0) continue;
        AudioVoice::Settings settings = common;
        settings.gain *= playing.volumeScale;
        settings.loop = loop && !playing.isOneShot;
        if (playing.voice.WasStarted()) {
            playing.voice.Apply(settings);
        } else {
            playing.voice = AudioVoice(*playing.clip, float(playing.position), settings);
        }
        if (!std::exchange(playing.begun, true)) begun.emplace_back(playing.clip, settings.gain);
    }
    // Raised after the loop, because a listener may play or stop sounds on this source and change
    // `playing_` under it.
    for (const auto& [begunClip, gain] : begun) Audio::started.Raise(*begunClip, gain * Audio::OutputGain());
}

AudioVoice::Settings AudioSource::VoiceSettings() const {
    AudioVoice::Settings settings{.gain = mute ? 0 : Clamp01(volume) * (group ? group->Gain() : 1),
                                  .pitch = pitch,
                                  .pan = pan,
                                  .lowPassHertz = CutoffOn<LowPassFilter>(object),
                                  .highPassHertz = CutoffOn<HighPassFilter>(object)};
    if (const Ref<Object> ear = inWorld ? AudioListener::Ear() : nullptr) {
        const Vec3 offset = object.Position() - ear->Position();
        const float nearness = 1 - InverseLerp(nearDistance, farDistance, Length(offset));
        // Between 3 and 30, a distance of 16.5 is halfway, so the gain is 0.5 squared, or 0.25.
        settings.gain *= nearness * nearness;
        // Close by, the side fades away, so that walking through a source does not flip it from ear to ear.
        settings.pan += kWidestWorldPan * Dot(ear->Right(), offset) / std::max({Length(offset), nearDistance, 0.01f});
    }
    return settings;
}

void AudioListener::AtEnable() {
    // Moves this listener to the end, where Ear looks first, so the one switched on last wins.
    std::erase_if(listeners, [&](const Ref<AudioListener>& each) { return !each || each == this; });
    listeners.push_back(this);
}

Ref<Object> AudioListener::Ear() {
    for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
        if (*listener && (*listener)->IsRunning()) return (*listener)->object;
    }
    const Ref<Camera> camera = Camera::Main();
    return camera ? &camera->object : nullptr;
}
