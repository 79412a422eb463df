/*
 * Multiplies gains up the chain of parents: -6 dB under -6 dB gives about 0.25. Groups live in a
 * deque because adding to its end leaves parent pointers and returned references valid.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <stdexcept>

float AudioGroup::Gain() const {
    if (decibels <= kSilentDecibels) return 0;
    return std::pow(10.0f, decibels / 20) * (parent_ ? parent_->Gain() : 1);
}

AudioGroup& AudioMixer::AddGroup(std::string name, std::string_view parent) {
    return groups_.emplace_back(std::move(name), parent.empty() ? nullptr : &Group(parent));
}

AudioGroup& AudioMixer::Group(std::string_view name) {
    for (AudioGroup& group : groups_) {
        if (group.name == name) return group;
    }
    throw std::invalid_argument(fmt::format("The mixer has no group '{}'", name));
}
