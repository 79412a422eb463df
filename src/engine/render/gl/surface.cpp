/*
 * Creates framebuffers to draw on, either plain ones backed by a texture or multisampled ones
 * backed by renderbuffers. A smooth surface cannot be sampled as a texture, so its colours are
 * first resolved into a plain one. The constructors and ResolveInto put the earlier framebuffer
 * binding back when they are done.
 */
#include "engine/render/gl/surface.h"

#include <algorithm>

namespace gl {

Surface::Surface(Int2 size, Content content)
    : texture_(size, 0, content == Content::DepthOnly ? GL_DEPTH_COMPONENT16 : GL_RGBA8) {
    // A surface may be made in the middle of drawing on another.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (content == Content::DepthOnly) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_.Id(), 0);
    } else {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.Id(), 0);
    }
    // New storage has undefined content. Clearing goes through Apply, so making a surface also
    // resets the switches to their defaults.
    Clear(kClear);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

Surface::~Surface() {
    glDeleteFramebuffers(1, &framebuffer_);
    // A surface with only depths never made this renderbuffer; its name is still 0, which OpenGL
    // ignores.
    glDeleteRenderbuffers(1, &depth_);
}

SmoothSurface::SmoothSurface(Int2 size, int samples) : size_(size) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Asking for more than the driver's limit would be an error and leave no storage.
    const int asked = std::min(samples, static_cast<int>(most));
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, asked, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, asked, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // The depth buffer is bound by now, so the colour buffer is bound again to learn its sample
    // count, which may be higher than asked.
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &samples_);
    Clear(kClear);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

SmoothSurface::~SmoothSurface() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
}

void SmoothSurface::ResolveInto(const Surface& plain) const {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain.Framebuffer());
    // Resolving several samples requires the same rectangle on both sides, and so surfaces of
    // equal size. Only colours are carried over, not depths.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

Bitmap Surface::Read() const {
    Bitmap bitmap(Size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glReadPixels(0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

}  // namespace gl
