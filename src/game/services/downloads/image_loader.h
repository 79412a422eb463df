// Fetches pictures from the web, one at a time, and keeps them in the download cache for good.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/startup/util/sdk_util.h"

class Sprite;
class Texture;

// A request that waits for its turn.
struct Object4Imageloadder {
    std::string url;
    onLoadImageTexture cbTT;
};

class ImageLoader : public Component {
public:
    using SpriteCallback = std::function<void(Ref<Sprite>)>;

    static inline Ref<ImageLoader> Instance;

    // The callback comes in a later frame, and never when the picture cannot be had. The size has no effect.
    static void loadImageTexture(std::string_view url, int w, int h, onLoadImageTexture cb = nullptr);
    // The callback gets an empty texture when the cache has no such picture.
    void loadTexttureFromCache(std::string_view name, int w, int h, onLoadImageTexture cbLoad);
    // As PNG, whatever the name says. The texture itself becomes pixelated.
    static void saveTextturetocache(Texture& texture, std::string_view name);
    // Of the whole texture; empty for an empty one.
    static Ref<Sprite> CreateSprite(const Ref<Texture>& texture);
    // The name of an address's file in the cache. typeData: 0 text, 1 picture, 2 data.
    static std::string url2nameData(std::string_view url, int typeData);
    // Whether the cache holds the picture at this address.
    static bool IsCached(std::string_view url);

    // A player's picture from the social network.
    static void loadImageFB(std::string_view id, SpriteCallback s, int w, int h);

    // ---- Pictures kept by name in the data folder

    static void SaveTexture(const Texture& texture, std::string_view name);
    // The callback is not called for a missing picture.
    static void LoadSprite(std::string_view name, int width, int height, const SpriteCallback& action);
    // With an empty name, downloads the address `path` instead.
    static Routine LoadSprite(std::string path, std::string name, int width, int height, SpriteCallback action);

private:
    void AtCreation() override;
    Routine ServeRequests();
    Routine coDownloadImage(Object4Imageloadder request);

    bool isloading = false;
    std::deque<Object4Imageloadder> listLoad;
};
