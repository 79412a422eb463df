// Something other than the window to draw on.
#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gl/texture_object.h"

namespace gl {

class Surface {
public:
    enum class Content { ColorAndDepth, DepthOnly };

    explicit Surface(Int2 size, Content content = Content::ColorAndDepth);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    GLuint Framebuffer() const { return framebuffer_; }
    Int2 Size() const { return texture_.Size(); }
    // The colours, or the depths when there are none.
    TextureObject& GetTexture() { return texture_; }

    Bitmap Read() const;

private:
    TextureObject texture_;
    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
};

// Drawn on with several samples a pixel, and then resolved into a plain surface of the same size.
class SmoothSurface {
public:
    // At least so many samples, as far as the driver has them.
    SmoothSurface(Int2 size, int samples);
    SmoothSurface(const SmoothSurface&) = delete;
    SmoothSurface& operator=(const SmoothSurface&) = delete;
    ~SmoothSurface();

    GLuint Framebuffer() const { return framebuffer_; }
    Int2 Size() const { return size_; }
    int Samples() const { return samples_; }
    void ResolveInto(const Surface& plain) const;

private:
    Int2 size_;
    int samples_ = 0;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
};

}  // namespace gl
