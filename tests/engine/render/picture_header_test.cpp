/*
 * Makes PNG and JPEG bytes by hand and compares three answers about them: the size that
 * ReadPictureHeader finds, whether PictureRefusal turns the picture away, and what
 * Bitmap::DecodeRaster makes of it. The small builders give just enough of a file to carry a size,
 * so a test can declare a huge picture without holding its pixels. DeclaredSize and DecodedSize
 * bring the header's answer and the decoder's into the same form.
 */
#include "engine/render/picture_header.h"

#include "engine/render/bitmap.h"
#include "stage.h"
#include "support/hostile_pictures.h"

namespace {

using hostile::BigEndian;

// The signature and the first chunk, which is all that the header check reads.
std::string PngHeader(uint32_t width, uint32_t height) {
    return Concat("\x89PNG\r\n\x1a\n", hostile::PngChunk("IHDR", Concat(BigEndian(width), BigEndian(height),
                                                                        std::string("\x08\x06\0\0\0", 5))));
}

std::string JpegSegment(uint8_t marker, std::string_view content) {
    // The length field counts its own two bytes as well as the content, so five bytes of content
    // get a length of 7.
    return Concat("\xFF", std::string(1, static_cast<char>(marker)), BigEndian(content.size() + 2, 2), content);
}

std::string JpegFrame(uint8_t marker, uint32_t width, uint32_t height) {
    return JpegSegment(marker, Concat("\x08", BigEndian(height, 2), BigEndian(width, 2), "\x01\x01\x11\x00"));
}

std::optional<Int2> DeclaredSize(std::string_view bytes) {
    const std::optional<PictureHeader> header = ReadPictureHeader(bytes);
    return header ? std::optional(header->size) : std::nullopt;
}

std::optional<Int2> DecodedSize(std::string_view bytes) {
    const std::optional<Bitmap> picture = Bitmap::DecodeRaster(bytes);
    return picture ? std::optional(picture->Size()) : std::nullopt;
}

TEST(PictureHeader, DeclaresWhatTheDecoderReads) {
    Bitmap picture({16, 32}, Color32::From(kRed));
    for (const std::string& bytes : {picture.EncodePng(), picture.EncodeJpeg(), hostile::Png(70, 3)}) {
        const std::optional<PictureHeader> header = ReadPictureHeader(bytes);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->format, bytes.starts_with("\x89PNG") ? PictureFormat::Png : PictureFormat::Jpeg);
        EXPECT_EQ(std::optional(header->size), DecodedSize(bytes));
    }
}

TEST(PictureHeader, HoldsPicturesToTheLimits) {
    const std::string soi = "\xFF\xD8";
    // A reader that searched for a frame marker, and did not step over this segment by its length,
    // would find 9000 x 9000.
    const std::string app = JpegSegment(0xE1, Concat("Exif", JpegFrame(0xC0, 9000, 9000)));  // not a frame of its own
    // A size can be read and the picture still refused, hence the separate flag. 4096 x 3906 is
    // 15,998,976 pixels and passes; one row more makes 16,003,072 and fails; a width of 4097 fails
    // even with a single row. 0x80000000 is one more than a 32-bit int can hold.
    const std::tuple<const char*, std::string, std::optional<Int2>, bool> kCases[] = {
        {"widest", PngHeader(4096, 3906), Int2(4096, 3906), true},
        {"too wide", PngHeader(4097, 1), Int2(4097, 1), false},
        {"too many pixels", PngHeader(4096, 3907), Int2(4096, 3907), false},
        {"beyond an int", PngHeader(0x80000000, 1), std::nullopt, false},
        {"empty", PngHeader(0, 7), std::nullopt, false},
        {"a chunk before the header", Concat("\x89PNG\r\n\x1a\n", hostile::PngChunk("tEXt", "a")), std::nullopt, false},
        {"progressive", Concat(soi, app, JpegFrame(0xC2, 300, 200)), Int2(300, 200), true},
        {"filled markers", Concat(soi, "\xFF\xFF", JpegFrame(0xC1, 40000, 10)), Int2(40000, 10), false},
        {"a scan before the frame", Concat(soi, JpegSegment(0xDA, "x"), JpegFrame(0xC0, 1, 1)), std::nullopt, false},
        {"bytes between segments", Concat(soi, "junk", JpegFrame(0xC0, 1, 1)), std::nullopt, false},
        {"a frame cut short", Concat(soi, JpegFrame(0xC0, 1, 1).substr(0, 8)), std::nullopt, false},
        {"a table, and no frame", Concat(soi, JpegSegment(0xC4, "table")), std::nullopt, false},
        {"no picture", "<html>404</html>", std::nullopt, false},
        {"nothing", "", std::nullopt, false},
    };
    for (const auto& [what, bytes, size, isTaken] : kCases) {
        EXPECT_EQ(DeclaredSize(bytes), size) << what;
        EXPECT_EQ(!PictureRefusal(bytes), isTaken) << what;
    }
    EXPECT_EQ(PictureRefusal(PngHeader(16000, 16000)), "a picture of 16000 x 16000 pixels is too large");
    // 1 x 1 is within the limits, so only the byte count can refuse this one. The 33 are 8 bytes
    // of signature and 25 of the chunk: length, name, 13 bytes of content and checksum.
    EXPECT_EQ(PictureRefusal(Concat(PngHeader(1, 1), std::string(kMostPictureBytes, '\0'))),
              Concat("a picture of ", kMostPictureBytes + 33, " bytes is too large"));
}

// Each is a sound picture, which the decoder would take whole: several gigabytes.
TEST(PictureHeader, AHugeDeclaredSizeIsNeverDecoded) {
    // The same builders make small pictures that do decode, so the refusals below come from the
    // size, not from badly made bytes.
    EXPECT_EQ(DecodedSize(hostile::Png(64, 48)), Int2(64, 48));
    EXPECT_EQ(DecodedSize(hostile::Jpeg(40, 24)), Int2(40, 24));
    EXPECT_FALSE(Bitmap::DecodeRaster(hostile::Png(16000, 16000)));
    EXPECT_FALSE(Bitmap::DecodeRaster(hostile::Jpeg(30000, 30000)));
}

}  // namespace
