/*
 * Bakes sound descriptions and judges the resulting WAV data by measurement, since the samples
 * themselves are not laid down anywhere. One helper measures how strong a single frequency is in a
 * short window of one channel. The tests use it to check pitch, filters, the timing of notes and
 * the side they are heard on. The last test checks the complaints about faulty sources.
 */
#include <complex>

#include "bake/bake_test.h"
#include "engine/audio/audio_clip.h"

namespace {

using testing::HasSubstr;

// The amplitude of one frequency in a tenth of a second.
float Strength(const AudioClip& clip, float hertz, float atSeconds, int channel = 0) {
    const int first = int(atSeconds * clip.SampleRate());
    const int count = clip.SampleRate() / 10;
    std::complex<float> sum;
    for (int i = 0; i < count; ++i) {
        // Samples of the channels are interleaved. Past the end of the clip the window counts as
        // silence, so a probe may overlap it.
        const size_t index = size_t(first + i) * clip.Channels() + channel;
        const float sample = index < clip.Samples().size() ? clip.Samples()[index] / 32768.0f : 0;
        // One term of a Fourier sum: what matches the frequency adds up, and the rest turns around
        // and cancels.
        sum += sample * std::polar(1.0f, 2 * kPi * hertz * i / clip.SampleRate());
    }
    // A sine of amplitude 1 adds up to about count / 2, so this scales it back to 1.
    return std::abs(sum) * 2 / count;
}

class SoundsTest : public BakeTest {
protected:
    Ref<AudioClip> Sound(const std::string& name) { return AudioClip::FromWav(name, Baked(name + ".wav")); }
};

TEST_F(SoundsTest, EveryPitchedWaveIsInTuneAndReachesItsPeak) {
    for (const char* wave : {"sine", "triangle", "square", "pulse", "saw", "pluck"}) {
        Bake("a.sounds", fmt::format("scale note_ C4 A5 peak=-12\n  {} len=.5 hold=.4", wave));
        // Notes of a scale are numbered from 0, so this is the A5, 880 Hz.
        const Ref<AudioClip> clip = Sound("note_1");
        EXPECT_NEAR(clip->Length(), 0.5f, 0.06f) << wave;
        const auto [lowest, highest] = std::minmax_element(clip->Samples().begin(), clip->Samples().end());
        // -12 dB of full scale is 32767 * 10^(-12 / 20) = 8231. Both ends are compared, because a
        // wave may reach further down than up.
        EXPECT_NEAR(std::max<int>(-*lowest, *highest), 8231, 2) << wave;
        for (float beside : {876, 884}) EXPECT_GT(Strength(*clip, 880, 0.05f), Strength(*clip, beside, 0.05f)) << wave;
    }
}

TEST_F(SoundsTest, FiltersTakeAwayTheirEnd) {
    Bake("a.sounds", "sound dull\n  saw 200 len=1 low=300\nsound thin\n  saw 200 len=1 high=4000");
    auto brightness = [&](const char* name) {
        // 4000 Hz is the 20th overtone of the 200 Hz saw. Taking the ratio makes the loudness of
        // the two sounds irrelevant.
        return Strength(*Sound(name), 4000, 0) / Strength(*Sound(name), 200, 0);
    };
    EXPECT_LT(brightness("dull"), 0.002f);
    EXPECT_GT(brightness("thin"), 5);
}

TEST_F(SoundsTest, NotesKeepTimeAndALoopsTailComesRound) {
    Write("band.instruments", "instrument organ\n  sine sustain=1 release=.01\npattern tune A4 - . 600+800");
    Bake("a.sounds", R"(
include band.instruments
music song tempo=120 loop=8
    play organ @tune*2 step=1 pan=-1
    play organ 500 - at=7 step=1 transpose=12 pan=1
)");
    const Ref<AudioClip> song = Sound("song");
    // 8 beats at 120 a minute. The second part runs past this and must not lengthen the clip.
    EXPECT_EQ(song->Length(), 4);
    struct Probe {
        float hertz, seconds;
        int channel;
        bool sounds;
    };
    // A step is half a second. A4 is held for two steps and the rest silences 1 to 1.5, while the
    // repeated pattern puts the chord at 3.5. The second part sounds an octave above 500 Hz from
    // 3.5 to 4.5, so its last half second is heard at the start of the loop, on the other side.
    for (auto [hertz, seconds, channel, sounds] : {Probe{440, 0.85f, 0, true},
                                                   {440, 0.85f, 1, false},
                                                   {440, 1.05f, 0, false},
                                                   {600, 3.55f, 0, true},
                                                   {800, 3.55f, 0, true},
                                                   {1000, 0.35f, 1, true},
                                                   {1000, 0.55f, 1, false}}) {
        EXPECT_EQ(Strength(*song, hertz, seconds, channel) > 0.05f, sounds) << hertz << " Hz at " << seconds;
    }
}

TEST_F(SoundsTest, FaultsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"  sinus 440", "'sinus' is not one of"},
        {"  sine C#", "not a note"},
        {"  sine 440 lenght=1", "lenght"},
        {"  play tuba C2", "no instrument 'tuba'"},
        {"pattern p C4 D4 | E4 | F4 G4", "a bar of 1 steps follows one of 2"},
        {"sound hush", "silent"},
    };
    for (const auto& [line, complaint] : cases) {
        Write("a.sounds", std::string("sound a\n  sine\n") + line);
        EXPECT_THAT(Errors(), testing::AllOf(HasSubstr("a.sounds:3"), HasSubstr(complaint)));
    }
}

}  // namespace
