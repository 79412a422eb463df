/*
 * Controls the mixer's levels, in decibels, and plays the runner's fixed sounds and its own music
 * source. AddSounds builds the mixer, the sources and the manager; AtStart then applies the
 * player's settings and takes over the kit's click sound. The static Instance is how other code
 * reaches the mixer groups. Fades and the on/off switch for music act on separate groups, so
 * neither overwrites the other.
 */
#include "game/runner/sound/sounds_manager.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/ui/kit/theme.h"
#include "game/runner_platform/storage/user_settings.h"

namespace runner {
namespace {

constexpr auto kMaster = "MasterVolume";
constexpr auto kMasterMusic = "MasterMusicVolume";
constexpr auto kMusic = "MusicVolume";
constexpr auto kEffects = "SFXVolume";

// Zero decibels passes the sound through unchanged, so "on" means 0 and not 1.
float SwitchLevel(bool on) { return on ? 0 : SoundsManager::kSilence; }

}  // namespace

// Gives null when there is no manager, so a source made then simply gets no group. With a manager,
// its Mixer must already be set.
Ref<AudioGroup> SoundsManager::Effects() { return Instance ? &Instance->Mixer->Group(kEffects) : nullptr; }

Ref<AudioGroup> SoundsManager::MusicGroup() { return Instance ? &Instance->Mixer->Group(kMusic) : nullptr; }

void SoundsManager::AtCreation() {
    // A second manager destroys its own object and leaves Instance pointing to the first.
    if (Instance && Instance != this) return object.Destroy();
    Instance = this;
}

// While the runner lives, the kit's buttons click with its own click, in its effects' group.
void SoundsManager::AtStart() {
    // Remembers the level as it was set up, before any fade. PlayMusic needs it to find the way
    // back after StopMusic has taken the level down to kSilence.
    basicMusicVolume_ = MusicVolume();
    EnableSFX(UserSettings::CurrentSettings().SfxActive);
    EnableMusic(UserSettings::CurrentSettings().MusicActive);
    otherClickSound_ = std::exchange(theme::clickSound, Bind(this, [this] { PlayClicSound(); }));
}

void SoundsManager::AtDestruction() {
    // Puts back the click that AtStart took out. An instance that holds none leaves the kit's
    // sound alone.
    if (otherClickSound_) theme::clickSound = std::move(otherClickSound_);
}

float SoundsManager::MusicVolume() const { return Mixer->Level(kMusic); }
void SoundsManager::SetMusicVolume(float decibels) { Mixer->SetLevel(kMusic, decibels); }
float SoundsManager::MasterVolume() const { return Mixer->Level(kMaster); }
void SoundsManager::SetMasterVolume(float decibels) { Mixer->SetLevel(kMaster, decibels); }

void SoundsManager::EnableMusic(bool enable) { Mixer->SetLevel(kMasterMusic, SwitchLevel(enable)); }
void SoundsManager::EnableSFX(bool enable) { Mixer->SetLevel(kEffects, SwitchLevel(enable)); }

// The fades run on real time, so that a paused run cannot hold the sound down.
Tween SoundsManager::FadeMusicVolume(float decibels, float seconds) {
    // Ending the running fade first keeps two fades from writing the same level. The new one
    // starts from wherever the level stands: from -20 to 0 it passes -10 halfway.
    musicFadeTween_.Kill();
    musicFadeTween_ = Tween(this, seconds, [this, decibels] {
                          const float from = MusicVolume();
                          return [this, from, decibels](float t) { SetMusicVolume(LerpUnclamped(from, decibels, t)); };
                      }).Unscaled();
    return musicFadeTween_;
}

void SoundsManager::FadeMasterVolume(float decibels, float seconds) {
    masterFadeTween_.Kill();
    masterFadeTween_ =
        Tween(this, seconds, [this, decibels] {
            const float from = MasterVolume();
            return [this, from, decibels](float t) { SetMasterVolume(LerpUnclamped(from, decibels, t)); };
        }).Unscaled();
}

void SoundsManager::PlayMusic(float fadeDuration) {
    // Music that is still fading out keeps its place and only has its level raised again. It
    // starts from the beginning only if it had stopped.
    if (!Music->IsPlaying()) {
        Music->SetPosition(0);
        Music->Play();
    }
    FadeMusicVolume(basicMusicVolume_, fadeDuration);
}

void SoundsManager::StopMusic(float fadeDuration) {
    // The source stops only when the fade completes, which is why FadeMusicVolume returns its
    // tween.
    FadeMusicVolume(kSilence, fadeDuration).OnComplete(Bind(this, [this] { Music->Stop(); }));
}

void SoundsManager::PlayClicSound() { ClicSound->Play(); }
void SoundsManager::PlayGoodWordSound() { GoodWordSound->Play(); }
void SoundsManager::PlayValidSound() { ValidSound->Play(); }

void SoundsManager::PlayPurrSound() {
    // Loops until StopPurrSound is called.
    PurrSound->loop = true;
    PurrSound->Play();
}

void SoundsManager::StopPurrSound() { PurrSound->Stop(); }
bool SoundsManager::IsPurrPlaying() const { return PurrSound->IsPlaying(); }

// The mixer: the music's level and its switch, and the effects' switch, under one master.
SoundsManager& AddSounds(Object& parent) {
    Object& root = parent.AddChild("Sounds");
    auto& mixer = root.Add<AudioMixer>();
    mixer.AddGroup(kMaster);
    mixer.AddGroup(kMasterMusic, kMaster);
    mixer.AddGroup(kMusic, kMasterMusic);
    mixer.AddGroup(kEffects, kMaster);
    auto& sounds = root.Add<SoundsManager>();
    // Must come before the first AddEffect, which reaches the mixer through Instance->Mixer.
    sounds.Mixer = mixer;
    sounds.ClicSound = AddEffect(root, "Click", "Sounds/Runner/click");
    sounds.ValidSound = AddEffect(root, "Valid", "Sounds/Runner/valid");
    sounds.GoodWordSound = AddEffect(root, "GoodWord", "Sounds/Runner/good_word");
    sounds.PurrSound = AddEffect(root, "Purr", "Sounds/Runner/purr");
    auto& music = root.AddChild("Music").Add<AudioSource>("Sound/Music/ridgeleap");
    music.group = &mixer.Group(kMusic);
    music.loop = true;
    music.playOnEnable = true;  // from the moment the runner opens
    // playOnEnable is set only after the source was added, so a source that is already running has
    // to be started by hand.
    if (music.IsRunning()) music.Play();
    sounds.Music = music;
    return sounds;
}

// Effects() is read once, when the source is made, so the manager should exist before this call.
AudioSource& AddEffect(Object& parent, std::string name, std::string_view clip) {
    auto& source = parent.AddChild(std::move(name)).Add<AudioSource>(clip);
    source.group = SoundsManager::Effects();
    return source;
}

}  // namespace runner
