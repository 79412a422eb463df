// Nested groups of sources with levels in decibels, which add up along the way to the top:
//
//     auto& mixer = root.Add<AudioMixer>();
//     mixer.AddGroup("MasterVolume");
//     music.group = mixer.AddGroup("MusicVolume", "MasterVolume");
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

class AudioGroup : public Referable {
public:
    static constexpr float kSilentDecibels = -80;  // and anything lower

    AudioGroup(std::string name, const AudioGroup* parent) : name(std::move(name)), parent_(parent) {}

    const std::string name;
    float decibels = 0;

    // As a factor, with the groups above it.
    float Gain() const;

private:
    const AudioGroup* parent_;
};

class AudioMixer : public Component {
public:
    AudioGroup& AddGroup(std::string name, std::string_view parent = {});
    // Throws for an unknown name.
    AudioGroup& Group(std::string_view name);

    float Level(std::string_view group) { return Group(group).decibels; }
    void SetLevel(std::string_view group, float decibels) { Group(group).decibels = decibels; }

private:
    std::deque<AudioGroup> groups_;
};
