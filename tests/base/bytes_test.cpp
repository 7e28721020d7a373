/*
 * Checks the byte reader and writer, the text encodings, compression and hashing: by exact bytes
 * where the format is fixed, and by the type of exception where input must be refused.
 */
#include "base/bytes.h"

#include <gmock/gmock.h>

#include "base/crypto.h"
#include "base/encoding.h"
#include "base/error.h"

namespace kvr {
namespace {

TEST(Bytes, ValuesAreLittleEndianAndTextsCarryTheirLength) {
    ByteWriter writer;
    writer.WriteInt16(-2);
    writer.WriteUInt32(0x4B435435);
    writer.WriteVarint(300);
    writer.WriteText("é");
    // fe ff is -2, 35 54 43 4b the UInt32, ac 02 the varint 300 (0x2C with the continuation bit,
    // then 2 × 128), and 02 c3 a9 the text after its length in bytes.
    EXPECT_EQ(ToHex(writer.Data()), "feff3554434bac0202c3a9");

    ByteReader reader(writer.Data());
    EXPECT_EQ(reader.ReadInt16(), -2);
    EXPECT_EQ(reader.ReadUInt32(), 0x4B435435u);
    EXPECT_EQ(reader.ReadVarint(), 300u);
    EXPECT_EQ(reader.ReadText(), "é");
    EXPECT_THROW(reader.ReadByte(), EndOfDataError);
}

TEST(Bytes, LengthsAreCheckedBeforeAnythingIsAllocated) {
    // Five bytes declare a length of 2147483647 with no text behind it. In the next case the fifth
    // byte has its continuation bit set too, which is more than 32 bits can need.
    EXPECT_THROW(ByteReader(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x07}).ReadText(), EndOfDataError);
    EXPECT_THROW(ByteReader(Bytes{0x80, 0x80, 0x80, 0x80, 0x80, 0}).ReadText(), DataError);
    const Bytes eight(8);
    EXPECT_EQ(ByteReader(eight).CheckCount(2, 4), 2u);
    // Three items of 4 bytes need 12 where there are 8; a negative count is malformed rather than
    // short.
    EXPECT_THROW(ByteReader(eight).CheckCount(3, 4), EndOfDataError);
    EXPECT_THROW(ByteReader(eight).CheckCount(-1, 4), DataError);
}

TEST(Encoding, Base64) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFF\xFE", "//4="}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(FromBase64(encoded), ToBytes(plain));
    }
    // No padding, too much of it, data after it, and a character of the URL-safe alphabet.
    for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Zm9-"}) EXPECT_FALSE(FromBase64(bad)) << bad;
}

TEST(Encoding, GunzipRefusesDamageAndBombs) {
    const Bytes plain(100'000, 7);
    const Bytes packed = Gzip(plain);
    EXPECT_EQ(Gunzip(packed, plain.size()), plain);
    EXPECT_THROW(Gunzip(packed, plain.size() - 1), DataError);
    // The last byte belongs to the gzip trailer, so the compressed data itself is still complete
    // here.
    EXPECT_THROW(Gunzip(ByteView(packed).first(packed.size() - 1), plain.size()), DataError);
    EXPECT_THROW(Gunzip(AsBytes("not gzip"), plain.size()), DataError);
}

TEST(Crypto, HashesIncludeEmbeddedZerosAndIdsDiffer) {
    EXPECT_THAT(Sha256Hex("abc"), ::testing::StartsWith("ba7816bf8f01cfea"));
    // The explicit length of 4 keeps the zero byte, which a plain C string would drop.
    EXPECT_NE(Sha256Hex(std::string_view("abc\0", 4)), Sha256Hex("abc"));
    EXPECT_THAT(RandomId(), ::testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(RandomId(), RandomId());
}

}  // namespace
}  // namespace kvr
