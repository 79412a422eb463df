// Graphics that show a picture: Image for a sprite, RawImage for a texture, and their base for any other source.
#pragma once

#include <optional>

#include "engine/ui/graphic.h"
#include "engine/ui/picture_geometry.h"

class Sprite;

namespace ui {

// A subclass gives MainTexture and Source. Without a texture it draws a plain rectangle; without a source, nothing.
class PictureGraphic : public Graphic {
public:
    // Pointer hits need at least this alpha in the picture.
    float hitAlpha = 0;
    // Whether it draws the plain rectangle while it has no texture.
    bool showsWhenEmpty = true;

    const PictureSettings& Settings() const { return settings_; }
    void SetMode(DrawMode mode) { Change(settings_.mode, mode); }
    void SetPreserveAspect(bool preserve) { Change(settings_.preserveAspect, preserve); }
    void SetCentersPicture(bool centers) { Change(settings_.centersPicture, centers); }
    void SetFillCenter(bool fill) { Change(settings_.fillCenter, fill); }
    // Another method starts at origin 0.
    void SetFillMethod(FillMethod method);
    void SetFillOrigin(int origin) { Change(settings_.fillOrigin, origin); }
    void SetFillClockwise(bool clockwise) { Change(settings_.fillClockwise, clockwise); }
    float FillAmount() const { return settings_.fillAmount; }
    void SetFillAmount(float amount) { Change(settings_.fillAmount, Clamp01(amount)); }

    // Divides the size of borders and tiles; at least 0.01.
    float BorderDensity() const { return borderDensity_; }
    void SetBorderDensity(float density);

    // Gives the element the picture's own size.
    void SetNativeSize();

    float PreferredSize(Axis axis) const override;
    bool AcceptsHit(Vec2 localPoint) const override;

protected:
    virtual std::optional<PictureSource> Source() const = 0;
    void FillVertices(VertexBuffer& buffer) override;

private:
    std::optional<PictureGeometry> Picture() const;

    PictureSettings settings_;
    float borderDensity_ = 1;
};

PictureSource SourceOf(const Sprite& sprite);

class Image : public PictureGraphic {
public:
    Ref<Sprite> GetSprite() const { return sprite_; }
    void SetSprite(Ref<Sprite> sprite);

    Ref<Texture> MainTexture() const override;

protected:
    std::optional<PictureSource> Source() const override;

private:
    Ref<Sprite> sprite_;
};

class RawImage : public PictureGraphic {
public:
    void SetTexture(Ref<Texture> texture);
    // The part that shows, as a share of the texture.
    const Rect& UvRect() const { return uv_; }
    void SetUvRect(const Rect& uv) { Change(uv_, uv); }

    Ref<Texture> MainTexture() const override { return texture_; }

protected:
    std::optional<PictureSource> Source() const override;

private:
    Ref<Texture> texture_;
    Rect uv_{{0, 0}, {1, 1}};
};

}  // namespace ui
