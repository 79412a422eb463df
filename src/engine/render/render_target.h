// A texture that a camera draws into. Its Pixels() are empty: Read() fetches what it shows.
#pragma once

#include "engine/render/texture.h"

namespace gl {
class Surface;
}

class RenderTarget : public Texture {
public:
    explicit RenderTarget(Int2 size);
    ~RenderTarget() override;

    static Ref<RenderTarget> Create(Int2 size);

    Bitmap Read() const;

    // For the drawing code.
    gl::Surface& GetSurface() const;
    gl::TextureObject& Uploaded() const override;

private:
    mutable std::unique_ptr<gl::Surface> surface_;
};
