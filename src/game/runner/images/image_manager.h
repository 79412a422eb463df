// Pictures from the runner's content files: a cache that counts who holds each and lets go of the least recently used
// ones beyond a budget, the image component that shows one, and a loader that swaps a screen's sprites for sharper
// packaged pictures.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

class Texture;

namespace runner {

class ImagePrecacher;

class ImageManager {
public:
    using ImageLoadFinishedHandler = std::function<void(const std::string& texName, const Ref<Texture>& tex)>;

    static constexpr int kMemoryBudget = 40 * 1024 * 1024;

    class LoadedImage {
    public:
        LoadedImage(std::string key, Ref<Texture> texture, int refCount);

        const std::string& Key() const { return key_; }
        const Ref<Texture>& Texture() const { return strongReference_; }
        bool IsUsed() const { return refCount_ > 0; }
        int RefCount() const { return refCount_; }
        int MemorySize() const { return memorySize_; }
        void AddReference() { ++refCount_; }
        void Release() { refCount_ = std::max(refCount_ - 1, 0); }
        void DisposeTexture() { strongReference_ = nullptr; }

    private:
        int memorySize_ = 0;
        int refCount_ = 0;
        std::string key_;
        Ref<::Texture> strongReference_;
    };

    static ImageManager& Instance();
    // Bytes of a texture: each side rounded up to a power of two of at least 16, four bytes a pixel.
    static int MemorySize(const ::Texture& texture);
    static std::string CleanName(const std::string& name);

    // One more holder of the picture. The callback comes at once for a cached one, and later otherwise.
    void GetTexture(const std::string& texName, ImageLoadFinishedHandler onImageLoaded);
    void ReleaseTexture(const Ref<Texture>& texture);
    void PreCache(const std::string& imagePath);
    void Reset();
    void DumpContent();
    // Lets go of unused pictures, oldest first, until the budget is kept; `aggressive` lets go of all unused ones.
    void CleanupDeadReferences(bool aggressive);

    int TotalMemorySize() const { return totalMemorySize_; }
    const LoadedImage* Find(const std::string& key) const;
    std::vector<std::string> KeysByUse() const;

private:
    struct LoadingImage {
        std::vector<ImageLoadFinishedHandler> DelegatesToCall;
    };

    void OnImageLoadFinished(const std::string& key, Ref<Texture> texture);
    void LoadingComplete(const std::string& imageKey, const Ref<Texture>& texture, int refCount);
    void SetLastUsed(const std::shared_ptr<LoadedImage>& image);

    std::map<std::string, std::shared_ptr<LoadedImage>> textures_;
    std::map<std::string, LoadingImage> loadingImages_;
    std::list<std::shared_ptr<LoadedImage>> loadedImagesLRU_;
    std::map<const Texture*, std::shared_ptr<LoadedImage>> loadedImagesByReference_;
    int totalMemorySize_ = 0;
    std::set<std::shared_ptr<ImagePrecacher>> precachers_;
};

// Warms the cache for one picture, which it lets go of at once.
class ImagePrecacher : public std::enable_shared_from_this<ImagePrecacher> {
public:
    void Start(const std::string& imgPath, std::set<std::shared_ptr<ImagePrecacher>>& pool);

private:
    void OnPrecachedImageRecieved(const Ref<Texture>& tex);

    std::set<std::shared_ptr<ImagePrecacher>>* pool_ = nullptr;
};

// Beside an image: shows a picture of the content folder, and gives it back when it goes.
class ContentImage : public Component {
public:
    bool ActivateOnLoaded = false;
    bool ProcessAFadeOnLoad = false;
    bool AutoSizeOnLoad = false;
    std::string ImagePath;
    bool ForceTrashOldIfFailLoad = true;
    bool ImageLoadedAndFaded = false;
    Event<> OnImageFinishedFading;

    void LoadImage(const std::string& pathInContent, ImageManager::ImageLoadFinishedHandler optionalCallback = {},
                   bool ChangeSprite = true);
    void ReleaseTexture();
    ui::Image& image();

private:
    void AtStart() override;
    void AtDestruction() override { ReleaseTexture(); }
    void OnSpriteLoaded(const std::string& key, const Ref<Texture>& texture);

    bool isLoading_ = false;
    bool changeSprite_ = false;
    ImageManager::ImageLoadFinishedHandler callback_;
    Ref<Texture> texture_;
};

// Swaps the sprites of the images beneath it for packaged pictures of the same name, decoded once for each run of the
// game.
class OptimizedTextureLoader : public Component {
public:
    // A picture of the packages by its name, or else from the folder "Textures"; null when neither has it.
    static Ref<Texture> GetCachedTexture(const std::string& ressourceName, int sizeX, int sizeY);
    // As the game shuts down, and frees the pictures.
    static void ForgetCache() { imgs_.clear(); }

private:
    void AtCreation() override;

    static inline std::map<std::string, Ref<Texture>> imgs_;
};

}  // namespace runner
