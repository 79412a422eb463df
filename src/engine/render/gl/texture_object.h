// A texture's copy on the graphics card.
#pragma once

#include <optional>
#include <span>
#include <vector>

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
    // The smaller pictures of the whole of `pixels`, made here with MakeMipmaps: a software renderer makes them many
    // times slower.
    void UploadMipmaps(const Bitmap& pixels);
    // Levels 1 and below, as MakeMipmaps gives them.
    void UploadMipmaps(std::span<const Bitmap> levels);

    // The smaller pictures below `pixels` down to a single pixel, each pixel the mean of the four that it stands for
    // (an odd last row or column is left out, as each level is half as large, rounded down). An array's layers lie one
    // above the other in each. Needs no graphics card, so a worker can make them ahead.
    static std::vector<Bitmap> MakeMipmaps(const Bitmap& pixels, int layers = 1);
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
