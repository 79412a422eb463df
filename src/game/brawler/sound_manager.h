// Plays the brawler's music and effects, keeps its three sound switches, and silences the game during an ad.
#pragma once

#include <string_view>
#include <vector>

#include "base/bind.h"
#include "engine/scene/component.h"

class AudioClip;
class AudioSource;

namespace brawlix {

// A clip of the brawler: Sounds/Brawler/NAME.
Ref<AudioClip> LoadSound(std::string_view name);

class BrawlixSoundManager : public Component {
public:
    using Clip = Ref<AudioClip>;

    static inline Ref<BrawlixSoundManager> Instance;

    // With its two sources and all its clips.
    static BrawlixSoundManager& AddTo(Object& object);

    Ref<AudioSource> _soundBG, _soundEff;
    float volumeMusicBg = 0.7f;
    bool IsEnable = true, IsEnableMusic = true, IsEnableEffect = true;

    Clip musicBgMain, musicBgPlay, musicBgPlayBonus, musicBgWin;
    Clip effClickBtnUI, effSelectWeapon, effWin, effLose, effFirework;
    Clip effUnlockItem, effOpenSecretGift, effFillSecretGift;
    Clip effMainDie, effMainWalk, effMainJump, effMainLanding, effMainGetCoin;
    Clip effMainUseItemShield, effMainUseItemSpeed, effMainRevive, effMainKillBot;
    Clip effBotDie, effBotDie2, effBotDie3;
    Clip effGreat, effGood, effPerfect, effDoubleKill, effMultiKill, effUtraKill;

    // From the start, also when it is playing already.
    void playSoundBG(const Clip& clip);
    void stopSoundBG();
    // Cuts the current effect short.
    void playSoundFx(const Clip& clip);
    // Overlaps whatever plays.
    void playSoundFxOneTimes(const Clip& clip);
    // On a source of its own. A volume of 0 is that of the effects.
    AudioSource& playSoundPrivate(const Clip& clip, bool isLoop, float delay = 0, float vol = 0);
    void stopSoundEff();

    // These store the switch.
    void effectOn_Off();
    void musicOn_Off();
    void soundOn_Off() { soundOn_Off(!IsEnable); }
    void soundOn_Off(bool on);
    // These do not. What is switched off plays on in silence.
    void setEnableEffect(bool on);
    void setEnableMusic(bool on);
    void setEnableSound(bool on);

    // False as an ad begins, and true when it is over.
    void enableSoundInAds(bool isActive);
    // Pauses the music until the next playSoundBG, and restores its volume after a real-time wait.
    void musicWait(float duration);

private:
    void AtCreation() override;
    void AtDestruction() override;

    Routine RestoreMusicVolume(float seconds);

    std::vector<Ref<AudioSource>> mListAudioPrivate;
    bool silencedForAd_ = false;
    Action otherClickSound_;  // the kit's click from before the brawler
};

// The effect of this field as a one-shot: PlayEffect(&BrawlixSoundManager::effClickBtnUI).
void PlayEffect(BrawlixSoundManager::Clip BrawlixSoundManager::*effect);
void PlayMusic(BrawlixSoundManager::Clip BrawlixSoundManager::*music);
bool EffectsAreOn();

}  // namespace brawlix
