#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "base/files.h"
#include "base/log.h"
#include "engine/render/display.h"
#include "engine/render/drawing.h"
#include "engine/render/gl/texture_object.h"
#include "engine/render/picture_header.h"
#include "engine/render/shared_asset.h"
#include "engine/scene/frame.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"

namespace {

Sampling PackagedSampling(const std::string& path) {
    std::string words = Resources::Bytes(path + ".texture").value_or("");
    auto has = [&](std::string_view word) { return words.find(word) != std::string::npos; };
    return {.pixelated = has("pixelated"), .repeat = has("repeat"), .mipmaps = has("mipmaps")};
}

// A PNG tells its size in its header, and is decoded only when it is drawn or read.
std::optional<Int2> PngSize(std::string_view bytes) {
    const std::optional<PictureHeader> header = ReadPictureHeader(bytes);
    if (!header || header->format != PictureFormat::Png) return std::nullopt;
    return header->size;
}

// A frame sends this many pixels of pictures asked for ahead, or a single picture that is larger: on a software
// renderer a million take about a millisecond.
constexpr int64_t kUploadedPixelsPerFrame = 1 << 20;

// Asked for ahead and not on the graphics card yet, in the order asked. Not Refs, which would keep them from being let
// go: a texture takes itself off as it ends.
std::vector<const Texture*>& Preparing() {
    static std::vector<const Texture*> textures;
    return textures;
}

// Before the cameras draw, so that what they draw first in this frame is ready.
const FrameTask kUploadPrepared(FramePhase::Draw, Texture::UploadPrepared, -1);

// Gives clear pixels the mean colour of the others, or mipmaps would darken leaves and fences towards black.
Bitmap WithColoredHoles(Bitmap tile) {
    Color32 hole = tile.Resized({1, 1}).At(0, 0);
    hole.a = 0;
    for (Color32& pixel : tile.Pixels()) {
        if (pixel.a == 0) pixel = hole;
    }
    return tile;
}

// The packaged pictures that have been sent to the graphics card, and may be let go of there. Never destroyed, as
// textures may outlive statics.
std::unordered_set<const Texture*>& SentFromFiles() {
    static auto* textures = new std::unordered_set<const Texture*>;
    return *textures;
}

}  // namespace

Texture::Texture(Bitmap pixels, Sampling sampling) : sampling_(sampling) { SetPixels(std::move(pixels)); }

Texture::Texture(Int2 size, Sampling sampling) : size_(size), sampling_(sampling) {}

Texture::~Texture() {
    SentFromFiles().erase(this);
    // Also once its decode has been taken: it stays on the list until the next frame sees that.
    std::erase(Preparing(), this);
    if (decoding_) PictureDecoder::Abandon(*decoding_);
}

Ref<Texture> Texture::Create(Bitmap pixels, Sampling sampling) {
    return MakeAsset<Texture>(std::move(pixels), sampling);
}

Ref<Texture> Texture::Decode(std::string_view bytes, Sampling sampling) {
    std::optional<Bitmap> pixels = Bitmap::DecodeRaster(bytes);
    return pixels ? Create(std::move(*pixels), sampling) : nullptr;
}

Ref<Texture> Texture::ReadPackaged(const std::string& path) {
    for (const char* extension : {".png", ".jpg"}) {
        std::optional<std::string> bytes = Resources::Bytes(path + extension);
        if (!bytes) continue;
        std::optional<Int2> size = PngSize(*bytes);
        Ref<Texture> texture = size ? Create(Bitmap(), PackagedSampling(path)) : Decode(*bytes, PackagedSampling(path));
        if (!texture) return nullptr;
        texture->packagedFile_ = Resources::Folder() / (path + extension);
        if (size) {
            texture->size_ = *size;
            texture->endOfStaleRows_ = size->y;
        }
        return texture;
    }
    return nullptr;
}

const Bitmap& Texture::Pixels() const {
    keepsPixels_ = true;
    return ReadPixels();
}

const Bitmap& Texture::ReadPixels() const {
    if (!pixels_.IsEmpty() || packagedFile_.empty()) return pixels_;
    std::optional<Bitmap> read;
    if (decoding_) {
        PictureDecoder::Picture picture = PictureDecoder::Take(*std::exchange(decoding_, nullptr));
        read = std::move(picture.pixels);
        mipmaps_ = std::move(picture.mipmaps);
    } else {
        read = Bitmap::DecodeRaster(TryReadFile(packagedFile_).value_or(""));
    }
    if (read && read->Size() == size_) {
        pixels_ = std::move(*read);
    } else {
        Log::Error(fmt::format("The picture {} cannot be read", packagedFile_.string()));
        pixels_ = Bitmap(size_);
    }
    return pixels_;
}

Texture& Texture::White() {
    return SharedAsset([] { return Create(Bitmap({1, 1}, Color32{}), {.pixelated = true}); });
}

void Texture::SetPixels(Bitmap pixels) {
    if (decoding_) PictureDecoder::Abandon(*std::exchange(decoding_, nullptr));
    packagedFile_.clear();
    pastedOnCard_.clear();
    mipmaps_.clear();
    if (pixels.Size() != size_ || layers_ > 0) object_.reset();
    pixels_ = std::move(pixels);
    size_ = pixels_.Size();
    layers_ = 0;
    firstStaleRow_ = 0;
    endOfStaleRows_ = size_.y;
}

