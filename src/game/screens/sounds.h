// The game's short sound effects, by name. All of them follow the sound switch, and any number may overlap. Music is
// not played here.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class AudioClip;
class AudioSource;

class Sounds : public Component {
public:
    static inline Ref<Sounds> Instance;

    // It plays on the audio source of its object. Of two clips with one name, the later counts.
    explicit Sounds(const std::vector<Ref<AudioClip>>& clipList);

    // With every clip in assets/Sounds.
    static Sounds& AddTo(Object& object);

    // An unknown name is silent, as is everything while there is no instance. A delayed sound asks the switch only now.
    static void PlayOneShot(std::string_view clipName, float volume = 1, float delay = 0);
    static void PlayOneShot(const Ref<AudioClip>& clip);
    // Empty for an unknown name.
    static Ref<AudioClip> Find(std::string_view clipName);
    // In seconds. Throws std::out_of_range for an unknown name.
    static float GetDuration(std::string_view clipName);

private:
    void AtCreation() override;

    std::map<std::string, Ref<AudioClip>, std::less<>> clips_;
    Ref<AudioSource> source_;
};
