/*
 * Checks the reading and writing of numbers in byte buffers, and Base64. Both refuse input that
 * does not fit with a FormatError and do not return part of a result.
 */
#include "base/bytes.h"

#include <gtest/gtest.h>

#include "base/base64.h"
#include "base/text.h"

namespace {

TEST(Bytes, HoldsNumbersInEitherOrder) {
    ByteWriter writer;
    // Just the low 16 bits are kept, 0xFFFE, which reads back as -2. The low byte comes first
    // unless told otherwise.
    writer.Write<int16_t>(0x1FFFE);
    writer.WriteFloat(1);
    Bytes data = writer.Written();
    EXPECT_EQ(ToHex(data), "feff0000803f");

    ByteReader reader(data);
    EXPECT_EQ(reader.Read<int16_t>(), -2);
    EXPECT_EQ(reader.ReadFloat(), 1);
    EXPECT_THROW(reader.Read<uint8_t>(), FormatError);

    StoreNumber<int32_t>(data, 2, 0x01020304, ByteOrder::Big);
    EXPECT_EQ(ToHex(data), "feff01020304");
    EXPECT_EQ(LoadNumber<uint16_t>(data, 0, ByteOrder::Big), 0xFEFF);
    // Four bytes from offset 3 would need 7, and there are 6.
    EXPECT_THROW(StoreNumber<int32_t>(data, 3, 0), FormatError);
    // Offset plus size would wrap round to 1 here, so a bounds check that adds them would let it
    // pass.
    EXPECT_THROW(LoadNumber<int16_t>(data, SIZE_MAX), FormatError);
}

TEST(Base64, MatchesRfc4648AndRefusesTheRest) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}};
    for (auto [plain, encoded] : vectors) {
        EXPECT_EQ(ToBase64(plain), encoded);
        EXPECT_EQ(AsText(FromBase64(encoded)), plain);
    }
    EXPECT_EQ(AsText(FromBase64(" Zm9v\r\nYg==\n")), "foob");
    // Missing, excessive or inner padding, foreign characters and the URL alphabet are refused;
    // line breaks and spaces, as above, are not.
    for (const char* bad : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9*", "Zm9v----", "Zm9\xC3"}) {
        EXPECT_THROW(FromBase64(bad), FormatError) << bad;
    }
}

}  // namespace
