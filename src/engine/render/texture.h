// A picture that can be drawn. Its pixels go to the graphics card when it is first drawn, and again after a change.
//
// A packaged picture that a scene will need can be asked for ahead with Prepare: a worker decodes it, and a later frame
// sends it to the graphics card, so that its first draw costs the frame nothing.
//
// Packaged as PATH.png or PATH.jpg. A text file PATH.texture beside it may hold any of the words "pixelated", "repeat"
// and "mipmaps".
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/sampling.h"
#include "engine/scene/asset.h"

#include "engine/scene/routine.h"

namespace gl {
class TextureObject;
}

class Texture : public Asset {
public:
    explicit Texture(Bitmap pixels, Sampling sampling = {});
    ~Texture() override;

    static Ref<Texture> Create(Bitmap pixels, Sampling sampling = {});
    // By content, as Bitmap::DecodeRaster. Empty when that fails.
    static Ref<Texture> Decode(std::string_view bytes, Sampling sampling = {});
    // For Resources::Load.
    static Ref<Texture> ReadPackaged(const std::string& path);
    static Texture& White();

    Int2 Size() const { return size_; }
    int Width() const { return size_.x; }
    int Height() const { return size_.y; }

    const Sampling& GetSampling() const { return sampling_; }
    void SetSampling(Sampling sampling) { sampling_ = sampling; }

    // A packaged PNG is decoded when it is first drawn or read. Once drawn, it lets go of its pixels, and reads its
    // file again when they are asked for after that.
    const Bitmap& Pixels() const;
    // The size may change.
    void SetPixels(Bitmap pixels);
    // Changes a region, and sends only the rows that it touches.
    void Paste(const Bitmap& source, Int2 corner);
    // For a picture that changes only by pastes and that nothing reads: once drawn, its pixels are held on the graphics
    // card alone, and a paste goes there directly. Pixels() is then empty, until SetPixels gives it new ones.
    void KeepOnGraphicsCardOnly() { isOnCardOnly_ = true; }

    // Packaged pictures as their files have them that no frame has drawn for so many seconds leave the graphics card,
    // such as those of a screen left behind by a mode; each is read from its file again when it is next drawn. Those
    // asked for ahead stay until they have been drawn.
    static void LetGoOfUnshown(double seconds);
    // Exempts it from LetGoOfUnshown: for a picture that shows now and then and must draw at once when it does, such
    // as a loading panel's, which shows as the mode before it is torn down.
    void StayOnGraphicsCard() { staysOnCard_ = true; }
    bool IsOnGraphicsCard() const { return object_ != nullptr; }

    // A new texture for a shader's sampler2DArray, with a layer for each square tile of this one, counted row by row
    // from the bottom left. Tiles can then repeat and have mipmaps without bleeding into each other.
    Ref<Texture> CutIntoLayers(int tileSize, Sampling sampling) const;

    // Has a worker decode a packaged PNG ahead of its first draw; once decoded, a frame sends it to the graphics card
    // and lets go of the pixels again. Whatever needs the pixels before the worker is done waits for that decode, or
    // decodes it at once if no worker has begun. Does nothing for a picture that is on the card or has its pixels, nor
    // while nothing is drawn.
    void Prepare() const;
    // Whether every picture asked for ahead is on the graphics card, or no longer wanted.
    static bool AllPrepared();
    // For the frame: sends the pictures that the workers have decoded to the graphics card, several small ones or a
    // single large one at a time.
    static void UploadPrepared();

    // Up to date. For the drawing code.
    virtual gl::TextureObject& Uploaded() const;

protected:
    Texture(Int2 size, Sampling sampling);

private:
    // From the file where need be, without keeping them after the upload.
    const Bitmap& ReadPixels() const;

    mutable std::unique_ptr<gl::TextureObject> object_;
    mutable std::shared_ptr<PictureDecoder::Job> decoding_;  // while a worker has the file
    mutable Bitmap pixels_;
    mutable std::vector<Bitmap> mipmaps_;  // made by a worker along with the pixels, not sent yet
    // Of the file that holds the pixels, while they are as it has them and nothing has read them since the upload.
    std::filesystem::path packagedFile_;
    mutable bool keepsPixels_ = false;
    Int2 size_;
    Sampling sampling_;
    int layers_ = 0;
    mutable double lastDrawn_ = 0;          // in unscaled seconds
    mutable bool awaitsFirstDraw_ = false;  // sent to the card ahead, and not drawn since
    mutable int firstStaleRow_ = 0;
    mutable int endOfStaleRows_ = 0;
    bool isOnCardOnly_ = false;
    bool staysOnCard_ = false;
    struct Pasted {
        Bitmap pixels;
        Int2 corner;
    };
    mutable std::vector<Pasted> pastedOnCard_;  // not sent yet
};

// A picture, such as a download, decoded on the worker thread, so that a large one holds up no frame. Poll IsDone or
// `co_await` it; Take then gives the texture, or nothing when the bytes are no picture. Above 0, `longestSide` shrinks
// a larger picture to it on the worker, keeping its shape.
class TextureDecoding {
public:
    explicit TextureDecoding(std::string bytes, Sampling sampling = {}, int longestSide = 0);
    TextureDecoding(const TextureDecoding&) = delete;
    TextureDecoding& operator=(const TextureDecoding&) = delete;
    // Tells the worker, if it has not begun.
    ~TextureDecoding();

    bool IsDone() const { return PictureDecoder::IsDone(*job_); }
    Wait operator co_await() const {
        return Until([this] { return IsDone(); });
    }
    // Once; waits for the worker when it is not done.
    Ref<Texture> Take();

private:
    std::shared_ptr<PictureDecoder::Job> job_;
    Sampling sampling_;
};
