/*
 * Routes the brawler's sound through one looping music source, one shared effects source and a
 * pool of extra sources that grows on demand. The switches work by volume: a source that is
 * switched off keeps playing at 0, so switching it on again needs no restart. Other code goes
 * through the free functions at the end, which find the manager by its Instance and do nothing
 * without one. AddTo must have set the sources and clips before the creation hook runs.
 */
#include "game/brawler/sound_manager.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/kit/theme.h"
#include "game/brawler/prefs_brawlix.h"

namespace brawlix {

Ref<AudioClip> LoadSound(std::string_view name) {
    return Resources::Find<AudioClip>(fmt::format("Sounds/Brawler/{}", name));
}

BrawlixSoundManager& BrawlixSoundManager::AddTo(Object& object) {
    // Its creation hook plays the menu music, so this belongs in a template, whose hooks wait for it.
    auto& music = object.Add<AudioSource>();
    // Only the music loops; the effects source is left as it is created.
    music.loop = true;
    auto& effects = object.Add<AudioSource>();
    auto& sounds = object.Add<BrawlixSoundManager>();
    sounds._soundBG = music;
    sounds._soundEff = effects;

    struct Named {
        Clip BrawlixSoundManager::*field;
        const char* name;
    };
    // Pairs each clip field with its sound's name. A new field needs a row here, or its clip stays
    // empty and both playSoundBG and playSoundFxOneTimes skip it without a sound.
    static constexpr Named kClips[] = {
        {&BrawlixSoundManager::musicBgMain, "music_menu"},
        {&BrawlixSoundManager::musicBgPlay, "music_fight"},
        {&BrawlixSoundManager::musicBgPlayBonus, "music_bonus"},
        {&BrawlixSoundManager::musicBgWin, "music_win"},
        {&BrawlixSoundManager::effClickBtnUI, "click"},
        {&BrawlixSoundManager::effSelectWeapon, "select_weapon"},
        {&BrawlixSoundManager::effWin, "win"},
        {&BrawlixSoundManager::effLose, "lose"},
        {&BrawlixSoundManager::effFirework, "firework"},
        {&BrawlixSoundManager::effUnlockItem, "unlock_item"},
        {&BrawlixSoundManager::effOpenSecretGift, "open_gift"},
        {&BrawlixSoundManager::effFillSecretGift, "fill_gift"},
        {&BrawlixSoundManager::effMainDie, "main_die"},
        {&BrawlixSoundManager::effMainWalk, "main_walk"},
        {&BrawlixSoundManager::effMainJump, "main_jump"},
        {&BrawlixSoundManager::effMainLanding, "main_landing"},
        {&BrawlixSoundManager::effMainGetCoin, "get_coin"},
        {&BrawlixSoundManager::effMainUseItemShield, "use_shield"},
        {&BrawlixSoundManager::effMainUseItemSpeed, "use_speed"},
        {&BrawlixSoundManager::effMainRevive, "revive"},
        {&BrawlixSoundManager::effMainKillBot, "kill_bot"},
        {&BrawlixSoundManager::effBotDie, "bot_die"},
        {&BrawlixSoundManager::effBotDie2, "bot_die2"},
        {&BrawlixSoundManager::effBotDie3, "bot_die3"},
        {&BrawlixSoundManager::effGreat, "great"},
        {&BrawlixSoundManager::effGood, "good"},
        {&BrawlixSoundManager::effPerfect, "perfect"},
        {&BrawlixSoundManager::effDoubleKill, "double_kill"},
        {&BrawlixSoundManager::effMultiKill, "multi_kill"},
        {&BrawlixSoundManager::effUtraKill, "ultra_kill"},
    };
    for (const Named& clip : kClips) sounds.*clip.field = LoadSound(clip.name);
    return sounds;
}

void BrawlixSoundManager::AtCreation() {
    // A second manager stays passive: it starts no music, reads no switches and leaves the kit's
    // click alone.
    if (Instance && Instance != this) return;
    Instance = *this;
    // Starts the music even when it is switched off; setEnableMusic below then brings the volume
    // to 0 or to volumeMusicBg.
    playSoundBG(musicBgMain);
    IsEnable = PrefsBrawlix::SoundEnable();
    IsEnableEffect = PrefsBrawlix::SoundFxEnable();
    IsEnableMusic = PrefsBrawlix::MusicEnable();
    // The main switch overrides the other two in memory only. With sound stored as off and music
    // as on, the music is silent, but its stored value remains on.
    if (!IsEnable) IsEnableMusic = IsEnableEffect = false;
    setEnableEffect(IsEnableEffect);
    setEnableMusic(IsEnableMusic);
    // While the brawler lives, the kit's buttons click with its own click, which its sound switch silences.
    otherClickSound_ =
        std::exchange(theme::clickSound, Bind(this, [] { PlayEffect(&BrawlixSoundManager::effClickBtnUI); }));
}

void BrawlixSoundManager::AtDestruction() {
    // A manager that returned early from AtCreation has stored no click, so it does not overwrite
    // the one in use.
    if (otherClickSound_) theme::clickSound = std::move(otherClickSound_);
    if (Instance == this) Instance = {};
    // The master volume belongs to the engine and outlives this component, so a brawler that ends
    // during an ad must not leave it at 0.
    if (silencedForAd_) Audio::SetMasterVolume(1);
}

void BrawlixSoundManager::playSoundBG(const Clip& clip) {
    // An empty clip leaves the current music running.
    if (!clip || !_soundBG) return;
    if (_soundBG->clip != clip) _soundBG->clip = clip;
    _soundBG->Play();
}

void BrawlixSoundManager::stopSoundBG() {
    if (_soundBG) _soundBG->Stop();
}

void BrawlixSoundManager::playSoundFx(const Clip& clip) {
    if (!_soundEff) return;
    _soundEff->clip = clip;
    _soundEff->Play();
}

void BrawlixSoundManager::playSoundFxOneTimes(const Clip& clip) {
    if (_soundEff && clip) _soundEff->PlayOneShot(clip);
}

// Takes the first idle source of the pool, or adds one when all are busy. The returned source
// remains in the pool, so once it has stopped, a later call may reuse it for another sound.
AudioSource& BrawlixSoundManager::playSoundPrivate(const Clip& clip, bool isLoop, float delay, float vol) {
    Ref<AudioSource> source;
    for (const Ref<AudioSource>& candidate : mListAudioPrivate) {
        if (candidate && !candidate->IsPlaying()) {
            source = candidate;
            break;
        }
    }
    if (!source) {
        source = object.Add<AudioSource>();
        mListAudioPrivate.push_back(source);
    }
    source->loop = isLoop;
    // While effects are on, a vol of 0.4 gives 0.4 and a vol of 0 gives the 1 of the shared
    // source. While they are off, both take the shared source's volume, which setEnableEffect has
    // set to 0.
    source->volume = vol > 0 && IsEnableEffect ? vol : _soundEff->volume;
    source->clip = clip;
    if (delay > 0) {
        source->PlayDelayed(delay);
    } else {
        source->Play();
    }
    return *source;
}

void BrawlixSoundManager::stopSoundEff() {
    if (_soundEff) _soundEff->Stop();
    // Pooled sources may loop, and those would not end by themselves.
    for (const Ref<AudioSource>& source : mListAudioPrivate) {
        if (source) source->Stop();
    }
}

void BrawlixSoundManager::effectOn_Off() {
    // The new value is stored first, while the field still holds the old one. After
    // setEnableEffect the same negation would store the opposite. musicOn_Off keeps the same
    // order.
    PrefsBrawlix::SetSoundFxEnable(!IsEnableEffect);
    setEnableEffect(!IsEnableEffect);
}

void BrawlixSoundManager::musicOn_Off() {
    PrefsBrawlix::SetMusicEnable(!IsEnableMusic);
    setEnableMusic(!IsEnableMusic);
}

void BrawlixSoundManager::soundOn_Off(bool on) {
    // Stores the main switch alone; effects and music follow it in memory, and their own stored
    // values are not written.
    IsEnable = on;
    PrefsBrawlix::SetSoundEnable(on);
    setEnableEffect(on);
    setEnableMusic(on);
}

void BrawlixSoundManager::setEnableEffect(bool on) {
    IsEnableEffect = on;
    const float volume = on ? 1 : 0;
    if (_soundEff) _soundEff->volume = volume;
    // The pooled sources have volumes of their own, so the shared source's volume does not silence
    // them.
    for (const Ref<AudioSource>& source : mListAudioPrivate) {
        if (source) source->volume = volume;
    }
}

void BrawlixSoundManager::setEnableMusic(bool on) {
    IsEnableMusic = on;
    if (_soundBG) _soundBG->volume = on ? volumeMusicBg : 0;
}

// Acts on the whole engine's output and changes neither the switches nor the volumes of the
// sources.
void BrawlixSoundManager::setEnableSound(bool on) { Audio::SetMasterVolume(on ? 1 : 0); }

void BrawlixSoundManager::enableSoundInAds(bool isActive) {
    // With effects on, the master volume mutes everything at once, music included. With only the
    // music on, pausing it is enough, and it continues from the same place afterwards. With both
    // off there is nothing to silence.
    if (IsEnableEffect) {
        silencedForAd_ = !isActive;
        Audio::SetMasterVolume(isActive ? 1 : 0);
    } else if (IsEnableMusic && _soundBG) {
        if (!isActive && _soundBG->IsPlaying()) _soundBG->Pause();
        if (isActive && _soundBG->IsPaused()) _soundBG->Resume();
    }
}

void BrawlixSoundManager::musicWait(float duration) {
    if (!IsEnableMusic || !_soundBG) return;
    _soundBG->Pause();
    // The wait brings back the volume but does not resume the music. A duration of 0 or less only
    // pauses.
    if (duration > 0) Start(RestoreMusicVolume(duration));
}

Routine BrawlixSoundManager::RestoreMusicVolume(float seconds) {
    co_await RealSeconds(seconds);
    // The switch is checked again because the player may have turned the music off during the
    // wait; setting the volume regardless would make it audible.
    if (IsEnableMusic && _soundBG) _soundBG->volume = volumeMusicBg;
}

void PlayEffect(BrawlixSoundManager::Clip BrawlixSoundManager::*effect) {
    if (const Ref<BrawlixSoundManager> sounds = BrawlixSoundManager::Instance) {
        // The argument names a field, not a clip, so callers need no manager at hand; the clip is
        // looked up only once one is found.
        sounds->playSoundFxOneTimes((*sounds).*effect);
    }
}

void PlayMusic(BrawlixSoundManager::Clip BrawlixSoundManager::*music) {
    if (const Ref<BrawlixSoundManager> sounds = BrawlixSoundManager::Instance) sounds->playSoundBG((*sounds).*music);
}

// Without a manager the answer is false.
bool EffectsAreOn() { return BrawlixSoundManager::Instance && BrawlixSoundManager::Instance->IsEnableEffect; }

}  // namespace brawlix
