/*
 * Shares textures by name and counts their users. A request is answered from the cache, joins a
 * load already under way, or starts one; when the file arrives, the picture enters the cache and
 * the waiting callbacks run. Each request adds one reference, which the asker gives back through
 * ReleaseTexture. Unused pictures stay cached until the memory budget is exceeded, and then the
 * least recently used go first. ContentImage and ImagePrecacher are users of this cache, while
 * OptimizedTextureLoader keeps a separate one for the sprites it swaps.
 */
#include "game/runner/images/image_manager.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "engine/scene/object.h"
#include "engine/scene/per_run.h"
#include "engine/scene/resources.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/ui.h"
#include "game/runner_platform/loading_manager.h"
#include "game/runner_platform/storage/file_manager.h"

namespace runner {
namespace {

constexpr auto kErrorTexture = "errorTex";

// Rounds up, and never below 16: 300 gives 512, while 512 stays as it is.
int ToPowerOfTwo(int value) {
    int power = 16;
    while (power < value) power *= 2;
    return power;
}

// The packaged stand-in lives for the process, so letting go of it here never frees it.
Ref<Texture> ErrorTexture() { return Resources::Find<Texture>(kErrorTexture); }

// These pictures are outside ImageManager's count and budget, so its cleanup never drops them;
// they are let go at shutdown.
const FrameTask kForgetTheSharperPictures(FramePhase::ShutDown, OptimizedTextureLoader::ForgetCache);

}  // namespace

// ---- The cache

ImageManager::LoadedImage::LoadedImage(std::string key, Ref<::Texture> texture, int refCount)
    : memorySize_(texture ? ImageManager::MemorySize(*texture) : 0),
      refCount_(refCount),
      key_(std::move(key)),
      strongReference_(std::move(texture)) {}

// The engine frees the pictures of a run of the game as it shuts down.
ImageManager& ImageManager::Instance() { return PerRun<ImageManager>::Get(); }

// An estimate in bytes, at four per pixel with both sides rounded up. A 300 by 200 picture counts
// as 512 by 256, or 524288 bytes, and mipmaps add a third, giving 699050.
int ImageManager::MemorySize(const ::Texture& texture) {
    const int size = ToPowerOfTwo(texture.Width()) * ToPowerOfTwo(texture.Height()) * 4;
    return texture.GetSampling().mipmaps ? size * 4 / 3 : size;
}

std::string ImageManager::CleanName(const std::string& name) {
    const std::string lower = ToLower(name);
    for (const char separator : {'/', '\\'}) {
        if (const size_t at = lower.rfind(separator); at != std::string::npos) return lower.substr(at + 1);
    }
    return name;
}

// Only looks: unlike GetTexture, it adds no reference and leaves the order of use alone.
const ImageManager::LoadedImage* ImageManager::Find(const std::string& key) const {
    const auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second.get();
}

std::vector<std::string> ImageManager::KeysByUse() const {
    std::vector<std::string> keys;
    for (const auto& image : loadedImagesLRU_) keys.push_back(image->Key());
    return keys;
}

// The callback may run before this returns, as it does for a cached picture, so callers must have
// their own state ready first. Whatever texture it receives, one reference has been counted for
// it.
void ImageManager::GetTexture(const std::string& texName, ImageLoadFinishedHandler onImageLoaded) {
    if (const auto cached = textures_.find(texName); cached != textures_.end()) {
        // A copy of the pointer, so that the entry outlives the callback even if that empties the
        // cache.
        const std::shared_ptr<LoadedImage> image = cached->second;
        image->AddReference();
        SetLastUsed(image);
        return Call(onImageLoaded, texName, image->Texture());
    }
    // A second request for a picture still loading only adds its callback, so the file is fetched
    // once.
    if (const auto loading = loadingImages_.find(texName); loading != loadingImages_.end()) {
        return loading->second.DelegatesToCall.push_back(std::move(onImageLoaded));
    }
    // The entry must exist before the load starts, because the load may finish at once and looks
    // for its callbacks here.
    loadingImages_[texName].DelegatesToCall.push_back(std::move(onImageLoaded));
    const auto finished = [this](const std::string& key, Ref<::Texture> texture) {
        OnImageLoadFinished(key, std::move(texture));
    };
    // Without a file manager the request still ends in the usual way, as a failed load, so nobody
    // is left waiting.
    if (!FileManager::Instance) return finished(texName, nullptr);
    FileManager::Instance->GetImageFileAsync(texName, finished);
}

void ImageManager::OnImageLoadFinished(const std::string& key, Ref<::Texture> texture) {
    if (!texture) texture = ErrorTexture();
    if (texture && texture != ErrorTexture()) {
        Sampling sampling = texture->GetSampling();
        sampling.repeat = false;
        texture->SetSampling(sampling);
    }
    // The callbacks are moved out first, because LoadingComplete erases their entry, and because a
    // callback may itself request a picture and so change the map.
    const std::vector<ImageLoadFinishedHandler> waiting = std::move(loadingImages_[key].DelegatesToCall);
    // All the waiting users are counted before the first callback runs. One that releases its
    // picture at once then lowers a count that already includes the others.
    LoadingComplete(key, texture, static_cast<int>(waiting.size()));
    for (const ImageLoadFinishedHandler& callback : waiting) Call(callback, key, texture);
}

void ImageManager::LoadingComplete(const std::string& imageKey, const Ref<::Texture>& texture, int refCount) {
    loadingImages_.erase(imageKey);
    auto image = std::make_shared<LoadedImage>(imageKey, texture, refCount);
    totalMemorySize_ += image->MemorySize();
    textures_[imageKey] = image;
    // Lets ReleaseTexture find the entry from the texture alone, without its key.
    if (texture) loadedImagesByReference_[texture.Get()] = image;
    SetLastUsed(image);
    if (totalMemorySize_ > kMemoryBudget) CleanupDeadReferences(false);
}

void ImageManager::SetLastUsed(const std::shared_ptr<LoadedImage>& image) {
    // The newest is at the back. This shortcut spares the search through the list when the same
    // picture is requested repeatedly.
    if (!loadedImagesLRU_.empty() && loadedImagesLRU_.back() == image) return;
    loadedImagesLRU_.remove(image);
    loadedImagesLRU_.push_back(image);
}

// Walks from the least recently used and drops what has no users. The gentle form stops as soon as
// the total fits the budget; the aggressive one goes through the whole list. Pictures in use are
// kept, even if the total then stays over the budget.
void ImageManager::CleanupDeadReferences(bool aggressive) {
    for (auto entry = loadedImagesLRU_.begin(); entry != loadedImagesLRU_.end();) {
        // Holds the entry while it is erased from the maps and the list, since its texture is
        // disposed of last.
        const std::shared_ptr<LoadedImage> image = *entry;
        if (image->RefCount() <= 0) {
            totalMemorySize_ -= image->MemorySize();
            textures_.erase(image->Key());
            // Several keys can share one texture, as failed loads do, and the map holds only the
            // latest entry. It is erased only if it belongs to this image.
            if (const auto byTexture = loadedImagesByReference_.find(image->Texture().Get());
                byTexture != loadedImagesByReference_.end() && byTexture->second == image) {
                loadedImagesByReference_.erase(byTexture);
            }
            entry = loadedImagesLRU_.erase(entry);
            image->DisposeTexture();
        } else {
            ++entry;
        }
        if (!aggressive && totalMemorySize_ <= kMemoryBudget) break;
    }
}

// Only lowers the count: the picture stays cached, ready for the next request, until a cleanup
// needs its memory. Null and unknown textures are ignored.
void ImageManager::ReleaseTexture(const Ref<::Texture>& texture) {
    if (!texture) return;
    if (const auto found = loadedImagesByReference_.find(texture.Get()); found != loadedImagesByReference_.end()) {
        found->second->Release();
    }
}

// Drops the cached pictures whatever their counts. Loads under way keep their callbacks and will
// enter the emptied cache when they finish.
void ImageManager::Reset() {
    for (const auto& image : loadedImagesLRU_) image->DisposeTexture();
    textures_.clear();
    loadedImagesLRU_.clear();
    loadedImagesByReference_.clear();
    totalMemorySize_ = 0;
}

void ImageManager::DumpContent() {
    loadedImagesLRU_.sort([](const auto& a, const auto& b) { return a->RefCount() > b->RefCount(); });
    int index = 0;
    for (const auto& image : loadedImagesLRU_) {
        Log::Info(fmt::format("{}-{} # {} ({:.2f}) Kb", image->RefCount(), index++, CleanName(image->Key()),
                              image->MemorySize() / 1024.0));
    }
    Log::Info(fmt::format("Total used :: {:.2f}", totalMemorySize_ / 1024.0));
}

void ImageManager::PreCache(const std::string& imagePath) {
    // It has to be owned by a shared pointer before Start, which calls shared_from_this.
    std::make_shared<ImagePrecacher>()->Start(imagePath, precachers_);
}

void ImagePrecacher::Start(const std::string& imgPath, std::set<std::shared_ptr<ImagePrecacher>>& pool) {
    pool_ = &pool;
    pool.insert(shared_from_this());
    // Registered before the request, because a cached picture calls back at once and that reports
    // the load as done.
    LoadingManager::Instance().RegisterObjectToLoad(this);
    ImageManager::Instance().GetTexture(imgPath,
                                        [self = shared_from_this()](const std::string&, const Ref<Texture>& tex) {
                                            self->OnPrecachedImageRecieved(tex);
                                        });
}

void ImagePrecacher::OnPrecachedImageRecieved(const Ref<Texture>& tex) {
    // Keeps the object alive to the end of the function, once the pool has let go of it.
    const std::shared_ptr<ImagePrecacher> keep = shared_from_this();
    pool_->erase(keep);
    LoadingManager::Instance().ReportObjectLoaded(this);
    // Gives back the precacher's reference. The picture stays cached without a user, so a later
    // request finds it unless a cleanup has come first.
    ImageManager::Instance().ReleaseTexture(tex);
}

// ---- An image of the content folder

ui::Image& ContentImage::image() { return *object.Get<ui::Image>(); }

void ContentImage::AtStart() {
    ImageLoadedAndFaded = false;
    // Skipped when LoadImage was called earlier and is still waiting, so that its picture is not
    // replaced by the preset one.
    if (!ImagePath.empty() && !isLoading_) LoadImage(ImagePath, {}, true);
}

void ContentImage::LoadImage(const std::string& pathInContent, ImageManager::ImageLoadFinishedHandler optionalCallback,
                             bool ChangeSprite) {
    LoadingManager::Instance().RegisterObjectToLoad(this);
    callback_ = std::move(optionalCallback);
    // The sprite changes only if both the caller and the image's own setting allow it.
    changeSprite_ = ChangeSprite && ForceTrashOldIfFailLoad;
    isLoading_ = true;
    // An image that has gone gives the picture back, and is no longer waited for.
    ImageManager::Instance().GetTexture(
        pathInContent, [self = Ref<ContentImage>(this), load = static_cast<LoadingManager::Load>(this)](
                           const std::string& key, const Ref<Texture>& texture) {
            if (self) return self->OnSpriteLoaded(key, texture);
            ImageManager::Instance().ReleaseTexture(texture);
            LoadingManager::Instance().ReportObjectLoaded(load);
        });
}

void ContentImage::OnSpriteLoaded(const std::string& key, const Ref<Texture>& texture) {
    // The new picture was counted before the old one is given back. Reloading the same picture
    // therefore takes its count from 1 to 2 and back to 1, never through 0.
    ReleaseTexture();
    texture_ = texture;
    ui::Image& widget = image();
    if (changeSprite_ && texture) widget.SetSprite(Sprite::Create(*texture));
    Call(callback_, key, texture);
    isLoading_ = false;
    if (ActivateOnLoaded) {
        if (ProcessAFadeOnLoad) {
            // Made transparent before it is enabled, so that it does not flash at full strength
            // before the fade.
            widget.SetAlpha(0);
            widget.SetEnabled(true);
            TweenAlpha(widget, 1, 1.5f).WithEase(Ease::Linear).OnComplete(Bind(this, [this] {
                OnImageFinishedFading.Raise();
                ImageLoadedAndFaded = true;
            }));
        } else {
            // Without a fade the flag is set at once, and OnImageFinishedFading is not raised.
            ImageLoadedAndFaded = true;
            widget.SetEnabled(true);
        }
    }
    if (AutoSizeOnLoad && texture) {
        ui::Built<ui::Image>(widget).Size(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    }
    // Reported even when there is no texture, so a missing picture cannot hold up the loading. A
    // fade may still be running.
    LoadingManager::Instance().ReportObjectLoaded(this);
}

void ContentImage::ReleaseTexture() {
    ImageManager::Instance().ReleaseTexture(texture_);
    // Cleared so that the same reference cannot be given back twice.
    texture_ = nullptr;
}

// ---- Sharper packaged pictures

void OptimizedTextureLoader::AtCreation() {
    // Hidden children are included, so pages that open later get the sharper pictures too.
    for (const Ref<ui::Image>& widget : object.GetAllInChildren<ui::Image>(Inactive::Include)) {
        const Ref<Sprite> sprite = widget->GetSprite();
        if (!sprite || !sprite->texture) continue;
        const std::string& name = sprite->texture->name;
        const bool background = name.starts_with("bg_");
        const Ref<Texture> sharper = GetCachedTexture(name, 1024, background ? 2048 : 1024);
        if (!sharper) continue;
        // Scales the region so that the sprite shows the same part. From 512 to 1024 pixels the
        // ratio is 2, and a region at 10, 20 of size 100 by 50 becomes one at 20, 40 of size 200
        // by 100.
        const Vec2 ratio = Vec2(sharper->Size()) / Vec2(sprite->texture->Size());
        const Rect region{sprite->region.min * ratio, sprite->region.size * ratio};
        Ref<Sprite> swapped = Sprite::Create(*sharper, region);
        swapped->pivot = sprite->pivot;
        widget->SetSprite(swapped);
    }
}

Ref<Texture> OptimizedTextureLoader::GetCachedTexture(const std::string& ressourceName, int /*sizeX*/, int /*sizeY*/) {
    if (const auto cached = imgs_.find(ressourceName); cached != imgs_.end()) return cached->second;
    Ref<Texture> texture;
    if (const std::optional<std::string> bytes = Resources::Bytes(ressourceName)) {
        texture = Texture::Decode(*bytes);
    } else {
        texture = Texture::ReadPackaged("Textures/" + ressourceName);
    }
    // A null result is stored too, so a name that has no picture is looked up only once.
    imgs_[ressourceName] = texture;
    return texture;
}

}  // namespace runner
