/*
 * Plays clips through OpenAL. An AudioVoice asks AudioDevice for a channel, which pairs a source
 * of its own with the clip's buffer, made at the first play and shared by later ones while it
 * lives. The device's list owns the channels and voices refer to them weakly, so after a close the
 * voices find nothing and do nothing. Master volume and mutes act together on the listener's gain,
 * apart from the gain of each source.
 */
#define AL_ALEXT_PROTOTYPES

#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <vector>

#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/frame.h"

namespace {

constexpr size_t kMostChannels = 64;

// OpenAL's filters are shelves at fixed frequencies. Each gets the gain that a real filter with the wanted cut-off
// would have there.
constexpr float kHighShelfHertz = 5000;
constexpr float kLowShelfHertz = 250;
// The response of a second-order Butterworth filter: a ratio of 0 gives 1, a ratio of 1 gives
// 0.71, and a ratio of 2 gives 1 / sqrt(17), about 0.24.
float GainBeyondCutoff(float ratio) { return 1 / std::sqrt(1 + std::pow(ratio, 4.0f)); }

// Owns the device and its context, and also cleans up after an Open that fails halfway: with no
// context made, the device alone is closed.
struct Context {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALuint filter = 0;
    bool isLoopback = false;

    ~Context() {
        if (context) {
            alDeleteFilters(1, &filter);
            // A context has to stop being current before it is destroyed, and be destroyed before
            // its device closes.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

}  // namespace

// A clip can keep its buffer beyond the closing of the device, so the context is held weakly. Once
// that is gone the id means nothing, and deleting it could hit a buffer of a newer context that
// has the same number.
class AudioBuffer {
public:
    AudioBuffer(const AudioClip& clip, std::weak_ptr<Context> context) : context_(std::move(context)) {
        alGenBuffers(1, &id_);
        // Samples() may read the clip's file here. OpenAL copies the data, so the clip can let go
        // of it afterwards.
        alBufferData(id_, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.Samples().data(),
                     ALsizei(clip.Samples().size_bytes()), clip.SampleRate());
    }
    AudioBuffer(const AudioBuffer&) = delete;
    ~AudioBuffer() {
        if (IsValid()) alDeleteBuffers(1, &id_);
    }

    ALuint Id() const { return id_; }
    bool IsValid() const { return !context_.expired(); }

private:
    std::weak_ptr<Context> context_;
    ALuint id_ = 0;
};

// One OpenAL source and the buffer that it plays. The destructor deletes the source before the
// `buffer` member is released, since OpenAL refuses to delete a buffer that a source still uses.
struct AudioChannel {
    AudioChannel(std::shared_ptr<AudioBuffer> buffer, ALuint filter) : buffer(std::move(buffer)), filter(filter) {
        alGenSources(1, &source);
        alSourcei(source, AL_BUFFER, ALint(this->buffer->Id()));
    }
    AudioChannel(const AudioChannel&) = delete;
    ~AudioChannel() { alDeleteSources(1, &source); }

    bool IsSounding() const {
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    void Apply(const AudioVoice::Settings& settings) {
        applied = settings;
        // OpenAL rejects negative gains and pitches and would keep the former value.
        alSourcef(source, AL_GAIN, std::max(settings.gain, 0.0f));
        alSourcef(source, AL_PITCH, std::max(settings.pitch, 0.0f));
        alSourcei(source, AL_LOOPING, settings.loop);
        ApplyPan(Clamp(settings.pan, -1, 1));
        ApplyFilters(settings.lowPassHertz, settings.highPassHertz);
    }

    // A clip of one channel is given a direction; one of two has its sides moved together, towards one speaker.
    void ApplyPan(float pan) const {
        constexpr float kSpeakerAngle = kPi / 6;
        constexpr float kOneEarAngle = kPi / 3;
        // Forward is -z, so a pan of 1 lies 60 degrees to the right, at (0.87, 0, -0.5).
        alSource3f(source, AL_POSITION, std::sin(pan * kOneEarAngle), 0, -std::cos(pan * kOneEarAngle));
        // Angles grow to the left. A pan of 0 gives 30 and -30 degrees, 0.5 gives 0 and -30, and 1
        // puts both sides at -30.
        const ALfloat sides[] = {kSpeakerAngle * Clamp(1 - 2 * pan, -1, 1), kSpeakerAngle * Clamp(-1 - 2 * pan, -1, 1)};
        alSourcefv(source, AL_STEREO_ANGLES, sides);
    }

    void ApplyFilters(float lowPassHertz, float highPassHertz) const {
        if (lowPassHertz == 0 && highPassHertz == 0) return alSourcei(source, AL_DIRECT_FILTER, AL_FILTER_NULL);
        // A low pass at 2500 Hz has a ratio of 2 and leaves 0.24 of the highs. Zero must not reach
        // the division, while a high pass of zero comes out as a gain of 1 by itself.
        alFilterf(filter, AL_BANDPASS_GAINHF, lowPassHertz > 0 ? GainBeyondCutoff(kHighShelfHertz / lowPassHertz) : 1);
        alFilterf(filter, AL_BANDPASS_GAINLF, GainBeyondCutoff(highPassHertz / kLowShelfHertz));
        alSourcei(source, AL_DIRECT_FILTER, ALint(filter));
    }

    std::shared_ptr<AudioBuffer> buffer;
    ALuint filter;  // shared: a source takes a copy of its values
    ALuint source = 0;
    AudioVoice::Settings applied;
    bool ringingOut = false;
};

class AudioDevice {
public:
    static inline float masterVolume = 1;
    static inline int mutes = 0;
    static inline std::shared_ptr<Context> context;
    static inline std::vector<std::shared_ptr<AudioChannel>> channels;

    static bool Open(bool loopback) {
        auto opened = std::make_shared<Context>();
        opened->isLoopback = loopback;
        opened->device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (!opened->device) return false;

        // Plain panning, with no simulated head; the limiter keeps a heap of sounds from clipping.
        std::vector<ALCint> wishes{ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
        // A loopback device has no output format of its own, so the context must be told one.
        if (loopback) {
            wishes.insert(wishes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT, ALC_FREQUENCY, Audio::kLoopbackRate});
        }
        wishes.push_back(0);
        opened->context = alcCreateContext(opened->device, wishes.data());
        if (!opened->context) return false;

        alcMakeContextCurrent(opened->context);
        // Positions give a direction only; fading with distance is already in the gain that a
        // voice is given.
        alDistanceModel(AL_NONE);
        alGenFilters(1, &opened->filter);
        alFilteri(opened->filter, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
        context = std::move(opened);
        ApplyGain();
        return true;
    }

    static void ApplyGain() {
        if (context) alListenerf(AL_GAIN, Audio::OutputGain());
    }

    static void Close() {
        // Channels go first, because deleting their sources needs the context.
        channels.clear();
        context.reset();
    }

    static std::shared_ptr<AudioChannel> TakeChannel(AudioClip& clip) {
        if (!context) return nullptr;
        // A channel that rings out has no voice left to remove it, so finished ones are cleared
        // here, before counting.
        std::erase_if(channels, [](const auto& channel) { return channel->ringingOut && !channel->IsSounding(); });
        if (channels.size() == kMostChannels) return nullptr;
        std::shared_ptr<AudioBuffer> buffer = clip.buffer_.lock();
        // A kept buffer may belong to a context that has since closed, and is then made anew.
        if (!buffer || !buffer->IsValid()) {
            buffer = std::make_shared<AudioBuffer>(clip, context);
            clip.buffer_ = buffer;
            // A clip of 9 seconds keeps its buffer between plays; one of 10 seconds loses it with
            // its last channel.
            clip.keptBuffer_ = clip.Length() < AudioClip::kLongestKeptOnDevice ? buffer : nullptr;
            clip.ForgetSamplesIfPackaged();
        }
        return channels.emplace_back(std::make_shared<AudioChannel>(std::move(buffer), context->filter));
    }
};

bool AudioClip::IsOnDevice() const {
    const std::shared_ptr<AudioBuffer> buffer = buffer_.lock();
    return buffer && buffer->IsValid();
}

namespace {

const FrameTask kCloseDevice(FramePhase::Close, AudioDevice::Close);

}  // namespace

AudioVoice::AudioVoice() = default;
AudioVoice::AudioVoice(AudioVoice&&) noexcept = default;

// Counts as started even when no channel was free, so that its owner does not try again every
// frame.
AudioVoice::AudioVoice(AudioClip& clip, float fromSeconds, const Settings& settings) : started_(true) {
    const std::shared_ptr<AudioChannel> channel = AudioDevice::TakeChannel(clip);
    if (!channel) return;
    channel_ = channel;
    channel->Apply(settings);
    alSourcef(channel->source, AL_SEC_OFFSET, fromSeconds);
    alSourcePlay(channel->source);
}

// The former channel ends up in `replaced`, whose destructor stops it on return.
AudioVoice& AudioVoice::operator=(AudioVoice&& other) noexcept {
    AudioVoice replaced(std::move(other));
    std::swap(channel_, replaced.channel_);
    std::swap(started_, replaced.started_);
    return *this;
}

AudioVoice::~AudioVoice() {
    if (const auto channel = channel_.lock()) std::erase(AudioDevice::channels, channel);
}

void AudioVoice::Apply(const Settings& settings) {
    const auto channel = channel_.lock();
    if (channel && channel->applied != settings) channel->Apply(settings);
}

void AudioVoice::LetRingOut() {
    if (const auto channel = std::exchange(channel_, {}).lock()) {
        // A looping source would never finish, and its channel would never be freed.
        alSourcei(channel->source, AL_LOOPING, AL_FALSE);
        channel->ringingOut = true;
    }
}

void Audio::Open(AudioOutput output) {
    AudioDevice::Close();
    if (output != AudioOutput::None && !AudioDevice::Open(output == AudioOutput::Loopback)) {
        Log::Warning("There is no sound device; playing in silence");
    }
}

void Audio::SetSuspended(bool suspended) {
    const auto& context = AudioDevice::context;
    if (!context || context->isLoopback) return;
    suspended ? alcDevicePauseSOFT(context->device) : alcDeviceResumeSOFT(context->device);
}

float Audio::MasterVolume() { return AudioDevice::masterVolume; }

void Audio::SetMasterVolume(float volume) {
    AudioDevice::masterVolume = Clamp01(volume);
    AudioDevice::ApplyGain();
}

// Mutes are counted, so overlapping ones keep the sound off until the last is gone, and the master
// volume stays as it was set.
float Audio::OutputGain() { return AudioDevice::mutes > 0 ? 0 : AudioDevice::masterVolume; }

Audio::Mute::Mute() {
    ++AudioDevice::mutes;
    AudioDevice::ApplyGain();
}

Audio::Mute::~Mute() {
    --AudioDevice::mutes;
    AudioDevice::ApplyGain();
}

void Audio::PlayOneShot(const Ref<AudioClip>& clip, float volume) {
    if (!clip) return;
    // Without LetRingOut, the temporary voice would stop the sound at the end of this statement.
    AudioVoice(*clip, 0, {.gain = volume}).LetRingOut();
    started.Raise(*clip, volume * OutputGain());
}

std::vector<Vec2> Audio::Listen(float seconds) {
    // One Vec2 holds the left and right samples of a frame.
    std::vector<Vec2> frames(RoundToInt(seconds * kLoopbackRate));
    const auto& context = AudioDevice::context;
    if (context && context->isLoopback) alcRenderSamplesSOFT(context->device, frames.data(), ALCsizei(frames.size()));
    return frames;
}
