/*
 * Checks Base64, AES-CBC and PNG coding by known vectors, by round trips and by input that must be
 * refused. The coders return a result that holds either a value or an error, so each test looks at
 * IsOk before it relies on the value or the message.
 */
#include "engine/crypto/AesCbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Png.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine::Crypto;

// Reads two digits per byte. A single digit left at the end is ignored, and std::stoi throws if a
// pair does not start with a hex digit.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}
Bytes FromText(std::string_view text) { return Bytes(text.begin(), text.end()); }

TEST(Base64Test, EncodesTheStandardVectorsAndRefusesDamagedText) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(Base64::Encode(std::string_view(plain)), encoded);
        const auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded.IsOk());
        EXPECT_EQ(decoded.Value(), FromText(plain));
    }
    // In order: a length that is not a multiple of four, a space inside, data after padding within
    // a group, data after a finished group, and a character outside the alphabet.
    for (const char* bad : {"Zg=", "Zm9v YmFy", "Zm=v", "Zg==Zg==", "Zm9*"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Base64::Decode(bad).IsOk());
    }
}

TEST(AesCbcTest, MatchesTheStandardVectorAndRoundTrips) {
    // The first block of the AES-256 CBC example vector; PKCS7 adds a second.
    const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    const auto cipher = AesCbc::Encrypt(plain, key, iv);
    ASSERT_TRUE(cipher.IsOk());
    // The text is exactly one 16-byte block, and PKCS7 then adds a whole block of padding, which
    // makes 32.
    ASSERT_EQ(cipher.Value().size(), 32u);
    EXPECT_EQ(Bytes(cipher.Value().begin(), cipher.Value().begin() + 16), FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
    const auto back = AesCbc::Decrypt(cipher.Value(), key, iv);
    ASSERT_TRUE(back.IsOk());
    EXPECT_EQ(back.Value(), plain);
}

TEST(AesCbcTest, WrongKeysAndBadInputsAreErrors) {
    const Bytes key(32, 7);
    const Bytes iv(16, 1);
    const Bytes cipher = AesCbc::Encrypt(FromText("some text"), key, iv).Value();
    Bytes otherKey = key;
    // A wrong key shows up as malformed padding after decryption. Key, IV and text are fixed, so
    // the outcome is the same on each run.
    otherKey[0] ^= 0x55;
    EXPECT_FALSE(AesCbc::Decrypt(cipher, otherKey, iv).IsOk());
    // Nine bytes of text pad to one block of 16; cutting one off leaves 15, which is not a whole
    // block.
    EXPECT_FALSE(AesCbc::Decrypt(Bytes(cipher.begin(), cipher.end() - 1), key, iv).IsOk());
    EXPECT_FALSE(AesCbc::Decrypt({}, key, iv).IsOk());
    // The key must have 32 bytes and the IV 16; 31 and 8 are refused.
    EXPECT_FALSE(AesCbc::Encrypt(FromText("x"), Bytes(31, 7), iv).IsOk());
    EXPECT_FALSE(AesCbc::Encrypt(FromText("x"), key, Bytes(8, 1)).IsOk());
}

TEST(PngTest, EncodedImagesDecodeToTheSamePixels) {
    Image image{.Width = 3, .Height = 2};
    // The 24 values are all different and the largest, 23 * 11 = 253, still fits a byte, so
    // swapped channels or rows would be noticed.
    for (int i = 0; i < 3 * 2 * 4; ++i) {
        image.Pixels.push_back(static_cast<std::uint8_t>(i * 11));
    }
    const auto png = Png::Encode(image);
    ASSERT_TRUE(png.IsOk());
    const auto decoded = Png::Decode(png.Value());
    ASSERT_TRUE(decoded.IsOk()) << decoded.ErrorMessage();
    EXPECT_EQ(decoded.Value().Width, 3);
    EXPECT_EQ(decoded.Value().Height, 2);
    EXPECT_EQ(decoded.Value().Pixels, image.Pixels);
}

TEST(PngTest, UntrustedDataIsCheckedBeforeDecoding) {
    Image big{.Width = 64, .Height = 8, .Pixels = Bytes(64 * 8 * 4, 200)};
    const Bytes png = Png::Encode(big).Value();
    struct Case {
        const char* Name;
        Bytes Data;
        Png::Limits Limits;
        const char* Fragment;
    };
    // The width of 64 exceeds 32, and any PNG is longer than 16 bytes. The 40 bytes of the last
    // case still hold the signature and the whole header chunk, 33 bytes together, so the size can
    // be read and the failure comes from decoding.
    const Case cases[] = {
        {"not a png", FromText("GIF89a....."), {}, "not a PNG file"},
        {"too wide", png, {.MaxWidth = 32}, "out of bounds"},
        {"too many bytes", png, {.MaxBytes = 16}, "too large"},
        {"truncated", Bytes(png.begin(), png.begin() + 40), {}, "png decode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto decoded = Png::Decode(c.Data, c.Limits);
        ASSERT_FALSE(decoded.IsOk());
        EXPECT_NE(decoded.ErrorMessage().find(c.Fragment), std::string::npos) << decoded.ErrorMessage();
    }
    // The image claims 2 by 2 pixels, 16 bytes, but holds none.
    EXPECT_FALSE(Png::Encode(Image{.Width = 2, .Height = 2}).IsOk());
}

} // namespace
