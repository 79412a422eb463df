// A picture in main memory, with straight alpha. Like the screen, it starts at the bottom left: row 0 is the lowest.
// Bitmaps need no window, and can be used on any thread.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Int2 size, Color32 fill = {0, 0, 0, 0});

    // PNG, JPEG or SVG, told apart by content. Empty when the bytes are none of these, or are damaged.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    // PNG or JPEG only, for what the game reads as it plays: its own pictures and those from other players, which are
    // never drawings. The drawings' reader, which is not made for bytes from strangers, is left to the baker. Empty too
    // for a picture beyond the limits of picture_header.h, which is not decoded at all.
    static std::optional<Bitmap> DecodeRaster(std::string_view bytes);
    std::string EncodePng() const;
    // Drops alpha: 24-bit RGB.
    std::string EncodeOpaquePng() const;
    // Drops alpha. Quality is 1..100.
    std::string EncodeJpeg(int quality = 75) const;

    Int2 Size() const { return size_; }
    int Width() const { return size_.x; }
    int Height() const { return size_.y; }
    bool IsEmpty() const { return pixels_.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < size_.x && y < size_.y; }

    // Throws outside the picture.
    Color32& At(int x, int y) { return pixels_[IndexOf(x, y)]; }
    Color32 At(int x, int y) const { return pixels_[IndexOf(x, y)]; }
    std::span<Color32> Pixels() { return pixels_; }
    std::span<const Color32> Pixels() const { return pixels_; }
    // Blends the four pixels nearest to a point in 0..1. The edges continue outwards.
    Color Sample(Vec2 uv) const;

    // Replaces the pixels under `source`, whose bottom left corner goes to `corner`. What falls outside is dropped.
    void Paste(const Bitmap& source, Int2 corner);
    // The same, but lays `source` over what is there.
    void Blend(const Bitmap& source, Int2 corner);
    void FlipVertically();
    void MakeOpaque();

    // What lies outside the picture comes out clear.
    Bitmap Cropped(Int2 corner, Int2 size) const;
    // Averages when shrinking and interpolates when growing. Clear pixels lend no colour to their neighbours.
    Bitmap Resized(Int2 size) const;

    bool operator==(const Bitmap&) const = default;

private:
    size_t IndexOf(int x, int y) const;

    Int2 size_{0, 0};
    std::vector<Color32> pixels_;
};
