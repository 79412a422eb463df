// Holds the runner's mixer and the screens' music and clicks, and follows the player's two sound switches.
#pragma once

#include "base/bind.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class AudioGroup;
class AudioMixer;
class AudioSource;

namespace runner {

class SoundsManager : public Component {
public:
    static constexpr float kSilence = -100;  // decibels; 0 is the full level
    static inline Ref<SoundsManager> Instance;

    // Set by the template.
    Ref<AudioMixer> Mixer;
    Ref<AudioSource> ClicSound, ValidSound, GoodWordSound, PurrSound, Music;

    // The group for every effect of the runner. Usable from templates, once AddSounds has run; empty before.
    static Ref<AudioGroup> Effects();
    static Ref<AudioGroup> MusicGroup();

    float MusicVolume() const;
    void SetMusicVolume(float decibels);
    float MasterVolume() const;
    void SetMasterVolume(float decibels);
    void EnableMusic(bool enable);
    void EnableSFX(bool enable);

    void PlayMusic(float fadeDuration);
    void StopMusic(float fadeDuration);
    void FadeOnMasterVolume() { FadeMasterVolume(0, 0.6f); }
    void FadeOffMasterVolume() { FadeMasterVolume(kSilence, 0.3f); }

    void PlayClicSound();
    void PlayGoodWordSound();
    void PlayValidSound();
    void PlayPurrSound();
    void StopPurrSound();
    bool IsPurrPlaying() const;

private:
    void AtCreation() override;
    void AtStart() override;
    void AtDestruction() override;
    Tween FadeMusicVolume(float decibels, float seconds);
    void FadeMasterVolume(float decibels, float seconds);

    float basicMusicVolume_ = 0;
    Tween musicFadeTween_, masterFadeTween_;
    Action otherClickSound_;  // that of the rest of the game, which comes back when the runner is left
};

// The manager with its mixer and sources. It comes before whatever makes a sound.
SoundsManager& AddSounds(Object& parent);
// A child with a source of this clip, in the effects' group.
AudioSource& AddEffect(Object& parent, std::string name, std::string_view clip);

}  // namespace runner
