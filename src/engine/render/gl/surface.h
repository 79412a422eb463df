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

}  // namespace gl
