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

    // A clip this long, such as music, is on the device only while something plays it.
    static constexpr float kLongestKeptOnDevice = 10;

    float Length() const { return float(frames_) / sampleRate_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    // A packaged clip reads its samples from its file when they are first asked for, lets go of them once the device
    // has its own copy, and reads them again when they are asked for after that.
    std::span<const int16_t> Samples() const;
    // Whether the device holds its own copy.
    bool IsOnDevice() const;

private:
    friend class AudioDevice;

    void ForgetSamplesIfPackaged();

    mutable std::vector<int16_t> samples_;
    size_t frames_;
    int channels_;
    int sampleRate_;
    std::string packagedPath_;
    // The device's copy, made at the first play; a short clip keeps it for the next.
    std::weak_ptr<AudioBuffer> buffer_;
    std::shared_ptr<AudioBuffer> keptBuffer_;
};
