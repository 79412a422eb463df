/*
 * Loads pictures from the web or the cache and hands them over as textures or sprites. Requests
 * from loadImageTexture wait in a list that one ServeRequests routine empties; coDownloadImage
 * gets the bytes, checks them, has them decoded on a worker, calls back and only then fills the
 * cache. Both sources pass through Checked, so decoding sees no bytes that PictureRefusal has
 * turned down. The functions that work by name in the data folder bypass both list and cache, and
 * they decode on the calling thread.
 */
#include "game/services/downloads/image_loader.h"

#include "base/base64.h"
#include "base/fault.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/net/http.h"
#include "engine/render/picture_header.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/storage/paths.h"
#include "game/services/downloads/down_load_util.h"
#include "platform/device.h"

namespace {

constexpr int kShortestExtension = 2;
constexpr int kLongestExtension = 4;

// Used for an address without an extension of its own.
std::string_view DefaultExtension(int typeData) {
    return typeData == DownLoadUtil::kText ? ".txt" : typeData == DownLoadUtil::kImage ? ".jpg" : ".dat";
}

// The position of the dot, or the address's length when it has no extension.
size_t ExtensionStart(std::string_view url) {
    const size_t dot = url.rfind('.');
    if (dot == url.npos) return url.size();
    const int length = CharacterCount(url.substr(dot + 1));
    // "cat.jpeg" is split at 3. In "a.b/photo" the last dot is followed by seven characters, which
    // is no extension, so the result is the full length, 9.
    return length >= kShortestExtension && length <= kLongestExtension ? dot : url.size();
}

// Of the pictures that it hands over: no screen shows a downloaded one larger, and the village list keeps some fifteen
// of them, which at the limits that a picture is held to would take over a gigabyte.
constexpr int kLongestKeptSide = 1024;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

// The bytes of a picture that may be decoded, or why not: what the web answered, and what a file holds, are both
// checked against the limits before anything is decoded. The cache may hold what was stored before there were limits.
struct Fetched {
    // When this is empty, `failure` says why.
    std::optional<std::string> bytes;
    std::string failure;
};

Fetched Checked(std::optional<std::string> bytes, std::string_view failure) {
    if (!bytes) return {std::nullopt, std::string(failure)};
    if (std::optional<std::string> refusal = PictureRefusal(*bytes)) return {std::nullopt, std::move(*refusal)};
    return {std::move(bytes), ""};
}

Fetched FromFile(const std::filesystem::path& file) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    // The size is asked for first, so that an oversized file is never read into memory. If the
    // size cannot be had, the read below decides.
    if (!error && size > kMostPictureBytes) return {std::nullopt, Concat("a picture of ", size, " bytes is too large")};
    return Checked(TryReadFile(file), "the file cannot be read");
}

Fetched FromWeb(const HttpResponse& response) {
    // Copies the body, because coDownloadImage still needs it for the cache after the decoder has
    // taken these bytes.
    return Checked(response.Succeeded() ? std::optional(response.body) : std::nullopt, response.error);
}

HttpRequest PictureRequest(std::string url) { return {.url = std::move(url), .mostBytes = kMostPictureBytes}; }

// The one line for a picture that does not come.
void LogFailure(std::string_view failure, std::string_view url) {
    Log::Info(Concat("diror: ImageLoader err=", failure, " url=", url));
}

Ref<Texture> Decoded(const Fetched& fetched, std::string_view source) {
    // Decodes on the calling thread. A null result has already been logged, so callers just stop.
    const Ref<Texture> texture = fetched.bytes ? Texture::Decode(*fetched.bytes) : nullptr;
    if (!texture) LogFailure(fetched.bytes ? "no picture" : fetched.failure, source);
    return texture;
}

Ref<Texture> ReadPicture(const std::filesystem::path& file) { return Decoded(FromFile(file), file.string()); }

void StoreInCache(std::string_view name, const std::function<std::string()>& png) {
    try {
        // The bytes come from a function so that encoding, too, runs inside the try: a failure
        // there is logged and the picture is merely not cached.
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
    // "cat.png" becomes "Y2F0.png"; plain "cat" becomes "Y2F0.txt" as text and "Y2F0.jpg" as a
    // picture. Base64 can contain a slash, which would be taken for a folder in the file's path.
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
    // The request in progress stays at the front, and one that a callback adds is picked up by the
    // same loop.
    for (; !listLoad.empty(); listLoad.pop_front()) co_await coDownloadImage(listLoad.front());
    isloading = false;
}

Routine ImageLoader::coDownloadImage(Object4Imageloadder request) {
    const std::string name = url2nameData(request.url, DownLoadUtil::kImage);
    const bool isCached = IsCached(request.url);
    // A call without a callback only fills the cache, so there is nothing left to do.
    if (isCached && !request.cbTT) co_return;

    HttpResponse response;
    Fetched fetched;
    if (isCached) {
        // Keeps the callback out of the frame that made the request, as a web answer would.
        co_await NextFrame();
        fetched = FromFile(DownLoadUtil::CacheFile(name));
    } else {
        response = co_await Http::Send(PictureRequest(request.url));
        fetched = FromWeb(response);
    }
    // On the worker: a large picture, decoded here, would hold up the frame.
    Ref<Texture> texture;
    if (fetched.bytes) {
        // Moves the string out but leaves the optional filled, so the test of fetched.bytes below
        // still tells undecodable bytes from a failed fetch.
        TextureDecoding decoding(std::move(*fetched.bytes), {}, kLongestKeptSide);
        co_await decoding;
        texture = decoding.Take();
    }
    if (!texture) co_return LogFailure(fetched.bytes ? "no picture" : fetched.failure, request.url);
    Guard("a picture's callback", [&] { Call(request.cbTT, texture); });
    if (isCached) co_return;
    // A PNG is stored at its full size, as it was sent. Other formats are encoded from the decoded
    // texture, already reduced to kLongestKeptSide. Either way the texture turns pixelated only
    // after the callback has had it.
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
    // For a missing file the callback runs before this function returns; for one that exists it
    // runs later, from the timer.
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
    // The address contains the id and both sizes, so each size is cached as a picture of its own.
    loadImageTexture(url, w, h, [s](const Ref<Texture>& texture) { Call(s, CreateSprite(texture)); });
}

void ImageLoader::SaveTexture(const Texture& texture, std::string_view name) {
    ReplaceFile(NamedPicture(name), texture.Pixels().EncodePng());
}

void ImageLoader::LoadSprite(std::string_view name, int /*width*/, int /*height*/, const SpriteCallback& action) {
    // Reads and decodes before returning, so a large picture holds up the caller.
    if (const Ref<Texture> texture = ReadPicture(NamedPicture(name))) Call(action, CreateSprite(texture));
}

Routine ImageLoader::LoadSprite(std::string path, std::string name, int width, int height, SpriteCallback action) {
    if (!name.empty()) co_return LoadSprite(name, width, height, action);

    const std::string address = ToLower(path);
    // The lowered copy serves only this test; the request uses `path` as given, since the case of
    // an address can matter.
    if (!Contains(address, "http://") && !Contains(address, "https://") && !Contains(address, "www")) co_return;
    const Ref<Texture> texture = Decoded(FromWeb(co_await Http::Send(PictureRequest(path))), path);
    if (!texture) co_return;
    Call(action, CreateSprite(texture));
    SaveTexture(*texture, name);
}
