/*
 * Drives the runner's two sound objects in a small scene and reads back what they leave there:
 * mixer levels, playing sources, channel objects and filter cutoffs. SoundsManager sits on the
 * fixture's own root, while SoundManager is a shared instance that keeps its channels as children
 * of a listener. Tests set the switches in UserSettings before the call they govern, then let time
 * run with Step or Play before they look.
 */
#include <gmock/gmock.h>

#include "base/fault.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/ui/kit/theme.h"
#include "game/runner/sound/sound_manager.h"
#include "game/runner/sound/sounds_manager.h"
#include "game/runner_platform/callback_invoker.h"
#include "game/runner_platform/storage/user_settings.h"
#include "support/game_test.h"

namespace runner {
namespace {

class RunnerSoundTest : public GameTest {
protected:
    // Members are built in this order, and the invoker and the sounds both hang on root, so root
    // has to stay first.
    Object& root = Object::CreateRoot("Runner");
    CallbackInvoker& invoker = root.Add<CallbackInvoker>();
    SoundsManager& sounds = AddSounds(root);
    SoundManager& effects = SoundManager::instance();

    RunnerSoundTest() { Step(); }
    int Channels() const { return effects.Listener() ? effects.Listener()->ChildCount() : 0; }
};

TEST_F(RunnerSoundTest, TheSwitchesAndFadesMoveTheMixer) {
    AudioMixer& mixer = *sounds.Mixer;
    sounds.EnableMusic(false);
    sounds.EnableSFX(true);
    EXPECT_EQ(mixer.Level("MasterMusicVolume"), -100);
    EXPECT_EQ(mixer.Level("SFXVolume"), 0);

    // A stopped clock does not hold the master level down.
    Time::SetScale(0);
    sounds.FadeOffMasterVolume();
    Play(0.35);
    EXPECT_FLOAT_EQ(sounds.MasterVolume(), -100);
    sounds.FadeOnMasterVolume();
    Play(0.65);
    EXPECT_FLOAT_EQ(sounds.MasterVolume(), 0);
}

TEST_F(RunnerSoundTest, TheMusicPlaysFromTheStartAndTheKitClicksWithTheRunnersClickWhileItLives) {
    EXPECT_TRUE(sounds.Music->IsPlaying());
    theme::clickSound();
    EXPECT_TRUE(sounds.ClicSound->IsPlaying());
    root.DestroyNow();
    // The click source went with the root. No expectation follows: the call only has to return
    // without reaching for it.
    theme::clickSound();
}

TEST_F(RunnerSoundTest, AnEffectHasAChannelUntilItsClipHasEnded) {
    UserSettings::CurrentSettings().SfxActive = false;
    effects.PlaySound("Sounds/Runner/Coin");
    EXPECT_FALSE(effects.Listener());

    UserSettings::CurrentSettings().SfxActive = true;
    const float length = Resources::Load<AudioClip>("Sounds/Runner/Scream")->Length();
    // The 2 halves the playing time. A clip of 2 seconds is over after 1: its channel still counts
    // at about 1.2 seconds and is gone at about 1.3, although the clock is stopped.
    effects.PlaySound("Sounds/Runner/Scream", 1, 2);
    effects.PlaySound("Sound/SoundFX/nothing");
    Step();
    EXPECT_EQ(Channels(), 1);
    Time::SetScale(0);
    Play(length / 2 + 0.2);
    EXPECT_EQ(Channels(), 1);
    Play(0.1);
    EXPECT_EQ(Channels(), 0);
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());

    // The channel went back to the pool, which hands it out again.
    effects.PlaySound("Sounds/Runner/Coin");
    ASSERT_EQ(Channels(), 1);
    EXPECT_EQ(effects.Listener()->Child(0).name, "SoundChannel(pooled)");
}

TEST_F(RunnerSoundTest, AStopChannelCutsItsLastSoundAndIsSwitchedOffOnce) {
    effects.PlaySoundStop("Sounds/Runner/Pause", "ui");
    Play(0.05);
    effects.PlaySoundStop("Sounds/Runner/Continue", "ui");
    ASSERT_EQ(Channels(), 1);
    const Ref<Object> channel = effects.Listener()->FindChild("Channel_ui");
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->Get<AudioSource>()->clip->name, "Continue");
    // The moment at which Pause alone would have switched the channel off has passed by now. It
    // must still be on, or the end of the first sound would cut the second short.
    Play(Resources::Load<AudioClip>("Sounds/Runner/Pause")->Length() + 0.35);
    EXPECT_TRUE(channel->IsActiveSelf());
    Play(Resources::Load<AudioClip>("Sounds/Runner/Continue")->Length());
    EXPECT_FALSE(channel->IsActiveSelf());
}

TEST_F(RunnerSoundTest, MusicPlaysOnceAndIsSilentWhileSwitchedOff) {
    UserSettings::CurrentSettings().MusicActive = false;
    effects.PlayMusic("ridgeleap");
    const Ref<AudioSource> music = effects.MusicChannel();
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->volume, 0);
    effects.PlayMusic("ridgeleap");
    EXPECT_EQ(effects.MusicChannel(), music);

    UserSettings::CurrentSettings().MusicActive = true;
    effects.FadeMusicVolumeControl(0.5f, 0.2f);
    Play(0.3);
    EXPECT_FLOAT_EQ(music->volume, 0.5f * SoundManager::MUSIC_MASTER_VOLUME);
    // The channel's own filter follows the control, and lets go of it with the channel.
    const Ref<LowPassFilter> filter = music->object.Get<LowPassFilter>();
    ASSERT_TRUE(filter);
    EXPECT_FALSE(filter->IsEnabled());
    effects.SetMusicLowPass(0.5f);
    // The cutoff is 5000 Hz times the control: 0.5 gives 2500 and 0.2 gives 1000. At 0.995 the
    // filter is already off, so a fade need not land exactly on 1.
    EXPECT_EQ(effects.LowPassCutOff(), 2500);
    EXPECT_TRUE(filter->IsEnabled());
    EXPECT_FLOAT_EQ(filter->cutoffHertz, 2500);
    effects.FadeMusicLowPass(0.995f, 0.2f);
    Play(0.3);
    EXPECT_FALSE(filter->IsEnabled());
    effects.SetMusicLowPass(0.2f);
    EXPECT_FLOAT_EQ(filter->cutoffHertz, 1000);

    // Without a packaged clip or a file there is silence, and the next request is heard.
    effects.PlayMusic("unknown");
    Step();
    EXPECT_FALSE(effects.MusicChannel());
    EXPECT_FALSE(filter->IsEnabled());
    // This name was the last one heard, yet it must not count as a repeat after the failed
    // request, or the music would stay silent.
    effects.PlayMusic("ridgeleap");
    EXPECT_TRUE(effects.MusicChannel());
}

}  // namespace
}  // namespace runner
