/*
 * Plays generated tones and packaged clips and measures the sound that comes back from a loopback
 * output. Hear advances the game and the sound by the same time, then works out how strong one
 * frequency is in each ear. Many tests first take the level of a plain tone with Hum and compare
 * later levels with it, so they don't depend on the device's absolute loudness. Others count
 * frames or compare samples, and the last ones read WAV files, one of them written here byte by
 * byte.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace {

constexpr int kRate = Audio::kLoopbackRate;
// Asking for exactly this much sound after each step keeps the sound level with the game's clock.
constexpr float kFrameSeconds = 1.0f / ScriptedRun::kFramesPerSecond;

Ref<AudioClip> Tone(float hertz, float seconds, int channels = 1) {
    std::vector<int16_t> samples(size_t(seconds * kRate) * channels);
    // Samples of the channels alternate, and the whole-number division i / channels gives both
    // ears of a stereo frame the same value.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 8000 * std::sin(2 * kPi * hertz * (i / channels) / kRate);
    return MakeAsset<AudioClip>("tone", samples, channels, kRate);
}

class AudioTest : public EngineTest {
protected:
    AudioTest() { Audio::Open(AudioOutput::Loopback); }

    // The strength of one frequency in each ear, once changes have settled. It takes a fifth of a second.
    Vec2 Hear(float hertz = 440) {
        std::vector<Vec2> heard;
        for (int frame = 0; frame < 12; ++frame) {
            Step();
            const std::vector<Vec2> more = Audio::Listen(kFrameSeconds);
            // The first six frames are thrown away, since volume and filter changes need a moment
            // to settle.
            if (frame >= 6) heard.insert(heard.end(), more.begin(), more.end());
        }
        // Multiplying by a sine and a cosine and summing picks out one frequency whatever its
        // phase. A tone of strength A sums to A * n / 2, so 2 / n gives back A. The tenth of a
        // second measured holds whole cycles of the tones used here (44 at 440 Hz), so other tones
        // cancel out.
        Vec2 sine(0), cosine(0);
        for (size_t i = 0; i < heard.size(); ++i) {
            sine += heard[i] * std::sin(2 * kPi * hertz * i / kRate);
            cosine += heard[i] * std::cos(2 * kPi * hertz * i / kRate);
        }
        return glm::sqrt(sine * sine + cosine * cosine) * (2.0f / heard.size());
    }

    float Hum(float hertz = 440) {
        // One second holds a whole number of cycles for any whole hertz, so the loop adds no
        // click.
        source.clip = Tone(hertz, 1);
        source.loop = true;
        source.Play();
        return Hear(hertz).x;
    }

    Object& speaker = Object::CreateRoot("Speaker");
    AudioSource& source = speaker.Add<AudioSource>();
};

TEST_F(AudioTest, VolumesGroupsAndMutesMultiply) {
    const float full = Hum();
    ASSERT_GT(full, 0.1f);
    auto& mixer = speaker.Add<AudioMixer>();
    mixer.AddGroup("All").decibels = -6;
    source.group = mixer.AddGroup("Music", "All");
    mixer.SetLevel("Music", -14);
    source.volume = 0.5f;
    Audio::SetMasterVolume(0.5f);
    // The groups add up to -20 dB, a factor of 0.1, and the two volumes give 0.5 * 0.5, together
    // 0.025.
    EXPECT_NEAR(Hear().x / full, 0.025f, 0.001f);
    {
        // Silence lasts as long as this object lives; the level must be back after the block.
        const Audio::Mute mute;
        EXPECT_LT(Hear().x, 1e-5f);
    }
    EXPECT_NEAR(Hear().x / full, 0.025f, 0.001f);
    mixer.SetLevel("All", -100);
    EXPECT_LT(Hear().x, 1e-5f);
    EXPECT_TRUE(source.IsPlaying());
    // The master volume belongs to no object and would carry over into later tests.
    Audio::SetMasterVolume(1);
}

TEST_F(AudioTest, PitchAndPanAreHeard) {
    const float full = Hum();
    source.pitch = 2;
    EXPECT_NEAR(Hear(880).x, full, 0.01f);
    source.pitch = 1;
    // Mono and stereo clips both have to pan, so each is tried.
    for (int channels : {1, 2}) {
        source.clip = Tone(440, 1, channels);
        source.Play();
        source.pan = 0;
        const Vec2 middle = Hear();
        EXPECT_NEAR(middle.x, middle.y, 0.001f);
        source.pan = -1;
        const Vec2 left = Hear();
        EXPECT_GT(left.x, 10 * left.y) << channels;
    }
}

TEST_F(AudioTest, ASourceInTheWorldComesFromItsSideAndFadesWithDistance) {
    Object& head = Object::CreateRoot("Head");
    head.Add<AudioListener>();
    // Turned a quarter to the right, the head has the speaker at its right ear, the y of what Hear
    // returns.
    head.SetEuler({0, 90, 0});
    source.inWorld = true;
    speaker.SetPosition({0, 0, -3});
    Hum();
    const Vec2 close = Hear();
    EXPECT_GT(close.y, 2 * close.x);
    speaker.SetPosition({0, 0, -16.5f});
    EXPECT_NEAR(Hear().y / close.y, 0.25f, 0.01f);
    // Past its range the source is silent, not just faint.
    speaker.SetPosition({0, 0, -31});
    EXPECT_LT(Hear().y, 1e-5f);
}

TEST_F(AudioTest, FiltersCutTheirEndWhileSwitchedOn) {
    const float full = Hum(8000);
    auto& lowPass = speaker.Add<LowPassFilter>();
    lowPass.cutoffHertz = 1500;
    EXPECT_LT(Hear(8000).x, full / 5);
    lowPass.SetEnabled(false);
    EXPECT_NEAR(Hear(8000).x, full, 0.01f);

    // The low-pass filter is still switched off, so this one acts alone: 100 Hz is cut and 8000 Hz
    // passes.
    speaker.Add<HighPassFilter>().cutoffHertz = 600;
    EXPECT_LT(Hum(100), full / 4);
    EXPECT_NEAR(Hum(8000), full, 0.01f);
}

TEST_F(AudioTest, OneShotsOverlapTheClipUntilTheSourceIsSwitchedOff) {
    const float full = Hum();
    // These tones last 2 s, longer than the five measurements below, and differ in pitch so that
    // each can be heard apart.
    source.PlayOneShot(Tone(1000, 2), 0.5f);
    source.PlayOneShot(Tone(2000, 2));
    // Played through no source, so switching the speaker off must not stop it.
    Audio::PlayOneShot(Tone(3000, 2));
    EXPECT_NEAR(Hear(1000).x, full / 2, 0.01f);
    EXPECT_NEAR(Hear(2000).x, full, 0.01f);
    EXPECT_NEAR(Hear(440).x, full, 0.01f);
    speaker.SetActive(false);
    EXPECT_LT(Hear(2000).x, 0.001f);
    EXPECT_NEAR(Hear(3000).x, full, 0.01f);
}

TEST_F(AudioTest, ADelayAndAPauseAreSilent) {
    source.clip = Tone(440, 1);
    // The first Hear ends at 0.2 s, before the delay is over; the second listens from 0.3 s on.
    source.PlayDelayed(0.25f);
    EXPECT_LT(Hear().x, 1e-5f);
    EXPECT_GT(Hear().x, 0.1f);
    source.Pause();
    EXPECT_LT(Hear().x, 1e-5f);
    source.Play();
    EXPECT_GT(Hear().x, 0.1f);
    // About 0.15 s were played before the pause and 0.2 s after it. The paused time does not
    // count.
    EXPECT_NEAR(source.Position(), 0.33f, 0.03f);
}

TEST_F(AudioTest, TimingIsTheSameWithoutADeviceAndAtAnyTimeScale) {
    std::vector<float> gains;
    Audio::started.Add(source, [&](const AudioClip&, float gain) { gains.push_back(gain); });
    source.clip = Tone(440, 2);
    source.pitch = 2;
    source.volume = 0.25f;
    auto framesPlayed = [&] {
        int frames = 0;
        for (source.PlayDelayed(0.5f); source.IsPlaying(); ++frames) Step();
        return frames;
    };
    const int withDevice = framesPlayed();
    // A delay of 0.5 s and a clip of 2 s at double pitch last 1.5 s, which is 90 frames.
    EXPECT_NEAR(withDevice, 90, 1);
    Audio::Open(AudioOutput::None);
    // Sounds keep their own time, so a stopped game clock must not hold them up.
    Time::SetScale(0);
    EXPECT_EQ(framesPlayed(), withDevice);
    EXPECT_EQ(gains, std::vector({0.25f, 0.25f}));
}

TEST_F(AudioTest, MoreSoundsThanChannelsLeaveTheDeviceUsable) {
    const Ref<AudioClip> blip = Tone(1000, 0.05f);
    // When the device runs out of channels the surplus may go unheard, but the source must still
    // finish and later sounds must play.
    for (int i = 0; i < 300; ++i) source.PlayOneShot(blip);
    Hear();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_GT(Hum(), 0.1f);
}

// Once the device has a packaged clip, the clip's own samples come from its file again.
TEST_F(AudioTest, APackagedClipKeepsItsSamplesAfterPlaying) {
    const Ref<AudioClip> music = Resources::Load<AudioClip>("Music/menu");
    const std::vector<int16_t> before(music->Samples().begin(), music->Samples().end());
    const float length = music->Length();
    source.PlayOneShot(music);
    Hear();
    EXPECT_FLOAT_EQ(music->Length(), length);
    EXPECT_TRUE(std::ranges::equal(music->Samples(), before));
}

// Music is on the device only while it plays; a short sound stays there for the next time.
TEST_F(AudioTest, ALongClipLeavesTheDeviceWhenItStopsAndPlaysAgainTheSame) {
    const Ref<AudioClip> blip = Tone(1000, 0.05f);
    source.PlayOneShot(blip);
    Hear();
    const Ref<AudioClip> music = Resources::Load<AudioClip>("Music/menu");
    ASSERT_GT(music->Length(), AudioClip::kLongestKeptOnDevice);
    // Loading alone does not put a clip on the device; playing does.
    EXPECT_FALSE(music->IsOnDevice());

    // Sums the energy of the first fifth of a second. Equal sums before and after the stop show
    // that the clip begins again from its start with the same sound.
    const auto loudness = [&] {
        source.Play();
        float sum = 0;
        for (int frame = 0; frame < 12; ++frame) {
            Step();
            for (const Vec2& heard : Audio::Listen(kFrameSeconds)) sum += glm::dot(heard, heard);
        }
        return sum;
    };
    source.clip = music;
    const float first = loudness();
    EXPECT_GT(first, 1);
    EXPECT_TRUE(music->IsOnDevice());

    source.Stop();
    EXPECT_FALSE(music->IsOnDevice());
    EXPECT_TRUE(blip->IsOnDevice());
    EXPECT_NEAR(loudness(), first, first * 0.02f);
}

TEST_F(AudioTest, PackagedSoundsStartAndEndSoftlyAndLoopsHaveNoSeam) {
    for (const char* folder : {"Sounds", "Sounds/Voices", "Music"}) {
        const std::vector<Ref<AudioClip>> clips = AudioClip::LoadFolder(folder);
        EXPECT_FALSE(clips.empty());
        for (const Ref<AudioClip>& clip : clips) {
            // The length comes from the file's header, before its samples are read.
            const float length = clip->Length();
            const auto samples = clip->Samples();
            EXPECT_EQ(samples.size(), size_t(std::lround(length * clip->SampleRate())) * clip->Channels())
                << clip->name;
            // Compares the first channel of the first and last frames: with two channels the last
            // frame starts two samples before the end. A large step there would click when the
            // clip loops.
            EXPECT_NEAR(samples.front(), samples[samples.size() - clip->Channels()], 400) << clip->name;
        }
    }
    EXPECT_GT(Resources::Load<AudioClip>("Music/menu")->Length(), 30);
    EXPECT_FALSE(AudioClip::FromWav("junk", "RIFF and then nothing of use"));
}

// A WAV file of 16-bit mono samples, with a chunk of `padding` bytes before them.
std::string Wav(const std::vector<int16_t>& samples, size_t padding) {
    std::string bytes;
    // Writes the lowest byte first, as WAV files require: 258 in two bytes becomes 2, 1.
    const auto number = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(char(value >> (8 * i) & 0xff));
    };
    const size_t data = samples.size() * sizeof(int16_t);
    bytes += "RIFF";
    // The size covers what follows it: 4 for "WAVE", 24 for the format chunk, and the two other
    // chunks with 8 bytes of header each. Padding has to be even, because RIFF chunks start at
    // even offsets and no filler byte is written.
    number(uint32_t(4 + 24 + 8 + padding + 8 + data), 4);
    bytes += "WAVEfmt ";
    number(16, 4);
    // Format 1 is plain PCM, followed by one channel, the rate, the bytes per second, the bytes
    // per frame and the bits per sample.
    number(1, 2);
    number(1, 2);
    number(kRate, 4);
    number(kRate * 2, 4);
    number(2, 2);
    number(16, 2);
    bytes += "LIST";
    number(uint32_t(padding), 4);
    bytes.append(padding, 'x');
    bytes += "data";
    number(uint32_t(data), 4);
    for (const int16_t sample : samples) number(uint16_t(sample), 2);
    return bytes;
}

// The shape of a packaged clip comes from the start of its file; one whose samples begin further in is read whole.
TEST_F(AudioTest, APackagedClipHasItsLengthWhereverItsSamplesBegin) {
    const std::filesystem::path packaged = Resources::Folder();
    Resources::SetFolder(DataFolder());
    std::vector<int16_t> samples(kRate / 2);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(i % 2000);
    // The samples begin at byte 62 in the first file and at byte 20052 in the second.
    for (const size_t padding : {size_t(10), size_t(20000)}) {
        // The stream is a temporary, so the file is closed and complete before the clip is read.
        std::ofstream(DataFolder() / "clip.wav", std::ios::binary) << Wav(samples, padding);
        const Ref<AudioClip> clip = AudioClip::ReadPackaged("clip");
        ASSERT_TRUE(clip) << padding;
        EXPECT_FLOAT_EQ(clip->Length(), 0.5f) << padding;
        EXPECT_TRUE(std::ranges::equal(clip->Samples(), samples)) << padding;
    }
    Resources::SetFolder(packaged);
}

}  // namespace
