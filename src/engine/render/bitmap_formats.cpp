/*
 * Turns bitmaps into PNG or JPEG bytes and back through SDL_image, without touching the disk.
 * Decoding picks a codec by content and passes its surface to ToBitmap. Encoding passes the bitmap
 * through ToSdlSurface to a save function that writes into a string. Both ways turn the rows over
 * with RowFromBottom, since SDL's surfaces start at the top and bitmaps at the bottom. Either way
 * the codecs are loaded first.
 */
#include <SDL_image.h>

#include <cstring>
#include <limits>
#include <mutex>
#include <stdexcept>

#include "engine/render/bitmap.h"
#include "engine/render/picture_header.h"
#include "engine/render/sdl_surface.h"

namespace {

// SDL_image would load its codecs on first use, which is not safe on several threads at once.
void LoadCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

char* RowFromBottom(SDL_Surface& surface, int y) {
    // In a surface 4 rows high, y = 0 gives row 3. The step is `pitch`, not the width times the
    // pixel size, because SDL may pad its rows.
    return static_cast<char*>(surface.pixels) + static_cast<ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

// `save(surface, stream)` returns 0 on success.
template <class Save>
std::string Encode(const Bitmap& bitmap, Save save) {
    if (bitmap.IsEmpty()) throw std::invalid_argument("An empty bitmap cannot be encoded");
    LoadCodecs();
    std::string bytes;
    SDL_RWops stream{};
    // The stream writes straight into the local string, so it must not outlive this call.
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not of bytes; anything less than `count` would
        // mean failure.
        return count;
    };
    // Moves nothing: whatever the offset, it answers with the bytes written so far, which is the
    // position in a stream that only appends.
    stream.seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<std::string*>(self->hidden.unknown.data1)->size();
    };
    if (save(ToSdlSurface(bitmap).get(), &stream) != 0) throw std::runtime_error(IMG_GetError());
    return bytes;
}

SDL_Surface* DecodeByContent(SDL_RWops* stream, bool readsDrawings) {
    // Each test puts the stream back where it was, so the next test or the loader starts at the
    // first byte again.
    if (IMG_isPNG(stream)) return IMG_LoadPNG_RW(stream);
    if (IMG_isJPG(stream)) return IMG_LoadJPG_RW(stream);
    if (readsDrawings && IMG_isSVG(stream)) return IMG_LoadSVG_RW(stream);
    return nullptr;
}

std::optional<Bitmap> DecodeBytes(std::string_view bytes, bool readsDrawings) {
    // SDL takes the length as an int, so a longer input is turned away before the cast.
    if (bytes.empty() || bytes.size() > std::numeric_limits<int>::max()) return std::nullopt;
    LoadCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SdlSurface surface(DecodeByContent(stream, readsDrawings));
    // The stream reads from `bytes` without copying them, and is closed whether or not a picture
    // came out.
    SDL_RWclose(stream);
    if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;
    return ToBitmap(*surface);
}

}  // namespace

SdlSurface ToSdlSurface(const Bitmap& bitmap) {
    SdlSurface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width(), bitmap.Height(), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < bitmap.Height(); ++y) {
        auto row = bitmap.Pixels().subspan(static_cast<size_t>(y) * bitmap.Width(), bitmap.Width());
        std::memcpy(RowFromBottom(*surface, y), row.data(), row.size_bytes());
    }
    return surface;
}

Bitmap ToBitmap(SDL_Surface& surface) {
    // Whatever layout the codec chose, this gives four bytes a pixel, so that whole rows can be
    // copied.
    SdlSurface converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) throw std::runtime_error(SDL_GetError());
    Bitmap bitmap({converted->w, converted->h});
    for (int y = 0; y < bitmap.Height(); ++y) {
        auto row = bitmap.Pixels().subspan(static_cast<size_t>(y) * bitmap.Width(), bitmap.Width());
        std::memcpy(row.data(), RowFromBottom(*converted, y), row.size_bytes());
    }
    return bitmap;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) { return DecodeBytes(bytes, /*readsDrawings=*/true); }

std::optional<Bitmap> Bitmap::DecodeRaster(std::string_view bytes) {
    // Comes first, so that a refused picture never reaches a codec.
    if (PictureRefusal(bytes)) return std::nullopt;
    return DecodeBytes(bytes, /*readsDrawings=*/false);
}

std::string Bitmap::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Bitmap::EncodeOpaquePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) {
        const SdlSurface opaque(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0));
        // Encode turns any result but 0 into an exception.
        if (!opaque) return -1;
        return IMG_SavePNG_RW(opaque.get(), stream, 0);
    });
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this, [=](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, Clamp(quality, 1, 100));
    });
}
