#include "game/services/downloads/image_loader.h"

#include "base/base64.h"
#include "base/fault.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/net/http.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/storage/paths.h"
#include "game/services/downloads/down_load_util.h"
#include "platform/device.h"

namespace {

constexpr int kShortestExtension = 2;
constexpr int kLongestExtension = 4;

std::string_view DefaultExtension(int typeData) {
    return typeData == DownLoadUtil::kText ? ".txt" : typeData == DownLoadUtil::kImage ? ".jpg" : ".dat";
}

// The position of the dot, or the address's length when it has no extension.
size_t ExtensionStart(std::string_view url) {
    const size_t dot = url.rfind('.');
    if (dot == url.npos) return url.size();
    const int length = CharacterCount(url.substr(dot + 1));
    return length >= kShortestExtension && length <= kLongestExtension ? dot : url.size();
}

Ref<Texture> ReadPicture(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = TryReadFile(file);
    return bytes ? Texture::Decode(*bytes) : nullptr;
}

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

void LogIfNone(const Ref<Texture>& texture, const HttpResponse& response, std::string_view url) {
    if (!texture) {
        Log::Info(
            Concat("diror: ImageLoader err=", response.Succeeded() ? "no picture" : response.error, " url=", url));
    }
}

Ref<Texture> PictureIn(const HttpResponse& response, std::string_view url) {
    const Ref<Texture> texture = response.Succeeded() ? Texture::Decode(response.body) : nullptr;
    LogIfNone(texture, response, url);
    return texture;
}

void StoreInCache(std::string_view name, const std::function<std::string()>& png) {
    try {
        DownLoadUtil::Store(DownLoadUtil::CacheFile(name), png());
    } catch (const std::exception& error) {
        Log::Error(Concat("diror: ImageLoader-saveTextturetocache err=", error.what()));
    }
}

std::filesystem::path NamedPicture(std::string_view name) { return Paths::Data() / Concat(name, ".png"); }

}  // namespace

void ImageLoader::AtCreation() {
    if (!Instance) Instance = this;
}

std::string ImageLoader::url2nameData(std::string_view url, int typeData) {
    const size_t split = ExtensionStart(url);
    const std::string_view extension = split < url.size() ? url.substr(split) : DefaultExtension(typeData);
    return Concat(ReplaceAll(ToBase64(url.substr(0, split)), "/", "_"), extension);
}

bool ImageLoader::IsCached(std::string_view url) {
    return FileExists(DownLoadUtil::CacheFile(url2nameData(url, DownLoadUtil::kImage)));
}

void ImageLoader::loadImageTexture(std::string_view url, int /*w*/, int /*h*/, onLoadImageTexture cb) {
    if (!Instance) return;
    Instance->listLoad.push_back({std::string(url), std::move(cb)});
    if (!Instance->isloading) Instance->Start(Instance->ServeRequests());
}

Routine ImageLoader::ServeRequests() {
    isloading = true;
    for (; !listLoad.empty(); listLoad.pop_front()) co_await coDownloadImage(listLoad.front());
    isloading = false;
}

Routine ImageLoader::coDownloadImage(Object4Imageloadder request) {
    const std::string name = url2nameData(request.url, DownLoadUtil::kImage);
    const bool isCached = IsCached(request.url);
    if (isCached && !request.cbTT) co_return;

    HttpResponse response;
    std::optional<std::string> bytes;
    if (isCached) {
        co_await NextFrame();
        bytes = TryReadFile(DownLoadUtil::CacheFile(name));
    } else {
        response = co_await Http::Send({.url = request.url});
        if (response.Succeeded()) bytes = response.body;
    }
    // On the worker: a large picture, decoded here, would hold up the frame.
    Ref<Texture> texture;
    if (bytes) {
        TextureDecoding decoding(std::move(*bytes));
        co_await decoding;
        texture = decoding.Take();
    }
    if (!isCached) LogIfNone(texture, response, request.url);
    if (!texture) co_return;
    Guard("a picture's callback", [&] { Call(request.cbTT, texture); });
    if (isCached) co_return;
    if (response.body.starts_with(kPngSignature)) {
        // Kept as it came, which spares the frame encoding it again.
        texture->SetSampling({.pixelated = true});
        StoreInCache(name, [&] { return response.body; });
    } else {
        saveTextturetocache(*texture, name);
    }
}

void ImageLoader::loadTexttureFromCache(std::string_view name, int /*w*/, int /*h*/, onLoadImageTexture cbLoad) {
    if (!cbLoad) return;
    const std::string file = DownLoadUtil::CacheFile(name);
    if (!FileExists(file)) return cbLoad(nullptr);
    After(0, [file, cbLoad] { cbLoad(ReadPicture(file)); });
}

void ImageLoader::saveTextturetocache(Texture& texture, std::string_view name) {
    texture.SetSampling({.pixelated = true});
    StoreInCache(name, [&] { return texture.Pixels().EncodePng(); });
}

Ref<Sprite> ImageLoader::CreateSprite(const Ref<Texture>& texture) {
    if (!texture) return nullptr;
    const Ref<Sprite> sprite = Sprite::Create(*texture);
    sprite->pivot = {0, 0};
    return sprite;
}

void ImageLoader::loadImageFB(std::string_view id, SpriteCallback s, int w, int h) {
    const std::string url = Format("{0}/{1}/picture?width={2}&height={3}", platform::DeviceSetting("addresses.social"),
                                   PercentEncode(id), w, h);
    loadImageTexture(url, w, h, [s](const Ref<Texture>& texture) { Call(s, CreateSprite(texture)); });
}

void ImageLoader::SaveTexture(const Texture& texture, std::string_view name) {
    ReplaceFile(NamedPicture(name), texture.Pixels().EncodePng());
}

void ImageLoader::LoadSprite(std::string_view name, int /*width*/, int /*height*/, const SpriteCallback& action) {
    if (const Ref<Texture> texture = ReadPicture(NamedPicture(name))) Call(action, CreateSprite(texture));
}

Routine ImageLoader::LoadSprite(std::string path, std::string name, int width, int height, SpriteCallback action) {
    if (!name.empty()) co_return LoadSprite(name, width, height, action);

    const std::string address = ToLower(path);
    if (!Contains(address, "http://") && !Contains(address, "https://") && !Contains(address, "www")) co_return;
    const Ref<Texture> texture = PictureIn(co_await Http::Send({.url = path}), path);
    if (!texture) co_return;
    Call(action, CreateSprite(texture));
    SaveTexture(*texture, name);
}
