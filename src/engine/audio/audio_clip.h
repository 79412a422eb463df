// A sound held in memory. Packaged clips are baked from recipes (docs/sound.md) and loaded as
// `Resources::Load<AudioClip>("Sounds/ui_click")`; a clip's name is the last part of its path.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"

class AudioBuffer;

class AudioClip : public Asset {
public:
    // One channel, or two interleaved.
    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate);

    static Ref<AudioClip> ReadPackaged(const std::string& path);
    // Empty unless the bytes are a WAV file with one or two channels of 16 bits.
    static Ref<AudioClip> FromWav(std::string name, std::string_view bytes);
    // Every packaged clip directly in a folder, by name.
    static std::vector<Ref<AudioClip>> LoadFolder(std::string_view folder);

    float Length() const { return float(frames_) / sampleRate_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    // A packaged clip lets go of its samples once the device has its own copy, and reads its file again when they are
    // asked for after that.
    std::span<const int16_t> Samples() const;

private:
    friend class AudioDevice;

    void ForgetSamplesIfPackaged();

    mutable std::vector<int16_t> samples_;
    size_t frames_;
    int channels_;
    int sampleRate_;
    std::string packagedPath_;
    std::shared_ptr<AudioBuffer> buffer_;  // the device's copy, made at the first play
};
