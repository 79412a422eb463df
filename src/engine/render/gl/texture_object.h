// A texture's copy on the graphics card.
#pragma once

#include <optional>

#include "engine/render/bitmap.h"
#include "engine/render/gl/state.h"
#include "engine/render/sampling.h"

namespace gl {

class TextureObject {
public:
    // With layers, it is an array of that many pictures of this size. With a depth format, it is read by
    // comparison. Its content is undefined at first.
    explicit TextureObject(Int2 size, int layers = 0, GLenum format = GL_RGBA8);
    TextureObject(const TextureObject&) = delete;
    TextureObject& operator=(const TextureObject&) = delete;
    ~TextureObject();

    GLuint Id() const { return id_; }
    Int2 Size() const { return size_; }

    // An array takes all of `pixels`, in which its layers lie one above the other.
    void UploadRows(const Bitmap& pixels, int firstRow, int endRow);
    // Not for an array, nor with mipmaps.
    void UploadRegion(const Bitmap& pixels, Int2 corner);
    // The smaller pictures of the whole of `pixels`, each pixel the mean of the four that it stands for, made here:
    // a software renderer makes them many times slower. Only where each side is a power of two; for other sizes,
    // SetSampling has the driver make them.
    void UploadMipmaps(const Bitmap& pixels);
    void SetSampling(Sampling sampling);
    void Bind(int unit) const;

private:
    void BindForChange() const;
    void UploadLevel(int level, Int2 size, const Color32* data) const;

    GLuint id_ = 0;
    GLenum kind_;
    GLenum format_;
    Int2 size_;
    int layers_;
    std::optional<Sampling> sampling_;
    bool hasMipmaps_ = false;
};

}  // namespace gl
