// FOLDER/LIST.sprites becomes the atlas FOLDER/LIST. A sprite marked "alone" becomes the texture FOLDER/NAME instead.

#include <fmt/format.h>

#include <utility>

#include "bake/core/recipe.h"
#include "bake/paint/packing.h"
#include "bake/sprites/sprite_list.h"

namespace bake {
namespace {

constexpr int kPixelsToAPage = 2048 * 1536;  // leaves the packing room to stay within 2048 squared
constexpr float kPixelsPerUnitAtDensityOne = 100;

std::string AtlasLine(const DrawnSprite& sprite, Int2 corner) {
    Vec4 border = sprite.border * sprite.density;
    return fmt::format("{} {} {} {}  {} {}  {} {} {} {}  {}  {}\n", corner.x, corner.y, sprite.picture.Width(),
                       sprite.picture.Height(), sprite.pivot.x, sprite.pivot.y, border.x, border.w, border.z, border.y,
                       sprite.density * kPixelsPerUnitAtDensityOne, sprite.name);
}

// Writes a page with as many of the sprites as fit, takes those off the list, and returns their part of the atlas.
std::string WritePage(Job& job, const std::string& path, std::span<const DrawnSprite>& sprites) {
    std::vector<Bitmap> pictures;
    for (size_t pixels = 0; const DrawnSprite& sprite : sprites) {
        pixels += sprite.picture.Pixels().size();
        if (!pictures.empty() && (pixels > kPixelsToAPage || sprite.startsPage)) break;
        pictures.push_back(sprite.picture);
    }
    Packing packing = Pack(pictures);
    job.Write(path + ".png", packing.page.EncodePng());
    std::string text = fmt::format("page {}\n", path);
    for (size_t index = 0; index < pictures.size(); ++index) text += AtlasLine(sprites[index], packing.corners[index]);
    sprites = sprites.subspan(pictures.size());
    return text;
}

void BakeSprites(Job& job) {
    std::vector<DrawnSprite> packed;
    bool startsPage = false;  // for the next packed sprite, when a page begins with one alone
    for (DrawnSprite& sprite : DrawSprites(job, job.Source())) {
        if (!sprite.isAlone) {
            sprite.startsPage |= std::exchange(startsPage, false);
            packed.push_back(std::move(sprite));
            continue;
        }
        startsPage |= sprite.startsPage;
        std::string path = Beside(job.Source(), sprite.name);
        job.Write(path + ".png", sprite.picture.EncodePng());
        if (!sprite.sampling.empty()) job.Write(path + ".texture", sprite.sampling);
    }

    std::string atlas;
    std::span<const DrawnSprite> left = packed;
    for (int page = 1; !left.empty(); ++page) {
        atlas += WritePage(job, WithExtension(job.Source(), fmt::format("-{}", page)), left);
    }
    if (!atlas.empty()) job.Write(WithExtension(job.Source(), ".atlas"), atlas);
}

const RecipeRegistration kSprites({.extensions = {".sprites"}, .bake = BakeSprites});

}  // namespace
}  // namespace bake
