/*
 * Puts off making the surface until it is drawn into or bound, so that creating or reading a fresh
 * target does not open the display.
 */
#include "engine/render/render_target.h"

#include "engine/render/display.h"
#include "engine/render/gl/surface.h"

RenderTarget::RenderTarget(Int2 size) : Texture(glm::max(size, Int2(1)), Sampling{}) {}

// Stands here because unique_ptr needs the complete gl::Surface to delete it.
RenderTarget::~RenderTarget() = default;

Ref<RenderTarget> RenderTarget::Create(Int2 size) { return MakeAsset<RenderTarget>(size); }

Bitmap RenderTarget::Read() const { return surface_ ? surface_->Read() : Bitmap(Size()); }

gl::Surface& RenderTarget::GetSurface() const {
    if (!surface_) {
        Display::Open();
        surface_ = std::make_unique<gl::Surface>(Size());
    }
    return *surface_;
}

gl::TextureObject& RenderTarget::Uploaded() const {
    gl::TextureObject& object = GetSurface().GetTexture();
    object.SetSampling({.pixelated = GetSampling().pixelated, .repeat = GetSampling().repeat});
    return object;
}
