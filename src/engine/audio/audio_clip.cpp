#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/scene/resources.h"

namespace {

constexpr std::string_view kExtension = ".wav";

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate)
    : samples_(std::move(samples)), frames_(samples_.size() / channels), channels_(channels), sampleRate_(sampleRate) {
    this->name = std::move(name);
}

Ref<AudioClip> AudioClip::ReadPackaged(const std::string& path) {
    const std::optional<std::string> bytes = Resources::Bytes(path + std::string(kExtension));
    Ref<AudioClip> clip = bytes ? FromWav(std::filesystem::path(path).filename(), *bytes) : nullptr;
    if (clip) clip->packagedPath_ = path;
    return clip;
}

std::span<const int16_t> AudioClip::Samples() const {
    if (samples_.empty() && !packagedPath_.empty()) {
        const Ref<AudioClip> read = ReadPackaged(packagedPath_);
        if (read && read->channels_ == channels_ && read->frames_ == frames_) samples_ = std::move(read->samples_);
    }
    return samples_;
}

void AudioClip::ForgetSamplesIfPackaged() {
    if (!packagedPath_.empty()) samples_ = {};
}

Ref<AudioClip> AudioClip::FromWav(std::string name, std::string_view bytes) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_TRUE, &format, &data, &size)) {
        return nullptr;
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(data, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels > 2 || size == 0) return nullptr;

    std::vector<int16_t> samples(size / sizeof(int16_t));
    std::memcpy(samples.data(), data, samples.size() * sizeof(int16_t));
    return MakeAsset<AudioClip>(std::move(name), std::move(samples), format.channels, format.freq);
}

std::vector<Ref<AudioClip>> AudioClip::LoadFolder(std::string_view folder) {
    std::vector<Ref<AudioClip>> clips;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Folder() / folder)) {
        if (entry.path().extension() != kExtension) continue;
        clips.push_back(Resources::Load<AudioClip>(fmt::format("{}/{}", folder, entry.path().stem().string())));
    }
    std::sort(clips.begin(), clips.end(), [](const auto& a, const auto& b) { return a->name < b->name; });
    return clips;
}