void Texture::Paste(const Bitmap& source, Int2 corner) {
    if (isOnCardOnly_ && object_ && pixels_.IsEmpty()) {
        // Only what lies inside.
        const Int2 from = glm::max(corner, Int2(0));
        const Int2 to = glm::min(corner + source.Size(), size_);
        if (glm::all(glm::lessThan(from, to)))
            pastedOnCard_.push_back({source.Cropped(from - corner, to - from), from});
        return;
    }
    Pixels();
    packagedFile_.clear();
    mipmaps_.clear();
    pixels_.Paste(source, corner);
    int first = Clamp(corner.y, 0, pixels_.Height());
    int end = Clamp(corner.y + source.Height(), 0, pixels_.Height());
    bool wasFresh = firstStaleRow_ == endOfStaleRows_;
    firstStaleRow_ = wasFresh ? first : std::min(first, firstStaleRow_);
    endOfStaleRows_ = wasFresh ? end : std::max(end, endOfStaleRows_);
}

Ref<Texture> Texture::CutIntoLayers(int tileSize, Sampling sampling) const {
    if (tileSize <= 0 || tileSize > std::min(Width(), Height())) throw std::invalid_argument("No such tile fits");
    Int2 grid = size_ / tileSize;
    int count = grid.x * grid.y;
    Bitmap strip({tileSize, tileSize * count});
    for (int layer = 0; layer < count; ++layer) {
        Int2 corner = Int2(layer % grid.x, layer / grid.x) * tileSize;
        strip.Paste(WithColoredHoles(Pixels().Cropped(corner, Int2(tileSize))), {0, layer * tileSize});
    }
    Ref<Texture> array = Create(std::move(strip), sampling);
    array->layers_ = count;
    return array;
}

void Texture::Prepare() const {
    // While nothing is drawn, nothing would send it to the card, and its pixels would only wait in memory.
    if (!Drawing::IsEnabled()) return;
    if (decoding_ || !pixels_.IsEmpty() || packagedFile_.empty() || firstStaleRow_ == endOfStaleRows_) return;
    decoding_ = PictureDecoder::Ask(packagedFile_, sampling_.mipmaps);
    Preparing().push_back(this);
}

bool Texture::AllPrepared() {
    std::erase_if(Preparing(), [](const Texture* texture) { return !texture->decoding_; });
    return Preparing().empty();
}

void Texture::UploadPrepared() {
    if (!Drawing::IsEnabled() || AllPrepared()) return;
    int64_t sent = 0;
    std::erase_if(Preparing(), [&](const Texture* texture) {
        if (!PictureDecoder::IsDone(*texture->decoding_)) return false;
        const int64_t pixels = int64_t(texture->size_.x) * texture->size_.y;
        if (sent > 0 && sent + pixels > kUploadedPixelsPerFrame) return false;
        sent += pixels;
        texture->Uploaded();
        texture->awaitsFirstDraw_ = true;
        return true;
    });
}

gl::TextureObject& Texture::Uploaded() const {
    if (!object_) {
        Display::Open();
        object_ = std::make_unique<gl::TextureObject>(Int2(size_.x, size_.y / std::max(layers_, 1)), layers_);
        if (!packagedFile_.empty()) SentFromFiles().insert(this);
    }
    if (firstStaleRow_ != endOfStaleRows_) {
        const Bitmap& pixels = ReadPixels();
        object_->UploadRows(pixels, firstStaleRow_, endOfStaleRows_);
        if (sampling_.mipmaps && mipmaps_.empty()) object_->UploadMipmaps(pixels);
        if (sampling_.mipmaps && !mipmaps_.empty()) object_->UploadMipmaps(mipmaps_);
        mipmaps_.clear();
    }
    for (const Pasted& pasted : std::exchange(pastedOnCard_, {})) object_->UploadRegion(pasted.pixels, pasted.corner);
    firstStaleRow_ = endOfStaleRows_ = 0;
    if ((!packagedFile_.empty() && !keepsPixels_) || (isOnCardOnly_ && layers_ == 0 && !sampling_.mipmaps)) {
        pixels_ = Bitmap();
    }
    object_->SetSampling(sampling_);
    lastDrawn_ = Time::UnscaledNow();
    awaitsFirstDraw_ = false;
    return *object_;
}

void Texture::LetGoOfUnshown(double seconds) {
    const double now = Time::UnscaledNow();
    std::erase_if(SentFromFiles(), [&](const Texture* texture) {
        // One that has been changed since can no longer be read from its file.
        if (texture->packagedFile_.empty() || !texture->object_) return true;
        if (now - texture->lastDrawn_ < seconds || texture->awaitsFirstDraw_ || texture->staysOnCard_) return false;
        texture->object_.reset();
        texture->firstStaleRow_ = 0;
        texture->endOfStaleRows_ = texture->size_.y;
        return true;
    });
}

TextureDecoding::TextureDecoding(std::string bytes, Sampling sampling, int longestSide)
    : job_(PictureDecoder::Ask(std::move(bytes), longestSide)), sampling_(sampling) {}

TextureDecoding::~TextureDecoding() { PictureDecoder::Abandon(*job_); }

Ref<Texture> TextureDecoding::Take() {
    std::optional<Bitmap> pixels = PictureDecoder::Take(*job_).pixels;
    return pixels ? Texture::Create(std::move(*pixels), sampling_) : nullptr;
}
