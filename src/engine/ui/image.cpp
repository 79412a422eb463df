/*
 * Describes a sprite or a texture as a PictureSource, which Picture joins with the draw settings,
 * the element's rectangle and the colour. Filling vertices, preferred size, native size and the
 * alpha hit test all start from that one result, so they agree on what is shown.
 */
#include "engine/ui/image.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace ui {
namespace {

constexpr float kLeastBorderDensity = 0.01f;
// A sprite with this many pixels to a unit of the world has one to a unit of the canvas.
constexpr float kReferencePixelsPerUnit = 100;

}  // namespace

void PictureGraphic::SetFillMethod(FillMethod method) {
    // The origin needs no Change of its own, as the new method has just marked the geometry dirty.
    // Setting the same method again keeps the origin.
    if (Change(settings_.fillMethod, method)) settings_.fillOrigin = 0;
}

void PictureGraphic::SetBorderDensity(float density) { Change(borderDensity_, std::max(density, kLeastBorderDensity)); }

std::optional<PictureGeometry> PictureGraphic::Picture() const {
    // The texture is tested first because the Source of both subclasses dereferences it.
    std::optional<PictureSource> source = MainTexture() ? Source() : std::nullopt;
    if (!source) return std::nullopt;
    source->borderDensity *= borderDensity_;
    return PictureGeometry{*source, settings_, element.LocalRect(), Color32::From(GetColor())};
}

void PictureGraphic::SetNativeSize() {
    const std::optional<PictureGeometry> picture = Picture();
    if (!picture) return;
    // Brings both anchors to one point, so that the element no longer stretches with its parent.
    element.SetAnchor(element.AnchorMin());
    // A sprite 200 pixels wide with 50 pixels to a unit has 50 / 100 = 0.5 here, and so becomes
    // 200 / 0.5 = 400 wide.
    element.SetSize(picture->source.size / picture->source.pixelsPerUnit);
}

float PictureGraphic::PreferredSize(Axis axis) const {
    const std::optional<PictureGeometry> picture = Picture();
    if (!picture) return 0;
    const bool stretches = settings_.mode == DrawMode::Sliced || settings_.mode == DrawMode::Tiled;
    // Sliced and tiled pictures can take any size, so they ask only for the room of their borders.
    return (stretches ? picture->source.border.Total() : picture->source.size)[axis] / picture->source.pixelsPerUnit;
}

bool PictureGraphic::AcceptsHit(Vec2 localPoint) const {
    // At 0 or below every point hits, and above 1 none does; only the range between needs the
    // pixels.
    if (hitAlpha <= 0 || hitAlpha > 1) return hitAlpha <= 0;
    const std::optional<PictureGeometry> picture = Picture();
    if (!picture) return true;
    const Bitmap& pixels = MainTexture()->Pixels();
    if (pixels.IsEmpty()) {
        Log::Error(
            "Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be read. Its "
            "pixels are on the graphics card only. Also make sure to disable sprite packing for this sprite.");
        return true;
    }
    const Rect& uv = picture->source.uv;
    // The share within the picture is mapped into the sprite's part of the texture: with a part
    // that starts at 0.5 and is 0.25 wide, a share of 0.4 samples at 0.6.
    return pixels.Sample(uv.min + uv.size * picture->ShareAt(localPoint)).a >= hitAlpha;
}

void PictureGraphic::FillVertices(VertexBuffer& buffer) {
    if (!MainTexture()) {
        if (showsWhenEmpty) Graphic::FillVertices(buffer);
        return;
    }
    // When AddTo returns false this only logs, and what it put into the buffer stays.
    if (const std::optional<PictureGeometry> picture = Picture(); picture && !picture->AddTo(buffer)) {
        Log::Error(fmt::format(
            "Too many sprite tiles on Image \"{}\". The tile size will be increased. To remove the limit on the number "
            "of tiles, set the Wrap mode to Repeat in the Image Import Settings",
            object.name));
    }
}

void Image::SetSprite(Ref<Sprite> sprite) {
    // Change marks just the geometry, but another sprite can also have another preferred size.
    if (Change(sprite_, sprite)) MarkLayoutDirty();
}

Ref<Texture> Image::MainTexture() const { return sprite_ ? sprite_->texture : nullptr; }

std::optional<PictureSource> Image::Source() const { return SourceOf(*sprite_); }

PictureSource SourceOf(const Sprite& sprite) {
    const Border& border = sprite.border;
    return PictureSource{.uv = sprite.Uv(),
                         .textureSize = sprite.texture->Size(),
                         .size = sprite.Size(),
                         .border = {border.left, border.bottom, border.right, border.top},
                         .pixelsPerUnit = sprite.pixelsPerUnit / kReferencePixelsPerUnit,
                         .repeats = sprite.texture->GetSampling().repeat};
}

void RawImage::SetTexture(Ref<Texture> texture) {
    texture_ = std::move(texture);
    // Nothing is compared, so even the same texture set again renews geometry and layout.
    MarkAllDirty();
}

std::optional<PictureSource> RawImage::Source() const {
    return PictureSource{.uv = uv_,
                         .textureSize = texture_->Size(),
                         .size = uv_.size * Vec2(texture_->Size()),
                         .repeats = texture_->GetSampling().repeat};
}

}  // namespace ui
