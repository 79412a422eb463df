/*
 * Checks how the sound manager combines its stored switches, its reused sources and the muting
 * during ads, judging by volumes and play state. Make builds the manager and steps a frame, so a
 * preference it should start with has to be set before Make.
 */
#include "game/brawler/sound_manager.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "game/brawler/prefs_brawlix.h"
#include "support/game_test.h"

namespace brawlix {
namespace {

class SoundManagerTest : public GameTest {
protected:
    BrawlixSoundManager& Make() {
        Template("Sounds", [](Object& root) { BrawlixSoundManager::AddTo(root); }).Instantiate();
        Step();
        return *BrawlixSoundManager::Instance;
    }
};

TEST_F(SoundManagerTest, HasEveryClipAndPlaysTheMenuMusic) {
    BrawlixSoundManager& sounds = Make();
    for (const auto* clip : {&sounds.musicBgMain, &sounds.musicBgPlay, &sounds.musicBgPlayBonus, &sounds.musicBgWin,
                             &sounds.effFirework, &sounds.effUtraKill, &sounds.effBotDie3, &sounds.effMainWalk}) {
        EXPECT_TRUE(*clip);
    }
    EXPECT_EQ(sounds._soundBG->clip, sounds.musicBgMain);
    EXPECT_TRUE(sounds._soundBG->IsPlaying());
}

TEST_F(SoundManagerTest, AMasterSwitchThatIsOffSilencesWithoutTouchingTheOthers) {
    // The master switch is off before the manager exists, so it has to start silent while the
    // stored music and effects switches stay on.
    PrefsBrawlix::SetSoundEnable(false);
    BrawlixSoundManager& sounds = Make();
    EXPECT_FALSE(sounds.IsEnableMusic);
    EXPECT_FALSE(sounds.IsEnableEffect);
    EXPECT_EQ(sounds._soundBG->volume, 0);
    EXPECT_TRUE(PrefsBrawlix::MusicEnable());
    EXPECT_TRUE(PrefsBrawlix::SoundFxEnable());

    // The toggle works on what is heard, not on what is stored: music was silent, so one call
    // turns it on even though the stored master switch stays off.
    sounds.musicOn_Off();
    EXPECT_TRUE(sounds.IsEnableMusic);
    EXPECT_FLOAT_EQ(sounds._soundBG->volume, sounds.volumeMusicBg);
    EXPECT_TRUE(PrefsBrawlix::MusicEnable());
    EXPECT_TRUE(PrefsBrawlix::SoundFxEnable());
    EXPECT_FALSE(PrefsBrawlix::SoundEnable());
}

TEST_F(SoundManagerTest, PrivateSourcesAreReusedOnceSilentAndFollowTheEffectsSwitch) {
    BrawlixSoundManager& sounds = Make();
    AudioSource& first = sounds.playSoundPrivate(sounds.effClickBtnUI, false);
    AudioSource& second = sounds.playSoundPrivate(sounds.effClickBtnUI, false);
    EXPECT_NE(&first, &second);
    AudioSource& firework = sounds.playSoundPrivate(sounds.effFirework, true);
    // A second outlasts both clicks, so the next request gets the first source back instead of a
    // new one.
    Play(1);
    EXPECT_EQ(&sounds.playSoundPrivate(sounds.effGood, false), &first);
    // The switch must also reach a source that was handed out earlier.
    sounds.effectOn_Off();
    EXPECT_EQ(firework.volume, 0);
    EXPECT_FALSE(PrefsBrawlix::SoundFxEnable());
}

TEST_F(SoundManagerTest, AnAdSilencesEverythingOrPausesOnlyTheMusic) {
    BrawlixSoundManager& sounds = Make();
    sounds.enableSoundInAds(false);
    EXPECT_EQ(Audio::MasterVolume(), 0);
    sounds.enableSoundInAds(true);
    EXPECT_EQ(Audio::MasterVolume(), 1);

    // With effects off, an ad pauses the music source and leaves the master volume at 1. With
    // effects on, as above, it turns the master volume to 0 instead.
    sounds.setEnableEffect(false);
    sounds.enableSoundInAds(false);
    EXPECT_EQ(Audio::MasterVolume(), 1);
    EXPECT_TRUE(sounds._soundBG->IsPaused());
    sounds.enableSoundInAds(true);
    EXPECT_TRUE(sounds._soundBG->IsPlaying());
}

}  // namespace
}  // namespace brawlix
