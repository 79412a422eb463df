#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/scene/resources.h"

namespace {

constexpr std::string_view kExtension = ".wav";

struct WavShape {
    int channels = 0;
    int sampleRate = 0;
    size_t frames = 0;
};

// The chunks before a WAV file's samples lie within this much of its start, in the files that we package.
constexpr size_t kWavHeadBytes = 4096;

// From the chunks at the start of a WAV file of one or two channels of 16 bits, without its samples: `bytes` may be its
// start only, and `fileSize` is that of the whole. Empty for any other file, or when its samples begin further in.
std::optional<WavShape> ShapeOfWav(std::string_view bytes, size_t fileSize) {
    const auto number = [&](size_t at, size_t size) {
        uint32_t value = 0;
        for (size_t i = at + size; i-- > at;) value = value << 8 | static_cast<uint8_t>(bytes[i]);
        return value;
    };
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") return std::nullopt;
    std::optional<WavShape> shape;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const size_t size = number(at + 4, 4);
        const size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            const uint32_t format = number(body, 2), channels = number(body + 2, 2), bits = number(body + 14, 2);
            if (format != 1 || bits != 16 || channels < 1 || channels > 2) return std::nullopt;
            shape = WavShape{.channels = int(channels), .sampleRate = int(number(body + 4, 4))};
        } else if (id == "data") {
            if (!shape || shape->sampleRate <= 0 || size == 0 || body + size > fileSize) return std::nullopt;
            shape->frames = size / (sizeof(int16_t) * size_t(shape->channels));
            return shape;
        }
        at = body + size + size % 2;
    }
    return std::nullopt;
}

// The start of a packaged file, and the size of the whole.
std::optional<std::pair<std::string, size_t>> HeadOfPackaged(const std::string& path, size_t length) {
    std::ifstream file(Resources::Folder() / path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    const auto size = static_cast<size_t>(file.tellg());
    std::string head(std::min(size, length), '\0');
    file.seekg(0);
    if (!file.read(head.data(), std::streamsize(head.size()))) return std::nullopt;
    return std::pair(std::move(head), size);
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate)
    : samples_(std::move(samples)), frames_(samples_.size() / channels), channels_(channels), sampleRate_(sampleRate) {
    this->name = std::move(name);
}

// Only the start of the file is read, for the shape of its samples: the samples follow when it is first played.
Ref<AudioClip> AudioClip::ReadPackaged(const std::string& path) {
    const std::string file = path + std::string(kExtension);
    const auto head = HeadOfPackaged(file, kWavHeadBytes);
    if (!head) return nullptr;
    std::string name = std::filesystem::path(path).filename();
    Ref<AudioClip> clip;
    if (const std::optional<WavShape> shape = ShapeOfWav(head->first, head->second)) {
        clip = MakeAsset<AudioClip>(std::move(name), std::vector<int16_t>(), shape->channels, shape->sampleRate);
        clip->frames_ = shape->frames;
    } else if (const std::optional<std::string> bytes = Resources::Bytes(file)) {
        clip = FromWav(std::move(name), *bytes);
    }
    if (clip) clip->packagedPath_ = path;
    return clip;
}

std::span<const int16_t> AudioClip::Samples() const {
    if (samples_.empty() && !packagedPath_.empty()) {
        const std::optional<std::string> bytes = Resources::Bytes(packagedPath_ + std::string(kExtension));
        const Ref<AudioClip> read = bytes ? FromWav(name, *bytes) : nullptr;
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
