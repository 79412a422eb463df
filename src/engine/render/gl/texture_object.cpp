/*
 * Holds a texture or an array of layers, fills it from bitmaps and looks after its mipmaps and
 * sampling. Uploads and parameter changes go through the last texture unit, while Bind serves
 * drawing and skips units that already hold the texture. New rows make the mipmaps outdated; they
 * are replaced by UploadMipmaps, or generated by the driver when SetSampling next asks for them.
 */
#include "engine/render/gl/texture_object.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

namespace gl {
namespace {

// The last unit serves changes, so that they never disturb what is bound for drawing.
constexpr int kUnits = 16;
constexpr const TextureObject* kNothing = nullptr;
// What Bind last put on each unit. The pointers are not owned, so a texture must remove itself
// when it is destroyed.
std::array<const TextureObject*, kUnits> bound{};

// Blending two mipmaps would double the cost of every pixel on a software renderer.
GLint ShrinkingFilter(Sampling sampling) {
    if (sampling.mipmaps) return sampling.pixelated ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST;
    return sampling.pixelated ? GL_NEAREST : GL_LINEAR;
}

// The next level down of each layer, which lie one above the other.
void Halved(std::span<const Color32> pixels, Int2 size, int layers, Int2 half, std::span<Color32> smaller) {
    // A side that is already 1 is not halved any further: 5 by 1 becomes 2 by 1, each pixel the
    // mean of two, with the fifth column left out.
    const int stepX = size.x > 1 ? 2 : 1, stepY = size.y > 1 ? 2 : 1;
    const int count = stepX * stepY;
    Color32* out = smaller.data();
    for (int layer = 0; layer < layers; ++layer) {
        const Color32* source = pixels.data() + static_cast<size_t>(layer) * size.x * size.y;
        for (int y = 0; y < half.y; ++y) {
            for (int x = 0; x < half.x; ++x) {
                std::array<int, 4> sum{};
                for (int dy = 0; dy < stepY; ++dy) {
                    for (int dx = 0; dx < stepX; ++dx) {
                        const Color32 pixel = source[static_cast<size_t>(y * stepY + dy) * size.x + x * stepX + dx];
                        sum[0] += pixel.r, sum[1] += pixel.g, sum[2] += pixel.b, sum[3] += pixel.a;
                    }
                }
                // Adding half the count rounds to the nearest value: a total of 6 over four pixels
                // gives 2, not 1.
                const auto mean = [&](int total) { return static_cast<uint8_t>((total + count / 2) / count); };
                *out++ = {mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])};
            }
        }
    }
}

}  // namespace

TextureObject::TextureObject(Int2 size, int layers, GLenum format)
    : kind_(layers > 0 ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D), format_(format), size_(size), layers_(layers) {
    glGenTextures(1, &id_);
    BindForChange();
    if (layers > 0) {
        glTexImage3D(kind_, 0, format, size.x, size.y, layers, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    } else if (format == GL_RGBA8) {
        glTexImage2D(kind_, 0, format, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    } else {
        glTexStorage2D(kind_, 1, format, size.x, size.y);
        glTexParameteri(kind_, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
    // `sampling_` is still empty and so differs even from the defaults, which makes this call set
    // every parameter.
    SetSampling({});
}

TextureObject::~TextureObject() {
    // Otherwise a later texture at the same address would seem to be bound already, and Bind would
    // skip it.
    std::replace(bound.begin(), bound.end(), static_cast<const TextureObject*>(this), kNothing);
    glDeleteTextures(1, &id_);
}

void TextureObject::UploadRows(const Bitmap& pixels, int firstRow, int endRow) {
    BindForChange();
    const Color32* data = pixels.Pixels().data();
    if (layers_ > 0) {
        glTexSubImage3D(kind_, 0, 0, 0, 0, size_.x, size_.y, layers_, GL_RGBA, GL_UNSIGNED_BYTE, data);
    } else {
        glTexSubImage2D(kind_, 0, 0, firstRow, size_.x, endRow - firstRow, GL_RGBA, GL_UNSIGNED_BYTE,
                        data + static_cast<size_t>(firstRow) * size_.x);
    }
    hasMipmaps_ = false;
}

void TextureObject::UploadRegion(const Bitmap& pixels, Int2 corner) {
    BindForChange();
    glTexSubImage2D(kind_, 0, corner.x, corner.y, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.Pixels().data());
}

void TextureObject::UploadMipmaps(const Bitmap& pixels) {
    // A bitmap that does not cover the whole texture is passed over silently.
    if (format_ != GL_RGBA8 || pixels.Size() != Int2(size_.x, size_.y * std::max(layers_, 1))) return;
    UploadMipmaps(MakeMipmaps(pixels, std::max(layers_, 1)));
}

void TextureObject::UploadMipmaps(std::span<const Bitmap> levels) {
    const int layers = std::max(layers_, 1);
    BindForChange();
    Int2 size = size_;
    for (size_t index = 0; index < levels.size(); ++index) {
        size = glm::max(size / 2, Int2(1));
        // Stops at the first level of the wrong size, without marking the mipmaps as present.
        if (levels[index].Size() != Int2(size.x, size.y * layers)) return;
        UploadLevel(int(index) + 1, size, levels[index].Pixels().data());
    }
    // Only a chain down to a single pixel counts as complete: 8 by 2 needs 4 by 1, 2 by 1 and 1 by
    // 1. A texture of one pixel needs no levels at all.
    hasMipmaps_ = size == Int2(1, 1);
}

std::vector<Bitmap> TextureObject::MakeMipmaps(const Bitmap& pixels, int layers) {
    std::vector<Bitmap> levels;
    Int2 size(pixels.Width(), pixels.Height() / layers);
    while (size != Int2(1, 1) && !pixels.IsEmpty()) {
        const Int2 half = glm::max(size / 2, Int2(1));
        Bitmap smaller(Int2(half.x, half.y * layers));
        // Each level is made from the one before it, and only the first from `pixels`.
        Halved((levels.empty() ? pixels : levels.back()).Pixels(), size, layers, half, smaller.Pixels());
        levels.push_back(std::move(smaller));
        size = half;
    }
    return levels;
}

void TextureObject::UploadLevel(int level, Int2 size, const Color32* data) const {
    if (layers_ > 0) {
        glTexImage3D(kind_, level, GL_RGBA8, size.x, size.y, layers_, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    } else {
        glTexImage2D(kind_, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    }
}

void TextureObject::SetSampling(Sampling sampling) {
    // Comes before the comparison below, because new rows may have outdated the mipmaps while the
    // sampling stayed the same.
    if (sampling.mipmaps && !hasMipmaps_) {
        BindForChange();
        glGenerateMipmap(kind_);
        hasMipmaps_ = true;
    }
    if (sampling == sampling_) return;
    sampling_ = sampling;
    BindForChange();
    glTexParameteri(kind_, GL_TEXTURE_MIN_FILTER, ShrinkingFilter(sampling));
    glTexParameteri(kind_, GL_TEXTURE_MAG_FILTER, sampling.pixelated ? GL_NEAREST : GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(kind_, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void TextureObject::Bind(int unit) const {
    // A unit outside the table makes `at` throw before OpenGL is touched.
    if (std::exchange(bound.at(unit), this) == this) return;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(kind_, id_);
}

void TextureObject::BindForChange() const {
    glActiveTexture(GL_TEXTURE0 + kUnits - 1);
    glBindTexture(kind_, id_);
}

}  // namespace gl
