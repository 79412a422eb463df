#include "engine/render/gl/texture_object.h"

#include <algorithm>
#include <array>
#include <utility>

namespace gl {
namespace {

// The last unit serves changes, so that they never disturb what is bound for drawing.
constexpr int kUnits = 16;
constexpr const TextureObject* kNothing = nullptr;
std::array<const TextureObject*, kUnits> bound{};

// Blending two mipmaps would double the cost of every pixel on a software renderer.
GLint ShrinkingFilter(Sampling sampling) {
    if (sampling.mipmaps) return sampling.pixelated ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST;
    return sampling.pixelated ? GL_NEAREST : GL_LINEAR;
}

}  // namespace

TextureObject::TextureObject(Int2 size, int layers, GLenum format)
    : kind_(layers > 0 ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D), size_(size), layers_(layers) {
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
    SetSampling({});
}

TextureObject::~TextureObject() {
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

void TextureObject::SetSampling(Sampling sampling) {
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
    if (std::exchange(bound.at(unit), this) == this) return;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(kind_, id_);
}

void TextureObject::BindForChange() const {
    glActiveTexture(GL_TEXTURE0 + kUnits - 1);
    glBindTexture(kind_, id_);
}

}  // namespace gl
