/*
 * Plays short clips by name through one audio source. AtCreation publishes the instance that the
 * static functions work through, and also routes the interface's click sound here.
 */
#include "game/screens/sounds.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/ui/kit/theme.h"
#include "game/screens/prefs_utils.h"

Sounds::Sounds(const std::vector<Ref<AudioClip>>& clipList) {
    for (const Ref<AudioClip>& clip : clipList) clips_[clip->name] = clip;
}

Sounds& Sounds::AddTo(Object& object) {
    // Comes first because Sounds looks for the source on its object in AtCreation.
    object.Add<AudioSource>();
    return object.Add<Sounds>(AudioClip::LoadFolder("Sounds"));
}

void Sounds::AtCreation() {
    Instance = this;
    source_ = object.Get<AudioSource>();
    // Goes through PlayOneShot, so each click asks the sound switch anew.
    theme::clickSound = [] { PlayOneShot("ui_click"); };
}

Ref<AudioClip> Sounds::Find(std::string_view clipName) {
    if (!Instance) return nullptr;
    const auto found = Instance->clips_.find(clipName);
    return found == Instance->clips_.end() ? nullptr : found->second;
}

void Sounds::PlayOneShot(std::string_view clipName, float volume, float delay) {
    const Ref<AudioClip> clip = Find(clipName);
    // A clip is found only while there is an instance, so Instance can be used below without a
    // test of its own.
    if (!clip || !PrefsUtils::isSoundEnable()) return;

    // Captures by value, since a delayed call runs after this function has returned.
    const auto play = [source = Instance->source_, clip, volume] { source->PlayOneShot(clip, volume); };
    if (delay == 0) {
        play();
    } else {
        Instance->After(delay, play);
    }
}

void Sounds::PlayOneShot(const Ref<AudioClip>& clip) {
    if (Instance && PrefsUtils::isSoundEnable()) Instance->source_->PlayOneShot(clip);
}

float Sounds::GetDuration(std::string_view clipName) { return Instance->clips_.at(std::string(clipName))->Length(); }
